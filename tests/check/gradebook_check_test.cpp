/*
 * Tests CheckGradebook, the gradebook check that lists errors and warnings with their locations
 * and counters. A table of cases each builds a gradebook, refreshes its averages and checks the
 * report. Each problem's format and arguments are rendered through FormatProblem, and the
 * resulting lines must equal the expected ones in order. Further tests tie the check to the
 * averages marked "*" and to RepairCategoryIndices. They also cover the warnings about text the
 * file's character set cannot hold, the Place text that Find shows, and placeholder filling.
 */
#include "gradebook_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string_view>

#include "averages.h"
#include "book_builder.h"

namespace {

// One line of the check as the window shows it.
struct Line {
  // Line gets a defaulted equality so the gmock matchers can compare whole report lines.
  Severity Level;
  std::string Text;
  ProblemLocation Location;
  bool operator==(const Line&) const = default;
};

// gtest calls this PrintTo to show mismatching lines. The location is printed as kind number,
// target and subtarget.
void PrintTo(const Line& line, std::ostream* out) {
  *out << (line.Level == Severity::Error ? "Error" : "Warning") << " \"" << line.Text << "\" at "
       << static_cast<int>(line.Location.Kind) << "/" << line.Location.Target << "/"
       << line.Location.SubTarget;
}

// Counters holds the report's four totals in one value, so a single EXPECT_EQ compares them all.
struct Counters {
  int Errors, Warnings, Entries, Blanks;
  bool operator==(const Counters&) const = default;
};

void PrintTo(const Counters& c, std::ostream* out) {
  *out << "errors " << c.Errors << ", warnings " << c.Warnings << ", entries " << c.Entries
       << ", blanks " << c.Blanks;
}

Line Warning(std::string text, ProblemLocation location) {
  return {Severity::Warning, std::move(text), location};
}
Line Error(std::string text, ProblemLocation location) {
  return {Severity::Error, std::move(text), location};
}
// In an entry location, the target is the grade and the subtarget is the student.
ProblemLocation Cell(int grade, int student) {
  return {ProblemKind::EntryCell, grade, student};
}
ProblemLocation GradeAt(int grade) {
  return {ProblemKind::Grade, grade, 0};
}
// A student problem points to the ID field by default, as the too-large average does. Name
// problems pass the name field.
ProblemLocation StudentAt(int student, int field = kStudentIdField) {
  return {ProblemKind::Student, student, field};
}
ProblemLocation CategoryCell(int category, int column) {
  return {ProblemKind::CategoryCell, category, column};
}
ProblemLocation WholeCategory(int category) {
  return {ProblemKind::Category, category, 0};
}

struct CheckCase {
  const char* Name;
  std::function<void(Gradebook&)> Build;
  std::vector<Line> Lines;
  Counters Counts;
};

// Printing only the name keeps gtest from dumping the raw bytes of the std::function for each
// case.
void PrintTo(const CheckCase& c, std::ostream* out) {
  *out << c.Name;
}

// Grades named G1, G2, ... and students S1, S2, ... with the given entries;
// the letters A and B+ are known.
std::function<void(Gradebook&)> Entries(std::vector<Grade> grades,
                                        std::vector<std::vector<std::string>> entries) {
  // Captures the lists by value, since the returned builder runs after this call has returned.
  return [=](Gradebook& book) {
    FillBook(book, grades, entries);
    book.LetterToNumber.Add("A", 95);
    book.LetterToNumber.Add("B+", 88);
  };
}

// Three default grades, shared by cases that need grades but no particular settings.
const std::vector<Grade> kThree = {G{}, G{}, G{}};

const CheckCase kCases[] = {
    {"EmptyGradebook", [](Gradebook& book) { book.NewGradebook(); }, {}, {0, 0, 0, 0}},
    {"CategoriesWithoutGrades",
     [](Gradebook& book) {
       book.NewGradebook();
       book.Categories.Add(MakeCategory("Tests", 60));
       book.Categories.Add(MakeCategory("Homework", 40));
     },
     {Warning("Category \"Tests\" has no grades assigned", WholeCategory(0)),
      Warning("Category \"Homework\" has no grades assigned", WholeCategory(1))},
     {0, 2, 0, 0}},
    {"EveryCellCountsWhateverItHolds",
     Entries(kThree, {{"80", "", "x"}, {"A", " 7", ""}, {"", "90", "100"}, {"0", "Z", "55"}}),
     // Grade by grade, each down its students.
     {Error("Entry of \"Z\" for grade \"G2\" & student \"S4\" is invalid", Cell(1, 3)),
      Error("Entry of \"x\" for grade \"G3\" & student \"S1\" is invalid", Cell(2, 0))},
     {2, 0, 12, 4}},
    {"LeadingBlankIsBlankNotInvalid", Entries({G{}}, {{" x"}}), {}, {0, 0, 1, 1}},
    {"KnownLetterIsNoError", Entries({G{}}, {{"B+"}}), {}, {0, 0, 1, 0}},
    {"GradesOrStudentsAloneGiveNoEntries",
     [](Gradebook& book) { FillBook(book, kThree, {}); },
     {},
     {0, 0, 0, 0}},
    // A grade or student without a name is named by where it stands: its
    // column or row of the grid, after the nearest one with a name.
    {"BlankNames",
     [](Gradebook& book) {
       // Grade 2's name of spaces counts as no name. Columns and rows are the index plus 2, so
       // grade index 2 is column 4 and student index 2 is row 4. The three rows give 9 entries,
       // and S3's row gives 3 blanks.
       FillBook(book, {G{}, G{}, G{.Weight = 0}}, {{"1", "2", "x"}, {"3", "4", "5"}, {"", "", ""}});
       book.SetGradeName(0, "");
       book.SetGradeName(2, "  ");
       book.SetStudentName(0, "");
       book.SetStudentName(2, "");
     },
     {Warning("The grade in column 2 has no name", GradeAt(0)),
      Warning("The grade in column 4 after \"G2\" has no name", GradeAt(2)),
      Warning("Weight for the grade in column 4 after \"G2\" is zero or blank", GradeAt(2)),
      Warning("The student in row 2 has no name", StudentAt(0, kStudentNameField)),
      Warning("The student in row 4 after \"S2\" has no name", StudentAt(2, kStudentNameField)),
      Error("Entry of \"x\" for the grade in column 4 after \"G2\" & the student in row 2 is "
            "invalid",
            Cell(2, 0))},
     {1, 5, 9, 3}},
    {"ZeroWeight",
     Entries({G{.Weight = 0}, G{.Weight = -1}}, {}),
     {Warning("Weight for grade \"G1\" is zero or blank", GradeAt(0))},
     {0, 1, 0, 0}},
    {"ZeroWeightOfExtraCreditIsFine",
     Entries({G{.Weight = 0, .ExtraCredit = true}}, {}),
     {},
     {0, 0, 0, 0}},
    {"ZeroPointsWhenPointsAreWeights",
     [](Gradebook& book) {
       // Only when points act as weights do zero points earn a warning.
       FillBook(book, {G{.Weight = 5, .Points = 0}}, {});
       book.PointsAreWeights = true;
     },
     {Warning("Points for grade \"G1\" is zero or blank", GradeAt(0))},
     {0, 1, 0, 0}},
    // The averages cannot scale a number under 0 points and show "*": the
    // check says why, although the entry reads well by itself. A letter is
    // already a percent and stays valid.
    {"NumberUnderZeroPointsIsAnError",
     Entries({G{.Points = 0}}, {{"80"}, {"A"}}),
     {Error("Entry of \"80\" for grade \"G1\" & student \"S1\" is a number, but the grade has 0 "
            "points",
            Cell(0, 0))},
     {1, 0, 2, 0}},
    {"PercentTooLargeIsAnError",
     Entries({G{.Points = 1e-300}}, {{"1e300"}, {"0"}}),
     {Error("Entry of \"1e300\" for grade \"G1\" & student \"S1\" is too large to be averaged",
            Cell(0, 0))},
     {1, 0, 2, 0}},
    {"CurveTooLargeIsAnError",
     Entries({G{.Points = 1e-300, .Curve = true, .CurveAmount = 1e300}}, {{"0"}}),
     {Error("Entry of \"0\" for grade \"G1\" & student \"S1\" is too large to be averaged",
            Cell(0, 0))},
     {1, 0, 1, 0}},
    // The percentage overflows although the entry itself is finite.
    {"PercentOfOnePointTooLargeIsBlamedAtTheCell",
     Entries({G{.Points = 1}}, {{"1e307"}, {"1"}}),
     {Error("Entry of \"1e307\" for grade \"G1\" & student \"S1\" is too large to be averaged",
            Cell(0, 0))},
     {1, 0, 2, 0}},
    // A letter is a percent already: the curve of a 0-point grade cannot
    // scale and the averages count the letter as it is.
    {"LetterUnderACurvedZeroPointGradeIsNoError",
     Entries({G{.Points = 0, .Curve = true, .CurveAmount = 5}}, {{"A"}}),
     {},
     {0, 0, 1, 0}},
    {"AverageTooLargeWithoutABadEntry",
     Entries({G{.Weight = 1e308}, G{.Weight = 1e308}}, {{"1e10", "1e10"}}),
     {Error("The average of student \"S1\" is too large to be computed", StudentAt(0))},
     {1, 0, 2, 0}},
    {"PercentsMissing100ByTheLeastAmount",
     [](Gradebook& book) {
       // The largest double below 100 still warns, so the total is compared exactly.
       FillBook(book, {G{}}, {});
       book.Categories.Add(MakeCategory("All", std::nextafter(100.0, 0.0)));
     },
     {Warning("Percent of grade entries do not total 100",
              CategoryCell(0, kCategoryPercentColumn))},
     {0, 1, 0, 0}},
    {"PercentsOver100",
     [](Gradebook& book) {
       // 60 + 50 = 110. The warning is placed at the first category's percent.
       FillBook(book, {G{}, G{.CategoryIndex = 1}}, {});
       book.Categories.Add(MakeCategory("Tests", 60));
       book.Categories.Add(MakeCategory("Quizzes", 50));
     },
     {Warning("Percent of grade entries do not total 100",
              CategoryCell(0, kCategoryPercentColumn))},
     {0, 1, 0, 0}},
    {"CategoryProblemsInOrder",
     [](Gradebook& book) {
       // The true flag asks to drop the lowest, as the messages show. Each category's problems
       // come in order: its name, its percent, no grades, then drop-lowest. The percents total
       // 100, so there is no total warning. Quizzes has weights 1 and 2, and Tests has one grade.
       FillBook(book,
                {G{.CategoryIndex = 1}, G{.Weight = 2, .CategoryIndex = 1}, G{.CategoryIndex = 2}},
                {});
       book.Categories.Add(MakeCategory(" ", 0, true));
       book.Categories.Add(MakeCategory("Quizzes", 60, true));
       book.Categories.Add(MakeCategory("Tests", 40, true));
     },
     {Warning("Category in row 1 is blank", CategoryCell(0, kCategoryNameColumn)),
      Warning("Percent of grade for category \" \" is zero",
              CategoryCell(0, kCategoryPercentColumn)),
      Warning("Category \" \" has no grades assigned", WholeCategory(0)),
      Warning("Category \" \" needs at least two grades assigned to drop the lowest",
              CategoryCell(0, kCategoryDropColumn)),
      Warning("Weights are not equal dropping this lowest in category \"Quizzes\"",
              WholeCategory(1)),
      Warning("Category \"Tests\" needs at least two grades assigned to drop the lowest",
              CategoryCell(2, kCategoryDropColumn))},
     {0, 6, 0, 0}},
    // Extra credit and weightless grades do not fill a category.
    {"OnlyExtraCreditOrWeightless",
     [](Gradebook& book) {
       FillBook(book, {G{.ExtraCredit = true}, G{.Weight = 0, .ExtraCredit = true}}, {});
       book.Categories.Add(MakeCategory("All", 100));
     },
     {Warning("Category \"All\" has no grades assigned", WholeCategory(0))},
     {0, 1, 0, 0}},
    // Values the options dialog refuses, brought in by a file.
    {"CategoriesNamedAlike",
     [](Gradebook& book) {
       // "Tests" and " tests" read as the same name despite case and the leading blank. The
       // warning is placed at the later row, row 3.
       FillBook(book, {G{}, G{.CategoryIndex = 1}, G{.CategoryIndex = 2}}, {});
       book.Categories.Add(MakeCategory("Tests", 50));
       book.Categories.Add(MakeCategory("Quizzes", 25));
       book.Categories.Add(MakeCategory(" tests", 25));
     },
     {Warning("Categories in rows 1 and 3 are both named \" tests\"",
              CategoryCell(2, kCategoryNameColumn))},
     {0, 1, 0, 0}},
    {"LetterTablesOutOfRangeOrAlike",
     [](Gradebook& book) {
       // The letter locations give the row index and the table, 0 for Letters to Numbers and 1 for
       // Numbers to Letters. Within Numbers to Letters, the range warning for row 3 is listed
       // before the duplicate at row 2.
       book.NewGradebook();
       book.LetterToNumber.Add("B", 85);
       book.LetterToNumber.Add("Q", 1e308);
       book.LetterToNumber.Add("b", 86);
       book.NumberToLetter.Add("A", 90);
       book.NumberToLetter.Add("B", 80);
       book.NumberToLetter.Add("C", 80);
       book.NumberToLetter.Add("F", -5);
     },
     {Warning("Letter \"Q\" in Letters to Numbers stands for 1E308, outside the range 0 to 1000",
              {ProblemKind::Letters, 1, 0}),
      Warning("Letters \"B\" and \"b\" in Letters to Numbers read as the same letter; only one "
              "of them counts",
              {ProblemKind::Letters, 2, 0}),
      Warning("The number -5 of letter \"F\" in Numbers to Letters is outside the range 0 to "
              "1000",
              {ProblemKind::Letters, 3, 1}),
      Warning("Letters \"B\" and \"C\" in Numbers to Letters start at the same number 80; only "
              "one of them is given",
              {ProblemKind::Letters, 2, 1})},
     {0, 4, 0, 0}},
    {"EqualWeightsDropTheLowestQuietly",
     [](Gradebook& book) {
       // Two equal-weight grades can drop the lowest with no warning.
       FillBook(book, {G{}, G{}}, {{"50", "90"}});
       book.Categories.Add(MakeCategory("Quizzes", 100, true));
     },
     {},
     {0, 0, 2, 0}},
};

class CheckTable : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTable, ListsTheProblemsInOrderWithTheirCounters) {
  const CheckCase& c = GetParam();
  Gradebook book;
  // Averages are refreshed before checking, because the overflow errors come from the computed
  // averages.
  c.Build(book);
  RefreshAverages(book);
  const CheckReport report = CheckGradebook(book);
  std::vector<Line> lines;
  for (const Problem& p : report.Problems)
    lines.push_back({p.Level, FormatProblem(p.Format, p.Arguments), p.Location});
  EXPECT_THAT(lines, testing::ElementsAreArray(c.Lines));
  EXPECT_EQ(
      (Counters{report.ErrorCount, report.WarningCount, report.EntryCount, report.BlankCount}),
      c.Counts);
}

// The case name becomes the test name, so each name must be unique and made of letters only.
INSTANTIATE_TEST_SUITE_P(Gradebooks, CheckTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every average the window marks "*" gets an Error that explains it.
TEST(GradebookCheck, ExplainsEveryMarkedAverage) {
  Gradebook book;
  // Each student has one cause for "*": S1 an invalid entry, S2 a number under a 0-point grade,
  // and S3 an overflowing weighted average. S4 is expected to be neither marked nor explained.
  FillBook(book, {G{}, G{.Points = 0}, G{.Weight = 1e308}, G{.Weight = 1e308}},
           {{"x", "", "", ""}, {"", "5", "", ""}, {"", "", "1e10", "1e10"}, {"90", "B", "", ""}});
  RefreshAverages(book);
  const CheckReport report = CheckGradebook(book);
  for (int student = 0; student < book.StudentCount(); ++student) {
    const bool marked = book.StudentAverageText(student).starts_with('*');
    bool explained = false;
    for (const Problem& p : report.Problems)
      explained |=
          p.Level == Severity::Error &&
          ((p.Location.Kind == ProblemKind::EntryCell && p.Location.SubTarget == student) ||
           p.Location == StudentAt(student));
    EXPECT_EQ(explained, marked) << book.StudentName(student);
  }
}

TEST(GradebookCheck, RepairsCategoryIndicesOutsideTheList) {
  Gradebook book;
  // With two categories, index 2 and index -1 are out of range and are reset to 0, giving a count
  // of 2. Index 1 stays.
  FillBook(book, {G{.CategoryIndex = 2}, G{.CategoryIndex = -1}, G{.CategoryIndex = 1}}, {});
  book.Categories.Add(MakeCategory("A", 50));
  book.Categories.Add(MakeCategory("B", 50));
  EXPECT_EQ(RepairCategoryIndices(book), 2);
  EXPECT_EQ(book.GradeAt(0)->CategoryIndex, 0);
  EXPECT_EQ(book.GradeAt(1)->CategoryIndex, 0);
  EXPECT_EQ(book.GradeAt(2)->CategoryIndex, 1);
  // With no categories every grade belongs to the one default slot.
  book.Categories.Clear();
  EXPECT_EQ(RepairCategoryIndices(book), 1);
  EXPECT_EQ(book.GradeAt(2)->CategoryIndex, 0);
}

// Text that saving would change is a warning that names where it is and
// leads there, in the order of the file; a character set that keeps a text
// has nothing to say about it.
TEST(GradebookCheck, WarnsOfTextTheFileCannotKeep) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {{"80", "90"}, {"\u2713", "70"}});
  book.SetStudentName(0, "\u0141ukasz");
  // 300 characters exceed the 255 the file keeps, whatever the character set.
  const std::string longName(300, 'x');
  book.SetGradeName(1, longName);
  book.Categories.Add(MakeCategory("\u03a9mega", 100));
  book.Teacher = "Pawe\u0142";
  RefreshAverages(book);
  // Keeps only the text warnings, whose formats start with "The file", so other problems of the
  // book do not disturb the order.
  auto textLines = [&book](const FileCharset& charset) {
    std::vector<Line> lines;
    for (const Problem& p : CheckGradebook(book, charset).Problems)
      if (std::string_view(p.Format).starts_with("The file"))
        lines.push_back({p.Level, FormatProblem(p.Format, p.Arguments), p.Location});
    return lines;
  };
  const Line category = Warning(
      "The file's character set cannot keep the name of category 1: \"\u03a9mega\" will read "
      "\"?mega\"",
      CategoryCell(0, kCategoryNameColumn));
  const Line student = Warning(
      "The file's character set cannot keep the name of student 1: \"\u0141ukasz\" will read "
      "\"?ukasz\"",
      StudentAt(0, kStudentNameField));
  const Line grade = Warning(
      "The file keeps only 255 characters of the name of grade 2: \"" + longName + "\" will be cut",
      GradeAt(1));
  // The entry message names the student and grade without quotes: S2 for G1.
  const Line entry = Warning(
      "The file's character set cannot keep the entry of S2 for G1: \"\u2713\" will read \"?\"",
      Cell(0, 1));
  const Line teacher = Warning(
      "The file's character set cannot keep the teacher: \"Pawe\u0142\" will read \"Pawe?\"",
      {ProblemKind::Description, 0, 0});
  EXPECT_THAT(textLines(FileCharset()),
              testing::ElementsAre(category, student, grade, entry, teacher));

  // Each letter table's warning leads to its own table.
  Gradebook letters;
  // The letters book is checked with the default character set, and all its problems are
  // collected, so these two must be its only ones.
  NewBook(letters, false);
  letters.LetterToNumber.Add("\u2713", 95);
  letters.NumberToLetter.Add("A", 90);
  letters.NumberToLetter.Add("\u2714", 80);
  std::vector<ProblemLocation> places;
  for (const Problem& p : CheckGradebook(letters).Problems) places.push_back(p.Location);
  EXPECT_THAT(places, testing::ElementsAre(ProblemLocation{ProblemKind::Letters, 0, 0},
                                           ProblemLocation{ProblemKind::Letters, 1, 1}));
  // Windows-1250 holds Ł and ł, so the student and teacher warnings disappear, while Ω and ✓ are
  // still lost and the long name is still cut.
  EXPECT_THAT(textLines(*FileCharset::FromName("windows-1250")),
              testing::ElementsAre(category, grade, entry));
}

// Each problem says where Find goes to mend it, naming grades and students
// as the messages do.
TEST(GradebookCheck, NamesThePlaceFindGoesTo) {
  Gradebook book;
  // Student S2's name is blanked, so it is placed as row 3 after S1.
  FillBook(book, {G{}, G{.Weight = 0}}, {{"x", "1"}, {"2", "3"}});
  book.SetStudentName(1, "");
  // The categories total 50 percent, so the total warning at row 1's percentage comes first. Then
  // come the blank name and Tests' zero percent. Tests has no grades, a whole-category problem
  // whose place is "nowhere".
  book.Categories.Add(MakeCategory("", 50));
  book.Categories.Add(MakeCategory("Tests", 0));
  book.LetterToNumber.Add("Q", -1);
  book.NumberToLetter.Add("A", 1e9);
  book.Teacher = "\u2713";
  RefreshAverages(book);
  std::vector<std::string> places;
  for (const Problem& p : CheckGradebook(book).Problems) places.push_back(p.Place);
  EXPECT_THAT(
      places,
      testing::ElementsAre(
          "Grade Properties of grade \"G2\"",
          "Student Properties of the student in row 3 after \"S1\", at the name",
          "the entry of student \"S1\" for grade \"G1\"",
          "the Categories page, the percentage of row 1", "the Categories page, the name of row 1",
          "the Categories page, the percentage of row 2", "nowhere",
          "the Letters page, row 1 of Letters to Numbers",
          "the Letters page, row 1 of Numbers to Letters", "the Description page, the teacher"));
}

TEST(GradebookCheck, FormatsPlaceholdersInOrder) {
  // Placeholders are filled left to right, with %s taking a string and %d an integer.
  EXPECT_EQ(FormatProblem("%s and %d", {std::string("a"), 3}), "a and 3");
  // Text that holds a placeholder is not filled again; a missing argument
  // leaves its placeholder.
  EXPECT_EQ(FormatProblem("\"%s\" %s %d", {std::string("%s"), std::string("x")}), "\"%s\" x %d");
  // A lone percent sign with no letter after it passes through unchanged.
  EXPECT_EQ(FormatProblem("100%", {}), "100%");
}

}  // namespace
