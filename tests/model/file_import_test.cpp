/*
 * Tests reading version 1 files into a Gradebook through TryReadGradebook and ReadGradebook. Each
 * test starts from the Version1File fixture, edits its fields and turns it into bytes with
 * Bytes(). The main case checks the whole resulting book, then checks that writing it, reading it
 * back and writing again gives the same bytes. The other cases change one thing at a time: empty
 * or short per-grade lists, blank category names, the Edit Names layout and passwords. Truncated
 * or impossible tables must throw FileReadError and leave the book as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "byte_stream.h"
#include "file_fixtures.h"
#include "gradebook.h"
#include "gradebook_file.h"

namespace {

using fixtures::Version1File;

// Reads with no password callback and records a failure without stopping when the read returns
// false. It returns the same book so callers can go on checking it.
Gradebook& Import(Gradebook& book, const Version1File& file) {
  EXPECT_TRUE(TryReadGradebook(book, file.Bytes(), nullptr));
  return book;
}

// The book starts with the user-order flags off and DefaultWeight 3. The checks below then show
// that the import sets these values itself rather than keeping the old ones.
TEST(ImportVersion1, BuildsTheGradebook) {
  Gradebook book;
  book.Settings.DefaultWeight = 3;
  book.GradesInUserOrder = false;
  book.StudentsInUserOrder = false;
  int modeChanges = 0;
  // Counting OnModeChange calls shows that the import switches the names mode exactly once.
  book.Categories.OnModeChange = [&] { ++modeChanges; };
  Import(book, Version1File{});

  EXPECT_EQ(modeChanges, 1);
  EXPECT_FALSE(book.EditNamesMode);
  EXPECT_EQ(book.Teacher, "Mr Old");
  EXPECT_EQ(book.ClassName, "History");
  EXPECT_EQ(book.ClassNumber, "H1");
  EXPECT_TRUE(book.ShowLetters);
  EXPECT_TRUE(book.GradesInUserOrder);
  EXPECT_TRUE(book.StudentsInUserOrder);
  // In Move Names mode the last grade column and the last student row are the place count minus
  // one: 4 - 1 = 3.
  EXPECT_EQ(book.PlaceCount(Axis::Grades), 4);
  EXPECT_EQ(book.PlaceCount(Axis::Students), 4);
  EXPECT_EQ(book.LastGradeColumn(), 3);
  EXPECT_EQ(book.LastStudentRow(), 3);
  EXPECT_EQ(book.AveragesHeading(), "Average");
  EXPECT_EQ(book.GradeName(0), "Test 1");
  EXPECT_EQ(book.StudentName(1), "Ben");
  EXPECT_EQ(book.EntryText(1, 0), "B");

  ASSERT_EQ(book.Categories.Count(), 2);
  EXPECT_EQ(book.Categories.Item(0).Name, "Tests");
  EXPECT_EQ(book.Categories.Item(0).Percent, 70);
  EXPECT_FALSE(book.Categories.Item(0).DropLowest);
  EXPECT_TRUE(book.Categories.Item(1).DropLowest);

  // Weight 2 differs from the DefaultWeight 3 set above, so it must come from the file's weight
  // list.
  const Grade& test = *book.GradeAt(0);
  EXPECT_EQ(test.Weight, 2);
  EXPECT_EQ(test.Points, 50);
  EXPECT_EQ(test.CategoryIndex, 0);
  const Grade& quiz = *book.GradeAt(1);
  EXPECT_EQ(quiz.CategoryIndex, 1);  // "quizzes " matches "Quizzes"
  EXPECT_EQ(quiz.Points, 10);
  EXPECT_FALSE(quiz.ExtraCredit);
  EXPECT_EQ(quiz.Notes, "");

  // Both imported students are expected to exist with an empty ID and empty notes.
  for (int s = 0; s < 2; ++s) {
    ASSERT_NE(book.StudentAt(s), nullptr);
    EXPECT_EQ(book.StudentAt(s)->ID, "");
    EXPECT_EQ(book.StudentAt(s)->Notes, "");
  }
  // Header and the discarded last entry are gone; numbers from the parallel list.
  ASSERT_EQ(book.LetterToNumber.Count(), 2);
  EXPECT_EQ(book.LetterToNumber.Text(0), "A");
  EXPECT_EQ(book.LetterToNumber.ValueAt(0), 95);
  EXPECT_EQ(book.LetterToNumber.Text(1), "B");
  EXPECT_EQ(book.LetterToNumber.ValueAt(1), 85);
  ASSERT_EQ(book.NumberToLetter.Count(), 3);
  EXPECT_EQ(book.NumberToLetter.LetterFor(85), "B");
  // Ben's letter counts as its number at once, before any save.
  double value = 0;
  // Straight after import, Entry resolves the letter B through LetterToNumber and yields 85.
  EXPECT_EQ(book.Entry(1, 0, value), EntryKind::Letter);
  EXPECT_EQ(value, 85);

  // Saved again, it is an ordinary version 2.0 file.
  const std::string saved = WriteGradebook(book);
  // Reading the saved bytes and writing them again must reproduce them exactly.
  Gradebook again;
  ASSERT_TRUE(TryReadGradebook(again, saved, nullptr));
  EXPECT_EQ(WriteGradebook(again), saved);
}

// Clearing both lists removes even their headers. Every category then gets DropLowest false and
// every grade gets 100 points.
TEST(ImportVersion1, EmptyDropLowestAndPointsLists) {
  Version1File file;
  file.DropLowest.clear();
  file.GradePoints.clear();
  Gradebook book;
  Import(book, file);
  for (int i = 0; i < book.Categories.Count(); ++i)
    EXPECT_FALSE(book.Categories.Item(i).DropLowest);
  EXPECT_EQ(book.GradeAt(0)->Points, 100);
  EXPECT_EQ(book.GradeAt(1)->Points, 100);
}

TEST(ImportVersion1, BlankCategoryNamesAreSkipped) {
  Version1File file;
  // The first element of each list is a header. The blank third name is skipped, so Quizzes
  // becomes category 1 although it sits at list position 3.
  file.CategoryNames = {"Category", "Tests", "  ", "Quizzes"};
  file.CategoryPercents = {"Percent", "60", "10"};  // no entry for Quizzes
  file.DropLowest = {"Drop", "No", "Yes", "yes"};   // only "Yes" exactly counts
  file.GradeCategories = {"Category", "TESTS", "Quizzes"};
  Gradebook book;
  Import(book, file);
  ASSERT_EQ(book.Categories.Count(), 2);
  EXPECT_EQ(book.Categories.Item(1).Name, "Quizzes");
  // Percent and DropLowest follow the original list position, blank slot included. Quizzes at
  // position 3 has no percent, so it gets 0, and its drop entry is "yes", so it gets false.
  EXPECT_EQ(book.Categories.Item(1).Percent, 0);
  EXPECT_FALSE(book.Categories.Item(1).DropLowest);
  // "TESTS" still finds category 0, so the match ignores case.
  EXPECT_EQ(book.GradeAt(0)->CategoryIndex, 0);
  EXPECT_EQ(book.GradeAt(1)->CategoryIndex, 1);

  // The same book is imported again, now with a grade category that names no category.
  file.GradeCategories = {"Category", "Homework", "Quizzes"};
  Import(book, file);
  EXPECT_EQ(book.GradeAt(0)->CategoryIndex, 0);  // matches nothing
}

TEST(ImportVersion1, ShortPerGradeListsAreFilledUp) {
  struct Case {
    bool pointsAreWeights;
    double weight;
    double points;
  };
  // Points are weights: the weight stays the default; no points is 0.
  for (const Case& c : {Case{false, 1, 100}, Case{true, 3, 0}}) {
    Version1File file;
    file.PointsAreWeights = c.pointsAreWeights;
    // The category and weight lists hold only headers, and the points list covers only the first
    // grade. The second grade is filled in as category 0, with weight 1 and 100 points, or weight
    // 3 (the default) and 0 points when PointsAreWeights is set.
    file.GradeCategories = {"Category"};
    file.GradeWeights = {"Weight"};
    file.GradePoints = {"Points", "20"};
    Gradebook book;
    book.Settings.DefaultWeight = 3;
    Import(book, file);
    const Grade& second = *book.GradeAt(1);
    EXPECT_EQ(second.Weight, c.weight);
    EXPECT_EQ(second.Points, c.points);
    EXPECT_EQ(second.CategoryIndex, 0);
    EXPECT_EQ(book.GradeAt(0)->Points, 20);
  }
}

// An Edit Names file with five columns and three rows, the last row and column blank. The blank
// row's student (1) and the blank column's grade (2) are expected to get no record.
TEST(ImportVersion1, EditNamesModeLeavesTheBlankRowAndColumnWithoutRecords) {
  Version1File file;
  file.NamesFixed = false;
  file.ColCount = 5;
  file.Rows = {
      {"", "Name", "Test 1", "Quiz 1", ""}, {"", "Ann", "45", "9", ""}, {"", "", "", "", ""}};
  Gradebook book;
  Import(book, file);
  EXPECT_TRUE(book.EditNamesMode);
  EXPECT_EQ(book.LastGradeColumn(), 3);
  EXPECT_EQ(book.LastStudentRow(), 2);
  EXPECT_NE(book.StudentAt(0), nullptr);
  EXPECT_EQ(book.StudentAt(1), nullptr);
  EXPECT_EQ(book.GradeAt(2), nullptr);
}

// Without a callback the passworded file is refused and Teacher keeps its value. A callback that
// accepts "old" lets the read through, and the book stores the password.
TEST(ImportVersion1, PasswordAndRefusal) {
  Version1File file;
  file.Password = "old";
  Gradebook book;
  book.Teacher = "unchanged";
  EXPECT_EQ(ReadGradebook(book, file.Bytes(), nullptr), LoadResult::PasswordRefused);
  EXPECT_EQ(book.Teacher, "unchanged");
  ASSERT_TRUE(TryReadGradebook(book, file.Bytes(),
                               [](const std::string& expected) { return expected == "old"; }));
  EXPECT_EQ(book.Password, "old");
}

// Every proper prefix of a valid file, from zero bytes up, must throw FileReadError. The rich book
// must still write the same bytes afterwards, so a failed read changes nothing.
TEST(ImportVersion1, EveryTruncationIsAReadErrorThatChangesNothing) {
  const std::string data = Version1File{}.Bytes();
  Gradebook book;
  fixtures::MakeRichGradebook(book, true);
  const std::string before = WriteGradebook(book);
  for (size_t size = 0; size < data.size(); ++size)
    EXPECT_THROW(TryReadGradebook(book, data.substr(0, size), nullptr), FileReadError) << size;
  EXPECT_EQ(WriteGradebook(book), before);
}

// Each case gives a table that cannot exist: no names row, one column, an Edit Names table lacking
// its blank row or column, or a column count far beyond the bytes.
TEST(ImportVersion1, TablesThatCannotBeAreReadErrors) {
  struct Case {
    const char* what;
    bool namesFixed;
    int rows;
    int16_t colCount;
  };
  const Case cases[] = {
      {"no names row", true, 0, 4},
      {"one column", true, 1, 1},
      {"edit names without a blank row", false, 1, 4},
      {"edit names without a blank column", false, 2, 2},
      {"far more columns than bytes", true, 3, 32767},
  };
  for (const Case& c : cases) {
    Version1File file;
    file.NamesFixed = c.namesFixed;
    file.ColCount = c.colCount;
    // Every row is two cells, a blank and "x".
    file.Rows.resize(static_cast<size_t>(c.rows), {"", "x"});
    Gradebook book;
    EXPECT_THROW(TryReadGradebook(book, file.Bytes(), nullptr), FileReadError) << c.what;
  }
  // 32767 rows declared in a few bytes.
  Version1File file;
  file.RowValue = 32767;
  Gradebook book;
  EXPECT_THROW(TryReadGradebook(book, file.Bytes(), nullptr), FileReadError);
}

}  // namespace
