/*
 * Tests the Gradebook model directly. It covers resetting with NewGradebook, the column and row
 * layout in both names modes, entries and averages, weights, copying records, recording user
 * order, category fallbacks, grid row helpers and short labels. Books are built with FillBook from
 * G grade specs and rows of entry texts. For Move Names mode they are trimmed with
 * DropBlankColumnAndRow. The large-class label test compares AbbreviateStudents with
 * LabelsByTheRule, a plain reference that tries each candidate in turn.
 */
#include "gradebook.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "averages.h"
#include "book_builder.h"
#include "character_classes.h"

namespace {

// The book is given data, records and a mode first, so each check shows what NewGradebook resets
// and what it keeps.
TEST(NewGradebook, IsAnEmptyTableInEditNamesMode) {
  Gradebook book;
  book.Teacher = "Ms Field";
  book.Password = "secret";
  book.ClassName = "History";
  book.ClassNumber = "H1";
  book.Categories.Add(Category{"Tests", 100, false});
  book.SetPlaceCount(Axis::Grades, 6);
  book.SetPlaceCount(Axis::Students, 7);
  book.SetGradeOf(2, book.NewGrade());
  book.SetCellText(3, 3, "85");
  int modeChanges = 0;
  book.Categories.OnModeChange = [&] { ++modeChanges; };
  book.EditNamesMode = false;

  // In Edit Names mode the last grade column and last student row are the place count minus two: 3
  // - 2 = 1, as in the layout test below.
  book.NewGradebook();
  EXPECT_EQ(book.PlaceCount(Axis::Grades), 3);
  EXPECT_EQ(book.PlaceCount(Axis::Students), 3);
  EXPECT_EQ(book.LastGradeColumn(), 1);
  EXPECT_EQ(book.LastStudentRow(), 1);
  EXPECT_EQ(book.AveragesHeading(), "Average");
  EXPECT_EQ(book.NamesHeading(), "Name");
  EXPECT_EQ(book.CellText(2, 2), "");
  EXPECT_EQ(book.GradeOf(2), nullptr);
  EXPECT_TRUE(book.EditNamesMode);
  EXPECT_EQ(modeChanges, 1);
  EXPECT_TRUE(book.Categories.Empty());
  EXPECT_EQ(book.Password, "");
  EXPECT_EQ(book.ClassName, "");
  EXPECT_EQ(book.ClassNumber, "");
  EXPECT_EQ(book.Teacher, "Ms Field");  // kept
}

// With no categories the list reports one slot. Any index returns DefaultCategory itself: 100
// percent, no name, DropLowest false.
TEST(CategoryList, EmptyListGivesTheDefaultCategory) {
  CategoryList list;
  EXPECT_EQ(list.CategorySlots(), 1);
  EXPECT_EQ(&list.CategoryAt(5), &list.DefaultCategory);
  EXPECT_EQ(list.CategoryAt(5).Percent, 100);
  EXPECT_EQ(list.CategoryAt(5).Name, "");
  EXPECT_FALSE(list.CategoryAt(5).DropLowest);
}

TEST(Layout, LastColumnAndRowInBothModes) {
  Gradebook book;
  // Move Names mode, 3 grades and 4 students: 5 columns, 6 rows.
  book.EditNamesMode = false;
  book.SetPlaceCount(Axis::Grades, 5);
  book.SetPlaceCount(Axis::Students, 6);
  EXPECT_EQ(book.LastGradeColumn(), 4);
  EXPECT_EQ(book.LastStudentRow(), 5);
  // Edit Names mode with its blank column and row: 6 and 7.
  book.SetNamesMode(true);
  book.SetPlaceCount(Axis::Grades, 6);
  book.SetPlaceCount(Axis::Students, 7);
  EXPECT_EQ(book.LastGradeColumn(), 4);
  EXPECT_EQ(book.LastStudentRow(), 5);
}

// Students and grades from 0 in both names modes, without rows or columns.
class FaceTest : public testing::TestWithParam<bool> {};

// Runs once per names mode; the parameter is true for Edit Names.
TEST_P(FaceTest, ReadsStudentsGradesEntriesAndAverages) {
  Gradebook book;
  book.LetterToNumber.Add("B", 85);
  // Grade 0 is out of 20 points and grade 1 is curved by 5. B maps to 85 before the book is
  // filled, so letter entries resolve.
  FillBook(book, {G{.Points = 20}, G{.Curve = true, .CurveAmount = 5}},
           {{"10", "B late"}, {"x", "70"}, {"", "abs"}});
  if (!GetParam()) {
    // Move Names mode: the blank last row and column go.
    book.SetNamesMode(false);
    DropBlankColumnAndRow(book);
  }
  RefreshAverages(book);
  ASSERT_EQ(book.StudentCount(), 3);
  ASSERT_EQ(book.GradeCount(), 2);
  EXPECT_EQ(book.StudentName(1), "S2");
  EXPECT_EQ(book.GradeName(1), "G2");
  EXPECT_EQ(book.StudentAt(2), book.StudentOf(4));
  EXPECT_EQ(book.GradeAt(1), book.GradeOf(3));

  // Each row gives a student, a grade, the text typed and the text shown. "B late" shows as "90
  // late" because the curve of 5 is added to 85, and 70 shows as 75. Indices out of range on
  // either side give empty text.
  const struct {
    int student, grade;
    const char* typed;
    const char* shown;
  } entries[] = {{0, 0, "10", "10"}, {0, 1, "B late", "90 late"},
                 {1, 1, "70", "75"}, {2, 1, "abs", "abs"},
                 {1, 0, "x", "x"},   {-1, 0, "", ""},
                 {3, 0, "", ""},     {0, 2, "", ""},
                 {0, -1, "", ""}};
  for (const auto& e : entries) {
    EXPECT_EQ(book.EntryText(e.student, e.grade), e.typed) << e.student << "," << e.grade;
    EXPECT_EQ(book.ShownEntryText(e.student, e.grade), e.shown) << e.student << "," << e.grade;
  }
  // Entry gives the letter's table value, 85, without the curve.
  double value = 0;
  EXPECT_EQ(book.Entry(0, 1, value), EntryKind::Letter);
  EXPECT_EQ(value, 85);
  // Student 3 is past the last student, yet Entry reports Blank.
  EXPECT_EQ(book.Entry(3, 1, value), EntryKind::Blank);

  // Student 1: 70 plus the curve of 5 (x is invalid); student 2 has none.
  EXPECT_EQ(book.StudentAverage(0), 70);
  EXPECT_EQ(book.StudentAverage(1), 75);
  EXPECT_EQ(book.StudentAverage(2), std::nullopt);
  EXPECT_EQ(book.StudentAverage(3), std::nullopt);
  EXPECT_EQ(book.StudentAverageText(1), "*75");
  // Grade 0 counts only student 0, at 10 of 20 points, which is 50; "x" and the blank entry do not
  // count. Grade 1 averages 90 and 75, giving 82.5.
  EXPECT_EQ(book.ClassAverage(0), 50);
  EXPECT_EQ(book.ClassAverage(1), 82.5);
  EXPECT_EQ(book.ClassAverage(-1), std::nullopt);
  EXPECT_EQ(book.ClassAverageText(1), "*82.5");
  // The student mean is (70 + 75) / 2 = 72.5. The grade mean is (50 + 82.5) / 2 = 66.25, shown to
  // one decimal as 66.3.
  EXPECT_EQ(book.StudentsMean(), 72.5);
  EXPECT_EQ(book.StudentsMeanText(), "72.5");
  EXPECT_EQ(book.GradesMean(), 66.25);
  EXPECT_EQ(book.GradesMeanText(), "66.3");
}

INSTANTIATE_TEST_SUITE_P(BothNamesModes, FaceTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "EditNames" : "MoveNames"; });

// SetWeight changes Weight only while PointsAreWeights is false. Once it is set, EffectiveWeight
// becomes the grade's Points (50) and Weight stays at 3.
TEST(Weights, PointsAreWeights) {
  Gradebook book;
  Grade grade;
  grade.Weight = 2;
  grade.Points = 50;
  book.SetWeight(grade, 3);
  EXPECT_EQ(grade.Weight, 3);
  EXPECT_EQ(book.EffectiveWeight(grade), 3);
  book.PointsAreWeights = true;
  book.SetWeight(grade, 7);
  EXPECT_EQ(grade.Weight, 3);
  EXPECT_EQ(book.EffectiveWeight(grade), 50);
}

// A new grade takes its points and weight from Settings and today's date, with no name and no
// extra credit.
TEST(Records, NewGradeTakesTheSettings) {
  Gradebook book;
  book.Settings.DefaultPoints = 20;
  book.Settings.DefaultWeight = 0.5;
  const auto grade = book.NewGrade();
  EXPECT_EQ(grade->Points, 20);
  EXPECT_EQ(grade->Weight, 0.5);
  EXPECT_EQ(grade->Date, TodayAsDays());
  EXPECT_FALSE(grade->ExtraCredit);
  EXPECT_EQ(grade->Name, "");
}

// CopyGrade copies the stored fields but not ClassAverage or ClassAverageValid. CopyGradeSettings
// copies only the scoring settings, leaving out name, notes and user order.
TEST(Records, CopiesTakeStoredFieldsOnly) {
  Grade source;
  source.Weight = 2;
  source.Points = 40;
  source.CategoryIndex = 3;
  source.Notes = "notes";
  source.ExtraCredit = true;
  source.OmitClassAverage = true;
  source.Curve = true;
  source.CurveAmount = 4;
  source.Name = "Quiz";
  source.Date = 19000;
  source.UserOrder = 5;
  source.ClassAverage = 77;
  source.ClassAverageValid = true;

  Grade full;
  CopyGrade(full, source);
  EXPECT_EQ(full.Name, "Quiz");
  EXPECT_EQ(full.Notes, "notes");
  EXPECT_EQ(full.Date, 19000);
  EXPECT_EQ(full.UserOrder, 5);
  EXPECT_EQ(full.CurveAmount, 4);
  EXPECT_TRUE(full.OmitClassAverage);
  EXPECT_EQ(full.ClassAverage, 0);  // computed fields stay
  EXPECT_FALSE(full.ClassAverageValid);

  Grade settings;
  CopyGradeSettings(settings, source);
  EXPECT_EQ(settings.Weight, 2);
  EXPECT_EQ(settings.Points, 40);
  EXPECT_EQ(settings.CategoryIndex, 3);
  EXPECT_TRUE(settings.ExtraCredit && settings.Curve && settings.OmitClassAverage);
  EXPECT_EQ(settings.CurveAmount, 4);
  EXPECT_EQ(settings.Name, "");
  EXPECT_EQ(settings.Notes, "");
  EXPECT_EQ(settings.UserOrder, 0);

  Student student;
  student.Notes = "n";
  student.Name = "Ann";
  student.ID = "7";
  student.UserOrder = 3;
  student.Average = 90;
  Student copy;
  CopyStudent(copy, student);
  EXPECT_EQ(copy.Notes, "n");
  EXPECT_EQ(copy.Name, "Ann");
  EXPECT_EQ(copy.ID, "7");
  EXPECT_EQ(copy.UserOrder, 3);
  // CopyStudent copies notes, name, ID and user order but leaves Average at 0.
  EXPECT_EQ(copy.Average, 0);
}

// Turning user order off records each grade's current column as its UserOrder, but only when the
// book was in user order. Later calls, and turning it back on, keep the recorded values, so the
// moved grade now at column 2 keeps 3.
TEST(UserOrder, RecordedWhenTheFirstOtherOrderIsChosen) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {{}, {}});
  book.GradesInUserOrder = true;
  book.SetGradesInUserOrder(false);
  EXPECT_EQ(book.GradeOf(2)->UserOrder, 2);
  EXPECT_EQ(book.GradeOf(3)->UserOrder, 3);
  EXPECT_FALSE(book.GradesInUserOrder);
  // Once out of the user's order, positions are not recorded again.
  book.MoveLine(Axis::Grades, 2, 3);
  book.SetGradesInUserOrder(false);
  EXPECT_EQ(book.GradeOf(2)->UserOrder, 3);
  book.SetGradesInUserOrder(true);
  EXPECT_EQ(book.GradeOf(2)->UserOrder, 3);
  EXPECT_TRUE(book.GradesInUserOrder);

  // For students the move happens while still in user order, so the switch records the new
  // positions 2 and 3. A value set by hand then survives a second switch.
  book.StudentsInUserOrder = true;
  book.MoveLine(Axis::Students, 2, 3);
  book.SetStudentsInUserOrder(false);
  EXPECT_EQ(book.StudentOf(2)->UserOrder, 2);
  EXPECT_EQ(book.StudentOf(3)->UserOrder, 3);
  book.StudentOf(2)->UserOrder = 9;
  book.SetStudentsInUserOrder(false);
  EXPECT_EQ(book.StudentOf(2)->UserOrder, 9);
}

// With one grade and one student, the stale UserOrder of 9 is still replaced by that record's
// column or row.
TEST(UserOrder, RecordedForALoneStudentOrGrade) {
  Gradebook book;
  FillBook(book, {G{}}, {{}});
  book.MutableGradeAt(0)->UserOrder = 9;
  book.MutableStudentAt(0)->UserOrder = 9;
  book.GradesInUserOrder = book.StudentsInUserOrder = true;
  book.SetGradesInUserOrder(false);
  book.SetStudentsInUserOrder(false);
  EXPECT_EQ(book.GradeAt(0)->UserOrder, Gradebook::GradeColumn(0));
  EXPECT_EQ(book.StudentAt(0)->UserOrder, Gradebook::StudentRow(0));
}

// FillNames replaces the vector's contents rather than appending. Indices outside 0 to count - 1,
// including one past the end and negatives, fall back to the first category.
TEST(CategoryList, ItemsAndNames) {
  CategoryList list;
  std::vector<std::string> names{"stale"};
  list.FillNames(names);
  EXPECT_TRUE(names.empty());
  list.Add(MakeCategory("Tests", 60));
  list.Add(MakeCategory("Homework", 40, true));
  EXPECT_EQ(list.CategorySlots(), 2);
  EXPECT_EQ(list.CategoryAt(1).Name, "Homework");
  EXPECT_EQ(list.CategoryAt(5).Name, "Tests");  // outside the list: the first
  EXPECT_EQ(list.CategoryAt(2).Name, "Tests");  // one past the last
  EXPECT_EQ(list.CategoryAt(-1).Name, "Tests");
  list.FillNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Tests", "Homework"}));
  // After Clear the list again has one slot, the 100 percent default.
  list.Clear();
  EXPECT_EQ(list.CategorySlots(), 1);
  EXPECT_EQ(list.DefaultCategory.Percent, 100);
}

// FreeRecords drops every record but keeps the entry texts and place counts. ClearTable then
// empties the texts, while the grade place count stays 5.
TEST(Records, FreeRecordsReleasesEveryStudentAndGrade) {
  Gradebook book;
  FillBook(book, {G{}, G{}}, {{"1"}, {"2"}, {"3"}});
  book.FreeRecords();
  for (int g = 0; g < book.GradeCount(); ++g) EXPECT_EQ(book.GradeAt(g), nullptr);
  for (int s = 0; s < book.StudentCount(); ++s) EXPECT_EQ(book.StudentAt(s), nullptr);
  EXPECT_EQ(book.EntryText(1, 0), "2");  // texts stay until ClearTable
  book.ClearTable();
  EXPECT_EQ(book.EntryText(1, 0), "");
  EXPECT_EQ(book.PlaceCount(Axis::Grades), 5);
}

// Deleting row 1 of a two-row grid leaves both rows and their text.
TEST(GridRows, DeleteAndAppend) {
  CellTable two(2, 2);
  two.SetCell(0, 1, "x");
  DeleteGridRow(two, 1);
  EXPECT_EQ(two.RowCount(), 2);
  EXPECT_EQ(two.Cell(0, 1), "x");

  CellTable grid(2, 4);
  for (int r = 0; r < 4; ++r) grid.SetCell(0, r, std::to_string(r));
  // In the four-row grid, deleting row 1 shifts rows 2 and 3 up.
  DeleteGridRow(grid, 1);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 1), "2");
  EXPECT_EQ(grid.Cell(0, 2), "3");

  // AppendBlankRow returns the new row's index. It returns 0 and adds nothing when the given
  // column of the last row is empty or only spaces.
  EXPECT_EQ(AppendBlankRow(grid, 0), 3);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(AppendBlankRow(grid, 0), 0);  // the last row is empty
  grid.SetCell(0, 3, "   ");
  EXPECT_EQ(AppendBlankRow(grid, 0), 0);  // only blanks
  grid.SetCell(1, 3, "y");
  EXPECT_EQ(AppendBlankRow(grid, 1), 4);
}

TEST(ShortLabels, MakeAbbreviation) {
  // Each pair is a name and its expected label. At most two pieces are taken, as "x y z" giving
  // "xy" shows, and a non-ASCII first character stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {"Quiz 1", "Q1"},
      {"Test #2", "T2"},
      {"final exam", "fe"},
      {"Homework", "H"},
      {"", ""},
      {"#1", "#1"},
      {"a--b", "ab"},
      {"Ö Ärger x", "ÖÄ"},
      {"  lead", " l"},
      {"x y z", "xy"},
      {"Ωμέγα", "Ω"},
      {"Жанна Ким", "ЖК"},
      {"Ωμέγα 2", "Ω2"},
      // Letters beyond ASCII are letters: an accent inside a word is no gap.
      {"Zoë Ørsted", "ZØ"},
      {"Tomás Novák", "TN"},
      {"Ann Lee", "AL"},
      {"Yıldız Çelik", "YÇ"},
      {"Tomás Nova\u0301k", "TN"},  // the accent as a combining mark
      {"E\u0301mile Zola", "E\u0301Z"},
      {"دانا نور", "دن"},
      {"Jan «Ó» Nowak", "JÓ"},
      {"Test № 2", "T2"},
  };
  for (const auto& [name, label] : cases) EXPECT_EQ(MakeAbbreviation(name), label) << name;
}

// The 59 candidate characters in order: A to Y, a to y, then 0 to 8.
TEST(ShortLabels, Candidates) {
  std::string all;
  for (int i = 0; i < 59; ++i) all += AbbreviationChar(i);
  EXPECT_EQ(all, "ABCDEFGHIJKLMNOPQRSTUVWXYabcdefghijklmnopqrstuvwxy012345678");
}

// Builds a book with students only, names them and runs AbbreviateStudents. It returns the labels
// in student order and, if asked, their uniqueness flags. It also checks that labelling left each
// name unchanged.
std::vector<std::string> StudentLabels(const std::vector<std::string>& names,
                                       std::vector<bool>* unique = nullptr) {
  Gradebook book;
  FillBook(book, {}, std::vector<std::vector<std::string>>(names.size()));
  for (size_t i = 0; i < names.size(); ++i) book.SetStudentName(static_cast<int>(i), names[i]);
  book.AbbreviateStudents();
  std::vector<std::string> labels;
  for (size_t i = 0; i < names.size(); ++i) {
    const Student& s = *book.StudentAt(static_cast<int>(i));
    EXPECT_EQ(s.Name, names[i]);
    labels.push_back(s.Abbreviation);
    if (unique) unique->push_back(s.AbbreviationUnique);
  }
  return labels;
}

TEST(ShortLabels, UniqueAmongStudents) {
  using Labels = std::vector<std::string>;
  // "Al Lopez" would get AL, already Ann Lee's, so it gets its first letter plus the first free
  // candidate: A.
  EXPECT_EQ(StudentLabels({"Ann Lee", "Al Lopez", "Amy"}), (Labels{"AL", "AA", "A"}));
  // Labels shorter than two characters are extended by appending.
  EXPECT_EQ(StudentLabels({"Amy", "Ada", "Al"}), (Labels{"A", "AA", "AB"}));
  // The first empty name keeps an empty label. The second gets the empty first character plus
  // candidate A.
  EXPECT_EQ(StudentLabels({"", "", "x"}), (Labels{"", "A", "x"}));
  // Comparison is case-sensitive.
  EXPECT_EQ(StudentLabels({"amy", "Amy"}), (Labels{"a", "A"}));
  // A label's first character is a whole character, even of several bytes.
  // "Émile" is one word: its label is "É" too, and the third gets "ÉB".
  EXPECT_EQ(StudentLabels({"É", "É", "Émile"}), (Labels{"É", "ÉA", "ÉB"}));
}

TEST(ShortLabels, AllLabelsTaken) {
  // Every two-character candidate label is taken by a unique student first.
  std::vector<std::string> names;
  // The 59 x 59 names "i-j" each take a different two-character label. The extra "A-A" then finds
  // every label taken.
  for (int i = 0; i < 59; ++i)
    for (int j = 0; j < 59; ++j)
      names.push_back(std::string{AbbreviationChar(i)} + "-" + AbbreviationChar(j));
  names.push_back("A-A");
  std::vector<bool> unique;
  const auto labels = StudentLabels(names, &unique);
  EXPECT_TRUE(unique[0]);
  EXPECT_FALSE(unique.back());
  // No candidate was free, so the student is not unique and keeps the last pair tried, "88".
  EXPECT_EQ(labels.back(), "88");  // the last label tried
}

// The labels as the rule gives them, every candidate tried from the first for
// each student in turn: the yardstick for a large class.
std::vector<std::string> LabelsByTheRule(const std::vector<std::string>& names,
                                         std::vector<bool>& unique) {
  std::vector<std::string> labels;
  std::unordered_set<std::string> taken;
  for (const std::string& name : names) {
    labels.push_back(MakeAbbreviation(name));
    unique.push_back(taken.insert(labels.back()).second);
  }
  // The first pass gives each student the plain label and marks only the first holder of each
  // label unique. The second pass goes in student order: it tries first character plus each
  // candidate, then every pair of candidates, and takes the first free one.
  for (size_t k = 0; k < names.size(); ++k) {
    if (unique[k]) continue;
    // LetterLength keeps a multi-byte first character whole, so "É" stays intact.
    const std::string first = labels[k].substr(0, LetterLength(labels[k], 0));
    for (int i = 0; i < 59 && !unique[k]; ++i) {
      labels[k] = first + AbbreviationChar(i);
      unique[k] = !taken.count(labels[k]);
    }
    for (int i = 0; i < 59 && !unique[k]; ++i)
      for (int j = 0; j < 59 && !unique[k]; ++j) {
        labels[k] = {AbbreviationChar(i), AbbreviationChar(j)};
        unique[k] = !taken.count(labels[k]);
      }
    // A label found is taken at once, so later students cannot get it. When none is free, the
    // label stays at the last one tried, "88".
    if (unique[k]) taken.insert(labels[k]);
  }
  return labels;
}

TEST(ShortLabels, LargeClassSharingFirstLetters) {
  // Past 59 + 59 x 59 students every label is taken: the later ones keep "88".
  // Names of one word, of two, beyond ASCII and empty, mixed so that the
  // two-character labels handed out take candidates other initials wanted.
  const char* const firsts[] = {"Ann", "Amy", "Ben", "Émile", "Ørn", "", "Ada", "Bo"};
  const char* const lasts[] = {"", " Lee", " Berg", " Cole", " 2", " Ålund", " Ash"};
  std::vector<std::string> names;
  unsigned seed = 7;
  for (int k = 0; k < 4200; ++k) {
    // A fixed linear congruential step makes the 4200 names the same on every run.
    seed = seed * 1103515245u + 12345u;
    const unsigned pick = seed >> 16;
    // Mostly names starting with "A", as in the class that made labels slow.
    const char* first = pick % 3 ? firsts[pick % 2 ? 0 : 6] : firsts[(pick >> 3) % 8];
    names.push_back(first + std::string(lasts[(pick >> 6) % 7]));
  }
  std::vector<bool> unique;
  std::vector<bool> expectedUnique;
  const auto labels = StudentLabels(names, &unique);
  const auto expected = LabelsByTheRule(names, expectedUnique);
  int differing = 0;
  for (size_t k = 0; k < names.size(); ++k)
    if (labels[k] != expected[k] || unique[k] != expectedUnique[k]) {
      // Only the first five differences are reported in detail; differing counts all of them.
      if (++differing <= 5)
        ADD_FAILURE() << "student " << k << " \"" << names[k] << "\": " << labels[k] << " "
                      << unique[k] << ", the rule gives " << expected[k] << " "
                      << expectedUnique[k];
    }
  EXPECT_EQ(differing, 0);
  EXPECT_FALSE(expectedUnique.back());
  EXPECT_EQ(expected.back(), "88");
}

// The duplicate "Quiz 1" gets Q plus the first candidate, A. "Q" keeps its own label, and the
// grade names are not changed.
TEST(ShortLabels, UniqueAmongGrades) {
  Gradebook book;
  FillBook(book, {G{}, G{}, G{}}, {});
  book.SetGradeName(0, "Quiz 1");
  book.SetGradeName(1, "Quiz 1");
  book.SetGradeName(2, "Q");
  book.AbbreviateGrades();
  EXPECT_EQ(book.GradeAt(0)->Abbreviation, "Q1");
  EXPECT_EQ(book.GradeAt(1)->Abbreviation, "QA");
  EXPECT_EQ(book.GradeAt(2)->Abbreviation, "Q");
  EXPECT_EQ(book.GradeAt(1)->Name, "Quiz 1");
  EXPECT_TRUE(book.GradeAt(1)->AbbreviationUnique);
}

}  // namespace
