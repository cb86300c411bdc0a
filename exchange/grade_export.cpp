/*
 * Builds the export tables from a gradebook. Each cell carries its text and, where that text reads
 * as a number, the number too. FinalGradesTable and WholeGradebookTable share AppendAverage for
 * the average and letter cells. ExportTexts strips a table down to its texts for a CSV file,
 * freeing each row as it goes.
 */
#include "grade_export.h"

#include <utility>

#include "entries.h"
#include "gradebook.h"

namespace {

ExportCell Text(std::string text) {
  return {std::move(text), std::nullopt};
}

// A text that reads as a number is one; anything else (a letter, a note)
// stays text.
ExportCell Entry(const std::string& text) {
  // A blank entry is never parsed, so it stays a text cell with no number.
  if (IsBlank(text)) return Text(text);
  return {text, TryParseNumber(text)};
}

// The average as the grid shows it (3 significant digits), and its letter.
void AppendAverage(std::vector<ExportCell>& row, const Gradebook& book, int student,
                   const ExportOptions& options) {
  const std::optional<double> average = book.StudentAverage(student);
  // With no average there is still one empty cell, or two with Letters, so the later columns stay
  // under their headings.
  if (!average) {
    row.push_back(Text(""));
    if (options.Letters) row.push_back(Text(""));
    return;
  }
  const std::string shown = FormatNumber(*average);
  // The number is parsed back from the shown text, so a workbook stores exactly what the text
  // shows: 87.456 shown as 87.5 is stored as 87.5.
  row.push_back({shown, TryParseNumber(shown)});
  if (options.Letters) row.push_back(Text(book.NumberToLetter.LetterFor(*average)));
}

}  // namespace

ExportTable FinalGradesTable(const Gradebook& book, const ExportOptions& options) {
  const ExportHeadings& headings = options.Headings;
  ExportTable table;
  std::vector<ExportCell> header = {Text(headings.Id), Text(headings.Name), Text(headings.Average)};
  if (options.Letters) header.push_back(Text(headings.Letter));
  table.push_back(std::move(header));
  for (int student = 0; student < book.StudentCount(); ++student) {
    const Student* record = book.StudentAt(student);
    std::vector<ExportCell> row = {Text(record ? record->ID : std::string()),
                                   Text(book.StudentName(student))};
    AppendAverage(row, book, student, options);
    table.push_back(std::move(row));
  }
  return table;
}

int HeaderRows(const ExportOptions& options) {
  // This must match the rows WholeGradebookTable puts before the first student: the header, plus
  // the points row when PointsRow is set.
  return options.PointsRow ? 2 : 1;
}

ExportTable WholeGradebookTable(const Gradebook& book, const ExportOptions& options) {
  const ExportHeadings& headings = options.Headings;
  ExportTable table;
  std::vector<ExportCell> header = {Text(headings.Name), Text(headings.Id), Text(headings.Average)};
  if (options.Letters) header.push_back(Text(headings.Letter));
  // Counts the columns before the grades: 3, or 4 with Letters.
  const size_t leading = header.size();
  for (int grade = 0; grade < book.GradeCount(); ++grade)
    header.push_back(Text(book.GradeName(grade)));
  table.push_back(std::move(header));
  if (options.PointsRow) {
    // The heading goes in the first cell and empty cells fill the other leading columns, so each
    // grade's points stand under its name.
    std::vector<ExportCell> points(leading, Text(""));
    points[0] = Text(headings.PointsPossible);
    for (int grade = 0; grade < book.GradeCount(); ++grade) {
      const Grade* record = book.GradeAt(grade);
      // A grade with no record is given 0 points.
      const double value = record ? record->Points : 0;
      const std::string shown = FormatNumber(value);
      points.push_back({shown, TryParseNumber(shown)});
    }
    table.push_back(std::move(points));
  }
  table.reserve(table.size() + static_cast<size_t>(book.StudentCount()));
  for (int student = 0; student < book.StudentCount(); ++student) {
    const Student* record = book.StudentAt(student);
    std::vector<ExportCell> row;
    row.reserve(leading + static_cast<size_t>(book.GradeCount()));
    row.push_back(Text(book.StudentName(student)));
    row.push_back(Text(record ? record->ID : std::string()));
    AppendAverage(row, book, student, options);
    for (int grade = 0; grade < book.GradeCount(); ++grade)
      row.push_back(Entry(book.EntryText(student, grade)));
    table.push_back(std::move(row));
  }
  return table;
}

std::vector<std::vector<std::string>> ExportTexts(ExportTable table) {
  std::vector<std::vector<std::string>> texts;
  texts.reserve(table.size());
  for (std::vector<ExportCell>& row : table) {
    std::vector<std::string>& line = texts.emplace_back();
    line.reserve(row.size());
    for (ExportCell& cell : row) line.push_back(std::move(cell.Text));
    // Each row goes as soon as its texts are out: the two tables are not held whole at once.
    std::vector<ExportCell>().swap(row);
  }
  return texts;
}
