/*
 * Tests that a filled gradebook turns into export tables and files. FinalGradesTable gives one row
 * per student with an optional letter column. WholeGradebookTable gives every entry, and a cell
 * carries a number only when the entry is a plain number. The CSV and workbook writers are then
 * checked on those tables. Each test builds the same three-student class with MakeClass and
 * refreshes averages before exporting, because the expected average cells are taken from
 * StudentAverage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "averages.h"
#include "book_builder.h"
#include "csv_file.h"
#include "grade_export.h"
#include "workbook_file.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Only Points is set; every other field of the Grade keeps its default.
Grade Points(double points) {
  Grade grade;
  grade.Points = points;
  return grade;
}

// Two grades of 10 and 20 points; S1 has numbers, S2 a letter and a note,
// S3 nothing (no average).
void MakeClass(Gradebook& book) {
  // Entries are given per student in grade order. S3's empty list leaves all its entries blank, so
  // its average cell is expected to be empty.
  FillBook(book, {Points(10), Points(20)}, {{"8", "18"}, {"B", "15 late"}, {}});
  book.MutableStudentAt(0)->ID = "1001";
  book.SetStudentName(1, "Lee, Ann");
  // Averages are recomputed after the entries change, because the expected rows are built from
  // StudentAverage.
  RefreshAverages(book);
}

TEST(GradeExportTest, FinalGradesOneRowAStudent) {
  Gradebook book;
  MakeClass(book);
  ExportOptions options;
  options.Headings.Id = "SIS User ID";
  options.Headings.Average = "Final Score";
  // The Id and Average headings come from the options, while Name keeps its fixed heading. S3 has
  // no average, so its cell is empty.
  EXPECT_EQ(ExportTexts(FinalGradesTable(book, options)),
            (Rows{{"SIS User ID", "Name", "Final Score"},
                  {"1001", "S1", FormatNumber(*book.StudentAverage(0))},
                  {"", "Lee, Ann", FormatNumber(*book.StudentAverage(1))},
                  {"", "S3", ""}}));
  // Turning Letters on adds a last column headed Letter, whose cells come from NumberToLetter
  // applied to each average. Row 3 (S3) stays empty because it has no average to convert.
  options.Letters = true;
  const ExportTable withLetters = FinalGradesTable(book, options);
  EXPECT_EQ(withLetters[0].back().Text, "Letter");
  EXPECT_EQ(withLetters[1].back().Text, book.NumberToLetter.LetterFor(*book.StudentAverage(0)));
  EXPECT_EQ(withLetters[3].back().Text, "");
}

TEST(GradeExportTest, WholeGradebookEntriesAsTypedNumbersAsNumbers) {
  Gradebook book;
  MakeClass(book);
  ExportOptions options;
  options.PointsRow = true;
  const ExportTable table = WholeGradebookTable(book, options);
  // With PointsRow set there are two header rows, so student rows start at index 2.
  EXPECT_EQ(HeaderRows(options), 2);
  EXPECT_EQ(ExportTexts(table),
            (Rows{{"Name", "ID", "Average", "G1", "G2"},
                  {"Points possible", "", "", "10", "20"},
                  {"S1", "1001", FormatNumber(*book.StudentAverage(0)), "8", "18"},
                  {"Lee, Ann", "", FormatNumber(*book.StudentAverage(1)), "B", "15 late"},
                  {"S3", "", "", "", ""}}));
  // Row 2 is S1 and column 3 is G1, so the text "8" also carries the number 8. Row 1, column 4 is
  // the points row under G2.
  EXPECT_EQ(table[2][3].Number, 8);
  EXPECT_EQ(table[1][4].Number, 20);
  EXPECT_FALSE(table[3][3].Number);  // a letter stays text
  EXPECT_FALSE(table[3][4].Number);  // so does a number with a note
  EXPECT_FALSE(table[2][0].Number);
  EXPECT_TRUE(table[2][2].Number);
}

TEST(GradeExportTest, CsvOfTheExportReadsBackFieldForField) {
  Gradebook book;
  MakeClass(book);
  const Rows texts = ExportTexts(WholeGradebookTable(book, ExportOptions()));
  const CsvFile file = ReadCsv(WriteCsv(texts));
  Rows read = {file.Header};
  for (const CsvRecord& record : file.Records) read.push_back(record.Fields);
  // The header plus the records read back must equal the written texts, including the comma in
  // "Lee, Ann" and the note in "15 late".
  EXPECT_EQ(read, texts);
}

TEST(WorkbookFileTest, WritesAZipPackage) {
  Gradebook book;
  MakeClass(book);
  const std::string bytes = WriteWorkbook(WholeGradebookTable(book, ExportOptions()), 1, "Class");
  ASSERT_GT(bytes.size(), 4u);
  // The output must begin with the four-byte signature that every zip package starts with.
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04"));
}

}  // namespace
