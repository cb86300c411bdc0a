/*
 * Tests the average and share computations on small gradebooks built through FillBook, from a
 * hand-worked example to table-driven cases for a student's average, a grade's class average, the
 * overall means and the shares of the grades. Each case builds a fresh Gradebook, so no result
 * leans on a previous case. The table-driven loops also check that the result's flags agree with
 * its text: InvalidEntry exactly when the text starts with "*", Valid exactly when the text is
 * neither empty nor a bare "*", and Value always finite. RefreshAfterEdit is judged by comparing
 * it with a full RefreshAverages on a rebuilt copy of the book.
 */
#include "averages.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>
#include <string>
#include <vector>

#include "book_builder.h"
#include "gradebook.h"

namespace {

// Categories Tests 60 and Homework 40 (dropping its lowest); the average of
// the one student is 106.
class WorkedExample : public ::testing::Test {
 protected:
  // Tests: percents 90 and 80 with weights 1 and 2 give 250/3. Homework: 60 and 90, the 60 (grade
  // 2) dropped, leaving 90 with WeightSum 1, and the extra credit's 50 is added to WeightedSum
  // only, so 140. The average is 250/3 * 0.6 + 140 * 0.4 = 50 + 56 = 106.
  void SetUp() override {
    FillBook(book,
             {G{.Weight = 1, .Points = 100, .CategoryIndex = 0},
              G{.Weight = 2, .Points = 50, .CategoryIndex = 0},
              G{.Weight = 1, .Points = 10, .CategoryIndex = 1},
              G{.Weight = 1, .Points = 10, .CategoryIndex = 1},
              G{.Weight = 1, .Points = 10, .CategoryIndex = 1, .ExtraCredit = true}},
             {{"90", "40", "6", "9", "5"}});
    book.Categories.Add(MakeCategory("Tests", 60));
    book.Categories.Add(MakeCategory("Homework", 40, true));
  }
  Gradebook book;
};

TEST_F(WorkedExample, GivesOneHundredAndSix) {
  const StudentAverageResult s = ComputeStudentAverage(book, 0);
  EXPECT_EQ(s.Text, "106");
  EXPECT_TRUE(s.Valid);
  EXPECT_FALSE(s.InvalidEntry);
  EXPECT_NEAR(s.Value, 106, 1e-9);
  const CategoryTotals& homework = s.Categories[1];
  EXPECT_EQ(homework.Lowest, 2);
  EXPECT_EQ(homework.WeightSum, 1);
  EXPECT_EQ(homework.WeightedSum, 140);
  EXPECT_EQ(s.TotalPercent, 100);
}

// The tests share is 130/150 = 86.67. Homework keeps 90 percent with weight 10 and adds extra
// credit 50 percent times 10, over the weight sum of 10, which gives 140. The average is (86.67*60
// + 140*40)/100 = 108.
TEST_F(WorkedExample, PointsAreWeightsUsesPointsAsWeights) {
  book.PointsAreWeights = true;
  // Tests: (90 + 40) / 150 points; Homework: 9 of 10 after dropping 6, plus 5 extra.
  const double tests = 130.0 / 150 * 100;
  const double homework = (90.0 * 10 + 50 * 10) / 10;
  EXPECT_NEAR(ComputeStudentAverage(book, 0).Value, (tests * 60 + homework * 40) / 100, 1e-9);
}

// One case with a single student: the grades, that student's entry texts, the categories to add,
// and the expected average text.
struct StudentCase {
  const char* name;
  std::vector<Grade> grades;
  std::vector<std::string> entries;
  std::vector<Category> categories;
  const char* text;
};

// Some traced cases. In "equal lowest", the leftmost 50 (weight 1) is dropped, giving (50*2 +
// 100)/3 = 66.7, whereas dropping the middle one would give 75. In "curve in points", B is 85 and
// the curve is 5/50 of the points, which adds 10, so 95. In "curve applies to numbers", (10 +
// 2)/20 gives 60. In "sums beyond a double", the percent 1e5/1e-5*100 times weight 1e300 is out of
// range.
TEST(StudentAverage, Cases) {
  const G plain{};
  const G zeroPoints{.Points = 0};
  const std::vector<StudentCase> cases = {
      {"all blank", {plain, plain}, {"", " 50"}, {}, ""},
      {"only invalid", {plain}, {"x"}, {}, "*"},
      {"invalid and valid", {plain, plain}, {"x", "80"}, {}, "*80"},
      {"weight 0 hides its invalid entry", {G{.Weight = 0}, plain}, {"x", "80"}, {}, "80"},
      {"negative weight is skipped", {G{.Weight = -1}, plain}, {"10", "80"}, {}, "80"},
      {"no categories: weighted mean", {G{.Weight = 3}, plain}, {"60", "100"}, {}, "70"},
      {"drop lowest keeps a single entry",
       {G{.CategoryIndex = 0}},
       {"70"},
       {MakeCategory("Q", 100, true)},
       "70"},
      {"equal lowest: the leftmost is dropped",
       {G{.Weight = 1}, G{.Weight = 2}, G{.Weight = 1}},
       {"50", "50", "100"},
       {MakeCategory("Q", 100, true)},
       "66.7"},
      {"extra credit alone in its category is ignored",
       {G{.CategoryIndex = 0}, G{.CategoryIndex = 1, .ExtraCredit = true}},
       {"80", "100"},
       {MakeCategory("A", 50), MakeCategory("B", 50)},
       "80"},
      {"extra credit is never the grade dropped",
       {plain, plain, G{.ExtraCredit = true}},
       {"60", "80", "10"},
       {MakeCategory("Q", 100, true)},
       "90"},
      {"one category present: its own percentage",
       {G{.CategoryIndex = 0}, G{.CategoryIndex = 1}},
       {"", "70"},
       {MakeCategory("A", 60), MakeCategory("B", 40)},
       "70"},
      {"category index outside the list counts in the first",
       {G{.CategoryIndex = 7}, G{.CategoryIndex = 1}},
       {"50", "100"},
       {MakeCategory("A", 50), MakeCategory("B", 50)},
       "75"},
      {"percents totalling 0 give no average", {plain}, {"80"}, {MakeCategory("A", 0)}, ""},
      {"percents totalling below 0 give no average", {plain}, {"80"}, {MakeCategory("A", -10)}, ""},
      {"letter is a percentage, not divided", {G{.Points = 50}}, {"B"}, {}, "85"},
      {"curve in points applies to letters",
       {G{.Points = 50, .Curve = true, .CurveAmount = 5}},
       {"B"},
       {},
       "95"},
      {"curve applies to numbers",
       {G{.Points = 20, .Curve = true, .CurveAmount = 2}},
       {"10 late"},
       {},
       "60"},
      {"0 points: a number is invalid", {zeroPoints}, {"5"}, {}, "*"},
      {"0 points: the others still count", {zeroPoints, plain}, {"5", "80"}, {}, "*80"},
      {"0 points: a letter counts", {zeroPoints}, {"B"}, {}, "85"},
      {"0 points: a curve adds nothing",
       {G{.Points = 0, .Curve = true, .CurveAmount = 5}},
       {"B"},
       {},
       "85"},
      {"0 points: a blank stays blank", {zeroPoints}, {""}, {}, ""},
      {"a percentage beyond a double is invalid", {G{.Points = 1}}, {"1e307"}, {}, "*"},
      {"a percentage beyond a double leaves the others",
       {G{.Points = 1}, plain},
       {"1e307", "80"},
       {},
       "*80"},
      {"sums beyond a double give no average",
       {G{.Weight = 1e300, .Points = 1e-5}},
       {"1e5"},
       {},
       "*"},
      {"negative entries", {plain}, {"-5"}, {}, "-5"},
  };
  // Every case gets B = 85 as a letter before the fill, and only row 0 is read.
  for (const auto& c : cases) {
    Gradebook book;
    book.LetterToNumber.Add("B", 85);
    FillBook(book, c.grades, {c.entries});
    for (const auto& category : c.categories) book.Categories.Add(category);
    const StudentAverageResult s = ComputeStudentAverage(book, 0);
    const std::string& text = s.Text;
    EXPECT_EQ(text, c.text) << c.name;
    // These three checks hold for every case, whatever its text.
    EXPECT_TRUE(std::isfinite(s.Value)) << c.name;
    EXPECT_EQ(s.InvalidEntry, text.starts_with("*")) << c.name;
    EXPECT_EQ(s.Valid, !text.empty() && text != "*") << c.name;
  }
}

// One student row with no grade columns: the text is empty, and neither Valid nor InvalidEntry is
// set.
TEST(StudentAverage, NoGrades) {
  Gradebook book;
  FillBook(book, {}, {{}});
  const StudentAverageResult s = ComputeStudentAverage(book, 0);
  EXPECT_EQ(s.Text, "");
  EXPECT_FALSE(s.Valid);
  EXPECT_FALSE(s.InvalidEntry);
}

// Entries holds one element per grade. Grade 0 reads 10 of 20 points as 50 percent, the blank
// grade is not counted, and the weight-0 grade is not counted although it has text.
TEST(StudentAverage, GivesEachGradesEntryToTheCaller) {
  Gradebook book;
  FillBook(book, {G{.Points = 20}, G{}, G{.Weight = 0}}, {{"10", "", "50"}});
  const StudentAverageResult s = ComputeStudentAverage(book, 0);
  ASSERT_EQ(s.Entries.size(), 3u);
  EXPECT_TRUE(s.Entries[0].Counted);
  EXPECT_EQ(s.Entries[0].Percent, 50);
  EXPECT_FALSE(s.Entries[1].Counted);
  EXPECT_FALSE(s.Entries[2].Counted);  // weight 0: not read
}

// A second student's blank entries leave nothing of the first one's behind.
TEST(StudentAverage, BlankAfterAComputedRowLeavesNoStaleEntry) {
  // Student 0's "10" of 20 in grade 0 would be 50 percent. Student 1 is blank there, so that entry
  // must come back uncounted after student 0 was computed.
  Gradebook book;
  FillBook(book, {G{.Points = 20}, G{}}, {{"10", "70"}, {"", "90"}});
  ComputeStudentAverage(book, 0);
  const StudentAverageResult s = ComputeStudentAverage(book, 1);
  EXPECT_EQ(s.Text, "90");
  EXPECT_FALSE(s.Entries[0].Counted);
  EXPECT_TRUE(s.Entries[1].Counted);
  EXPECT_EQ(s.Entries[1].Percent, 90);
}

// NumberToLetter works as thresholds. 85.3 is at least 80, so it gets B, and -3 is below F's 0, so
// its letter part is empty. The "*" of an invalid entry stays in front of the number and the
// letter.
TEST(StudentAverage, ShowsTheLetter) {
  Gradebook book;
  book.ShowLetters = true;
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("B", 80);
  book.NumberToLetter.Add("F", 0);
  FillBook(book, {G{}, G{}}, {{"85.3"}, {"-3"}, {"x", "90"}});
  EXPECT_EQ(ComputeStudentAverage(book, 0).Text, "85.3=B");
  EXPECT_EQ(ComputeStudentAverage(book, 1).Text, "-3=");
  EXPECT_EQ(ComputeStudentAverage(book, 2).Text, "*90=A");
}

// One grade, with one entry per student, and the OmitZeros setting for the case.
struct ClassCase {
  const char* name;
  G grade;
  std::vector<std::string> entries;  // one per student
  bool omitZeros;
  const char* text;
};

// Some traced cases. In "numbers and letters", 10/20 = 50 and B = 85 average to 67.5, and the
// blank is left out. In "a zero-sum column", (-10 + 10 + 50)/3 = 16.7, because no entry is itself
// zero. In "a curved zero", the curve adds 5 to the 0 and to the 85, giving (5 + 90)/2 = 47.5. In
// the last case, 1e307 of 1 point times 100 is out of range, while 0.8 of 1 gives 80.
TEST(ClassAverage, Cases) {
  const std::vector<ClassCase> cases = {
      {"numbers and letters", G{.Points = 20}, {"10", "B", ""}, true, "67.5"},
      {"curve", G{.Points = 20, .Curve = true, .CurveAmount = 2}, {"10", "B", ""}, true, "77.5"},
      {"invalid marks the average", G{}, {"x", "50"}, true, "*50"},
      {"only invalid", G{}, {"x", ""}, true, "*"},
      {"weight 0 still has a class average", G{.Weight = 0}, {"40", "60"}, true, "50"},
      {"don't compute class average", G{.OmitClassAverage = true}, {"x", "50"}, true, ""},
      {"extra credit has none", G{.ExtraCredit = true}, {"x", "50"}, true, ""},
      {"zeros counted when not omitted", G{}, {"80", "0"}, false, "40"},
      {"zero after a positive entry is omitted", G{}, {"80", "0"}, true, "80"},
      {"zero before a positive entry is omitted", G{}, {"0", "80"}, true, "80"},
      {"a zero-sum column is still omitted", G{}, {"-10", "10", "50"}, true, "16.7"},
      {"only zeros give no average", G{}, {"0", "0"}, true, ""},
      {"a curved zero is not a zero",
       G{.Curve = true, .CurveAmount = 5},
       {"0", "85"},
       true,
       "47.5"},
      {"0 points: numbers invalid, letters count", G{.Points = 0}, {"5", "B"}, true, "*85"},
      {"a percentage beyond a double is invalid", G{.Points = 1}, {"1e307", "0.8"}, true, "*80"},
  };
  // Each entry becomes its own student row, and OmitZeros is set before the fill.
  for (const auto& c : cases) {
    Gradebook book;
    book.LetterToNumber.Add("B", 85);
    book.Settings.OmitZeros = c.omitZeros;
    std::vector<std::vector<std::string>> rows;
    for (const auto& entry : c.entries) rows.push_back({entry});
    FillBook(book, {c.grade}, rows);
    const ClassAverageResult g = ComputeClassAverage(book, 0);
    const std::string& text = g.Text;
    EXPECT_EQ(text, c.text) << c.name;
    EXPECT_TRUE(std::isfinite(g.Value)) << c.name;
    EXPECT_EQ(g.InvalidEntry, text.starts_with("*")) << c.name;
  }
}

// With no student rows, RefreshAverages must overwrite the mean texts set to "stale" with empty
// text.
TEST(ClassAverage, NoStudents) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {});
  EXPECT_EQ(ComputeClassAverage(book, 0).Text, "");
  EXPECT_FALSE(ComputeClassAverage(book, 0).Valid);
  SetStudentsMeanText(book, "stale");
  SetGradesMeanText(book, "stale");
  RefreshAverages(book);
  EXPECT_EQ(book.StudentsMeanText(), "");
  EXPECT_EQ(book.GradesMeanText(), "");
}

TEST(ClassAverage, GivesEachStudentsEntryToTheCaller) {
  Gradebook book;
  FillBook(book, {G{.Points = 20}}, {{"10"}, {""}});
  const ClassAverageResult g = ComputeClassAverage(book, 0);
  ASSERT_EQ(g.Entries.size(), 2u);
  EXPECT_TRUE(g.Entries[0].Counted);
  EXPECT_EQ(g.Entries[0].Percent, 50);
  EXPECT_FALSE(g.Entries[1].Counted);
}

TEST(ClassAverage, BlankAfterAComputedColumnLeavesNoStaleEntry) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {{"60", ""}, {"80", "40"}});
  ComputeClassAverage(book, 0);
  const ClassAverageResult g = ComputeClassAverage(book, 1);
  EXPECT_EQ(g.Text, "40");
  EXPECT_FALSE(g.Entries[0].Counted);
  EXPECT_TRUE(g.Entries[1].Counted);
  EXPECT_EQ(g.Entries[1].Percent, 40);
}

TEST(OverallAverages, NeedTwoValidAverages) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {{"80", ""}, {"", ""}, {"x", ""}});
  RefreshAverages(book);
  // Only the first student and the first grade have a valid average.
  EXPECT_EQ(book.StudentsMeanText(), "");
  EXPECT_EQ(book.GradesMeanText(), "");

  book.SetEntry(1, 1, "100");
  book.SetEntry(2, 1, "40");
  book.ShowLetters = true;
  book.NumberToLetter.Add("A", 90);
  book.NumberToLetter.Add("C", 70);
  RefreshAverages(book);
  // Students 80, 100 and 40; grades 80 and 70. The invalid entry adds no "*".
  EXPECT_EQ(book.StudentAverageText(2), "*40=");
  // The students' mean is (80 + 100 + 40)/3 = 73.3 and the grades' mean is (80 + 70)/2 = 75. Both
  // are at least 70 and below 90, so both get C.
  EXPECT_EQ(book.StudentsMeanText(), "73.3=C");
  EXPECT_EQ(book.GradesMeanText(), "75=C");
}

TEST(OverallAverages, OneStudentOrGradeGivesNone) {
  Gradebook book;
  FillBook(book, {G{}}, {{"80"}});
  RefreshAverages(book);
  EXPECT_EQ(book.StudentAverageText(0), "80");
  EXPECT_EQ(book.ClassAverageText(0), "80");
  EXPECT_EQ(book.StudentsMeanText(), "");
  EXPECT_EQ(book.GradesMeanText(), "");
}

// 1.5e306 of 1 point is 1.5e308 percent, still within a double. Two such students sum past the
// largest double, yet their mean must come out as 1.5e308, not infinity.
TEST(OverallAverages, StayFiniteWhenTheirSumsOverflow) {
  Gradebook book;
  FillBook(book, {G{.Points = 1}, G{}}, {{"1.5e306"}, {"1.5e306"}});
  book.Categories.Add(MakeCategory("A", 1));
  RefreshAverages(book);
  EXPECT_EQ(book.StudentAverageText(0), "1.5E308");
  EXPECT_EQ(book.ClassAverageText(0), "1.5E308");
  EXPECT_EQ(book.StudentsMeanText(), "1.5E308");
}

// After each single edit, refreshing only the edited column and row must give the same heading,
// means and averages as a copy rebuilt from the same grades, entry texts, letters and categories
// and refreshed in full.
TEST(RefreshAfterEdit, AgreesWithAFullRefresh) {
  Gradebook book;
  book.LetterToNumber.Add("A", 95);
  book.Categories.Add(MakeCategory("Tests", 70, true));
  book.Categories.Add(MakeCategory("Homework", 30));
  FillBook(book,
           {G{.CategoryIndex = 0}, G{.Weight = 2, .CategoryIndex = 0},
            G{.Points = 10, .CategoryIndex = 1}, G{.CategoryIndex = 1, .ExtraCredit = true}},
           {{"90", "70", "8", "5"}, {"A", "", "x", ""}, {"60", "65", "10", "1"}});
  RefreshAverages(book);
  // Entries, and a name (grade -1: the names column).
  const struct {
    int student, grade;
    const char* text;
  } edits[] = {{1, 0, "55"}, {1, 2, "9 late"}, {0, 1, ""}, {2, 3, "A"}, {0, -1, "Renamed"}};
  for (const auto& edit : edits) {
    if (edit.grade < 0)
      book.SetStudentName(edit.student, edit.text);
    else
      book.SetEntry(edit.student, edit.grade, edit.text);
    // The same call serves entries and names: for the name edit, the grade of -1 goes through
    // GradeColumn like any other.
    RefreshAfterEdit(book, Gradebook::GradeColumn(edit.grade), Gradebook::StudentRow(edit.student));
    Gradebook fresh;
    fresh.LetterToNumber = book.LetterToNumber;
    fresh.Categories.Add(MakeCategory("Tests", 70, true));
    fresh.Categories.Add(MakeCategory("Homework", 30));
    std::vector<Grade> grades;
    for (int g = 0; g < book.GradeCount(); ++g) grades.push_back(*book.GradeAt(g));
    std::vector<std::vector<std::string>> rows;
    for (int s = 0; s < book.StudentCount(); ++s) {
      rows.emplace_back();
      for (int g = 0; g < book.GradeCount(); ++g) rows.back().push_back(book.EntryText(s, g));
    }
    FillBook(fresh, grades, rows);
    RefreshAverages(fresh);
    EXPECT_EQ(book.AveragesHeading(), fresh.AveragesHeading());
    EXPECT_EQ(book.StudentsMeanText(), fresh.StudentsMeanText());
    for (int s = 0; s < book.StudentCount(); ++s)
      EXPECT_EQ(book.StudentAverageText(s), fresh.StudentAverageText(s)) << "student " << s;
    EXPECT_EQ(book.GradesMeanText(), fresh.GradesMeanText());
    for (int g = 0; g < book.GradeCount(); ++g)
      EXPECT_EQ(book.ClassAverageText(g), fresh.ClassAverageText(g)) << "grade " << g;
  }
}

// One case of grades and categories with the expected share of each grade, in grade order.
struct ShareCase {
  const char* name;
  std::vector<Grade> grades;
  std::vector<Category> categories;
  std::vector<double> shares;
};

// Some traced cases. In "drop-lowest category with one grade", A's weights 1 and 3 split its 50
// percent into 0.125 and 0.375. In "drop lowest takes the smallest weight out", one weight-1 grade
// leaves a total weight of 3, so 2/3 and 1/3. In "percents are taken out of their total", the
// total is 30+10+10 = 50, counting the category with no grades, so 0.6 and 0.2. In "huge weights",
// 3e300/4e300 = 0.75.
TEST(Shares, Cases) {
  const std::vector<ShareCase> cases = {
      {"drop-lowest category with one grade has no share",
       {G{.Weight = 1, .CategoryIndex = 0}, G{.Weight = 3, .CategoryIndex = 0},
        G{.Weight = 2, .CategoryIndex = 1}},
       {MakeCategory("A", 50), MakeCategory("B", 50, true)},
       {0.125, 0.375, 0}},
      {"no categories: weight over the total weight",
       {G{.Weight = 1}, G{.Weight = 3}},
       {},
       {0.25, 0.75}},
      {"weight 0 is never the lowest dropped",
       {G{.Weight = 0}, G{.Weight = 1}, G{.Weight = 1}},
       {MakeCategory("Q", 100, true)},
       {0, 1, 1}},
      {"drop lowest takes the smallest weight out",
       {G{.Weight = 2}, G{.Weight = 1}, G{.Weight = 1}},
       {MakeCategory("Q", 100, true)},
       {2.0 / 3, 1.0 / 3, 1.0 / 3}},
      {"extra credit gets a share outside the total",
       {G{.Weight = 1}, G{.Weight = 1, .ExtraCredit = true}},
       {},
       {1, 1}},
      {"weight 0 carries nothing",
       {G{.Weight = 1}, G{.Weight = 0}, G{.Weight = -1}},
       {},
       {1, 0, 0}},
      {"percents are taken out of their total",
       {G{.CategoryIndex = 0}, G{.CategoryIndex = 1}},
       {MakeCategory("A", 30), MakeCategory("B", 10), MakeCategory("Empty", 10)},
       {0.6, 0.2}},
      {"percents totalling 0 give no shares", {G{}}, {MakeCategory("A", 0)}, {0}},
      // Products beyond a double: the share is still what the numbers say.
      {"huge weights and percents",
       {G{.Weight = 1e300, .CategoryIndex = 0}, G{.Weight = 1e300, .CategoryIndex = 1}},
       {MakeCategory("A", 3e300), MakeCategory("B", 1e300)},
       {0.75, 0.25}},
      {"weights summing beyond a double have no share",
       {G{.Weight = 1.7e308}, G{.Weight = 1.7e308}},
       {MakeCategory("A", std::numeric_limits<double>::max())},
       {0, 0}},
  };
  // No students: shares depend only on the grades and the categories.
  for (const auto& c : cases) {
    Gradebook book;
    FillBook(book, c.grades, {});
    for (const auto& category : c.categories) book.Categories.Add(category);
    const ShareResult result = ComputeShares(book);
    ASSERT_EQ(result.Shares.size(), c.shares.size()) << c.name;
    for (size_t i = 0; i < c.shares.size(); ++i)
      EXPECT_NEAR(result.Shares[i], c.shares[i], 1e-12) << c.name << ", grade " << i + 1;
  }
}

// The first check has two equal weights in Quizzes and no extra credit.
TEST(Shares, FlagUnequalWeightsAndExtraCredit) {
  Gradebook book;
  FillBook(book, {G{.CategoryIndex = 0}, G{.CategoryIndex = 0}, G{.CategoryIndex = 1}}, {});
  book.Categories.Add(MakeCategory("Quizzes", 50, true));
  book.Categories.Add(MakeCategory("Tests", 50));
  ShareResult result = ComputeShares(book);
  EXPECT_FALSE(result.Categories[0].UnequalWeights);
  EXPECT_FALSE(result.HasExtraCredit);

  book.MutableGradeAt(1)->Weight = 2;  // not in the drop-lowest category
  // With weights 0.5 and 1, Quizzes has unequal weights and grade 0 is its lowest. Tests has a
  // single grade and so is never unequal. TotalPercent is 50 + 50.
  book.MutableGradeAt(0)->Weight = 0.5;
  book.MutableGradeAt(2)->ExtraCredit = true;
  result = ComputeShares(book);
  EXPECT_TRUE(result.Categories[0].UnequalWeights);
  EXPECT_EQ(result.Categories[0].Lowest, 0);
  EXPECT_FALSE(result.Categories[1].UnequalWeights);
  EXPECT_TRUE(result.HasExtraCredit);
  EXPECT_EQ(result.TotalPercent, 100);
}

}  // namespace
