// The averages of many varied gradebooks, compared with what the program
// computed for them when the golden file was written: every text, every value
// to the last bit, every share. A change to the computations that is meant to
// keep the results must leave this file as it is. Set QM_WRITE_GOLDEN=1 to
// write it afresh after an intended change of results.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "averages.h"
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
  const ShareResult shares = ComputeShares(book);
  std::ostringstream out;
  out << "book " << seed << ": " << book.StudentCount() << " x " << book.GradeCount()
      << (book.EditNamesMode ? " edit" : " move") << " weights=points " << book.PointsAreWeights
      << " letters " << book.ShowLetters << " omit-zeros " << book.Settings.OmitZeros << "\n";
  out << "  means [" << book.StudentsMeanText() << "] [" << book.GradesMeanText() << "]\n";
  for (int i = 0; i < book.StudentCount(); ++i) {
    const std::optional<double> average = book.StudentAverage(i);
    out << "  student " << i << " [" << book.StudentAverageText(i) << "] " << average.has_value()
        << " " << Exact(average.value_or(0)) << " " << ComputeStudentAverage(book, i).InvalidEntry
        << "\n";
  }
  for (int j = 0; j < book.GradeCount(); ++j) {
    const std::optional<double> average = book.ClassAverage(j);
    out << "  grade " << j << " [" << book.ClassAverageText(j) << "] " << average.has_value() << " "
        << Exact(average.value_or(0)) << " " << ComputeClassAverage(book, j).InvalidEntry
        << " share " << Exact(shares.Shares[static_cast<size_t>(j)]) << "\n";
    if (!book.GradeAt(j)->Curve) continue;
    out << "   shown";
    for (int i = 0; i < book.StudentCount(); ++i) out << " [" << book.ShownEntryText(i, j) << "]";
    out << "\n";
  }
  out << "  categories " << Exact(shares.TotalPercent) << " extra credit " << shares.HasExtraCredit;
  for (int i = 0; i < book.Categories.Count(); ++i)
    out << " " << shares.Categories[static_cast<size_t>(i)].UnequalWeights;
  out << "\n";
  // The means as numbers agree with their texts.
  EXPECT_EQ(book.StudentsMean().has_value(), !book.StudentsMeanText().empty()) << seed;
  EXPECT_EQ(book.GradesMean().has_value(), !book.GradesMeanText().empty()) << seed;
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
