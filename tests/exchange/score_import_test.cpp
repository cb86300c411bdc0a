/*
 * Tests planning and applying a score import from CSV. PlanScoreImport matches each data line to a
 * student by ID or by name, ignoring case and surrounding blanks, and classifies what would happen
 * to that line. ImportScores then writes the planned scores into an existing grade or into a new
 * one. A student named twice in one file throws CsvError for the whole file before anything is
 * written. The last test round-trips an export through CSV back into emptied entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "averages.h"
#include "book_builder.h"
#include "csv_file.h"
#include "grade_export.h"
#include "score_import.h"

namespace {

// Ann Lee (ID 1001), Bob (an entry of 7 in Quiz), two students named Cy;
// the letter B.
void MakeClass(Gradebook& book) {
  NewBook(book, true);
  // B must be a known letter for the LetterIsAScore case to write instead of reporting NotAScore.
  book.LetterToNumber.Add("B", 85);
  AddGrade(book, "Quiz", 10, 1, 0);
  AddStudent(book, "Ann Lee", "1001");
  AddStudent(book, "Bob");
  AddStudent(book, "Cy");
  AddStudent(book, "Cy");
  // Bob's existing entry in Quiz is what separates the EntryKept case from the EntryReplaced case.
  // The two students named Cy make the name ambiguous.
  book.SetEntry(1, 0, "7");
}

// Each case is a header plus one data line. Student is the expected matched index, or -1 when no
// single student matches.
struct PlanCase {
  const char* Name;
  std::string Csv;
  bool Replace;
  ScoreMatch Match;
  int Student;
};

class ScorePlanTest : public testing::TestWithParam<PlanCase> {};

TEST_P(ScorePlanTest, MatchesTheLineAsPasteMatchesNames) {
  const PlanCase& c = GetParam();
  Gradebook book;
  MakeClass(book);
  ScoreImportChoice choice;
  choice.Grade = 0;
  choice.ReplaceExisting = c.Replace;
  const ScoreImportPlan plan = PlanScoreImport(book, ReadCsv(c.Csv), choice);
  ASSERT_EQ(plan.Lines.size(), 1u);
  EXPECT_EQ(plan.Lines[0].Match, c.Match);
  EXPECT_EQ(plan.Lines[0].Student, c.Student);
  EXPECT_EQ(plan.Lines[0].Line, 2);
}

// The semicolon case shows that the delimiter is detected per file. NoScore and NotAScore still
// report the matched student (0), although nothing will be written for them.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScorePlanTest,
    testing::Values(
        PlanCase{"ById", "ID,Score\n1001,9\n", false, ScoreMatch::Write, 0},
        PlanCase{"ByNameCaseAndBlanksIgnored", "Name;Score\n  ann LEE ;9\n", false,
                 ScoreMatch::Write, 0},
        PlanCase{"EntryKept", "Name,Score\nBob,8\n", false, ScoreMatch::Keep, 1},
        PlanCase{"EntryReplaced", "Name,Score\nBob,8\n", true, ScoreMatch::Replace, 1},
        PlanCase{"NotFound", "Name,Score\nBobby,8\n", false, ScoreMatch::NotFound, -1},
        PlanCase{"TwoOfTheName", "Name,Score\ncy,8\n", false, ScoreMatch::Ambiguous, -1},
        PlanCase{"EmptyScore", "Name,Score\nAnn Lee,\n", false, ScoreMatch::NoScore, 0},
        PlanCase{"LetterIsAScore", "Name,Score\nAnn Lee,B\n", false, ScoreMatch::Write, 0},
        PlanCase{"TextIsNoScore", "Name,Score\nAnn Lee,absent\n", false, ScoreMatch::NotAScore, 0}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.Name; });

TEST(ScorePlanTest, TheSameStudentTwiceFailsTheWholeFile) {
  Gradebook book;
  MakeClass(book);
  for (const std::string csv :
       {"ID,Score\n1001,9\n\n1001,8\n", "Key,Score\n1001,9\n\nann lee,8\n"}) {
    try {
      PlanScoreImport(book, ReadCsv(csv), ScoreImportChoice());
      FAIL() << csv;
    } catch (const CsvError& error) {
      EXPECT_EQ(error.Problem(), CsvProblem::DuplicateKey);
      EXPECT_EQ(error.Line(), 4);
      EXPECT_EQ(error.FirstLine(), 2);
    }
  }
}

TEST(ScoreImportTest, AQuizOfThirtyWithTwoUnknownNamesWritesTwentyEight) {
  Gradebook book;
  NewBook(book, true);
  AddGrade(book, "Test", 100, 1, 0);
  std::string csv = "Student,Points\n";
  // Students 4 and 17 are left out of the book but kept in the file, so 28 of the 30 lines match.
  // Each line's score is k mod 10.
  for (int k = 0; k < 30; ++k) {
    const std::string name = "Student " + std::to_string(k);
    if (k != 4 && k != 17) AddStudent(book, name);
    csv += name + "," + std::to_string(k % 10) + "\n";
  }
  const ScoreImportPlan plan = PlanScoreImport(book, ReadCsv(csv), ScoreImportChoice());
  EXPECT_EQ(plan.ToWrite(), 28);
  ASSERT_EQ(plan.Count(ScoreMatch::NotFound), 2);

  // Given a name and the default choice, ImportScores creates a new grade, placed after Test at
  // index 1.
  const ScoreImportResult result = ImportScores(book, plan, ScoreImportChoice(), "Quiz 1");
  EXPECT_TRUE(result.NewGrade);
  EXPECT_EQ(result.Changes.size(), 28u);
  ASSERT_EQ(book.GradeCount(), 2);
  EXPECT_EQ(book.GradeName(1), "Quiz 1");
  EXPECT_EQ(book.EntryText(5, 1), "6");  // Student 6: the fifth line after Student 4 was left out
  // The new grade leaves the original Test grade's entries untouched.
  EXPECT_EQ(book.EntryText(0, 0), "");
}

TEST(ScoreImportTest, NothingToWriteMakesNoGrade) {
  Gradebook book;
  MakeClass(book);
  const ScoreImportPlan plan =
      PlanScoreImport(book, ReadCsv("Name,Score\nZed,5\n"), ScoreImportChoice());
  // With no line to write, no grade is created, even though a name was given.
  EXPECT_FALSE(ImportScores(book, plan, ScoreImportChoice(), "New").Changed());
  EXPECT_EQ(book.GradeCount(), 1);
}

TEST(ScoreImportTest, ExportThenImportRestoresTheEntries) {
  Gradebook book;
  MakeClass(book);
  book.SetStudentName(3, "Dee");
  book.SetEntry(0, 0, "9.5");
  book.SetEntry(2, 0, "B");
  RefreshAverages(book);
  const CsvFile file = ReadCsv(WriteCsv(ExportTexts(WholeGradebookTable(book, ExportOptions()))));
  // The expected entries are read from the book rather than written out, so the check covers how
  // the book stores 9.5, B and 7 after an export and read-back.
  const std::vector<std::string> before = {book.EntryText(0, 0), book.EntryText(1, 0),
                                           book.EntryText(2, 0), book.EntryText(3, 0)};
  for (int student = 0; student < 4; ++student) book.SetEntry(student, 0, "");

  ScoreImportChoice choice;
  choice.KeyColumn = 0;    // Name
  choice.ScoreColumn = 3;  // Quiz, after Name, ID, Average
  choice.Grade = 0;
  const ScoreImportPlan plan = PlanScoreImport(book, file, choice);
  // An empty name with Grade set to 0 writes into the existing Quiz instead of creating a grade.
  ImportScores(book, plan, choice, "");
  EXPECT_EQ((std::vector<std::string>{book.EntryText(0, 0), book.EntryText(1, 0),
                                      book.EntryText(2, 0), book.EntryText(3, 0)}),
            before);
}

}  // namespace
