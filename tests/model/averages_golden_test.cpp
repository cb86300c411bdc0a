// The averages of many varied gradebooks, compared with what the program
// computed for them when the golden file was written: every text, every value
// to the last bit, every share. A change to the computations that is meant to
// keep the results must leave this file as it is. Set QM_WRITE_GOLDEN=1 to
// write it afresh after an intended change of results.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "averages.h"
#include "entries.h"
#include "gradebook.h"
#include "varied_books.h"

namespace {

const std::string kGolden = std::string(QM_TEST_DATA) + "/averages_golden.txt";
constexpr uint32_t kBooks = 400;

// Exact: the bits of the double, as a hexadecimal floating-point number.
std::string Exact(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", x);
  return text;
}

std::string Describe(Gradebook& book, uint32_t seed) {
  RefreshAverages(book);
  ComputeShares(book);
  std::ostringstream out;
  out << "book " << seed << ": " << book.LastStudentRow() - 1 << " x " << book.LastGradeColumn() - 1
      << (book.EditNamesMode ? " edit" : " move") << " weights=points " << book.PointsAreWeights
      << " letters " << book.ShowLetters << " omit-zeros " << book.Settings.OmitZeros << "\n";
  out << "  means [" << book.Table.Cell(0, 1) << "] [" << book.Table.Cell(1, 0) << "]\n";
  for (int r = 2; r <= book.LastStudentRow(); ++r) {
    const Student& s = *book.StudentOf(r);
    out << "  student " << r - 2 << " [" << book.Table.Cell(0, r) << "] " << s.AverageValid << " "
        << Exact(s.Average) << " " << s.InvalidEntry << "\n";
  }
  for (int c = 2; c <= book.LastGradeColumn(); ++c) {
    const Grade& g = *book.GradeOf(c);
    out << "  grade " << c - 2 << " [" << book.Table.Cell(c, 0) << "] " << g.ClassAverageValid
        << " " << Exact(g.ClassAverage) << " " << g.InvalidEntry << " share " << Exact(g.Share)
        << "\n";
    if (!g.Curve) continue;
    out << "   shown";
    for (int r = 2; r <= book.LastStudentRow(); ++r)
      out << " [" << CurvedEntryText(book.Table.Cell(c, r), g.CurveAmount, book.LetterToNumber)
          << "]";
    out << "\n";
  }
  out << "  categories " << Exact(book.Categories.TotalPercent) << " extra credit "
      << book.Categories.HasExtraCredit;
  for (int i = 0; i < book.Categories.Count(); ++i)
    out << " " << book.Categories.Item(i).UnequalWeights;
  out << "\n";
  return out.str();
}

std::string DescribeAll() {
  std::string all;
  for (uint32_t seed = 0; seed < kBooks; ++seed) {
    Gradebook book;
    varied::MakeVariedGradebook(book, seed);
    all += Describe(book, seed);
  }
  return all;
}

TEST(AveragesGolden, VariedGradebooksGiveTheRecordedResults) {
  const std::string actual = DescribeAll();
  if (std::getenv("QM_WRITE_GOLDEN")) {
    std::ofstream(kGolden, std::ios::binary) << actual;
    GTEST_SKIP() << "wrote " << kGolden;
  }
  std::ifstream file(kGolden, std::ios::binary);
  ASSERT_TRUE(file) << "missing " << kGolden;
  std::stringstream expected;
  expected << file.rdbuf();
  // Line by line, so that a difference names its book.
  std::istringstream a(actual), e(expected.str());
  std::string actualLine, expectedLine, book;
  int line = 0;
  while (std::getline(e, expectedLine)) {
    ++line;
    if (expectedLine.starts_with("book ")) book = expectedLine;
    ASSERT_TRUE(std::getline(a, actualLine)) << "ends early at line " << line;
    ASSERT_EQ(actualLine, expectedLine) << "line " << line << " of " << book;
  }
  EXPECT_FALSE(std::getline(a, actualLine)) << "longer than the golden file";
}

}  // namespace
