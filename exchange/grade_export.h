#pragma once

#include <optional>
#include <string>
#include <vector>

class Gradebook;

// What the export writes, cell by cell: the text, and the number where the
// cell holds one (a workbook stores it as a number, a CSV file as the text).
struct ExportCell {
  std::string Text;
  std::optional<double> Number;
};
using ExportTable = std::vector<std::vector<ExportCell>>;

// The header row's words, in the teacher's language; the ID and average
// headings can be named as a learning platform's grade import expects them.
struct ExportHeadings {
  std::string Id = "ID";
  std::string Name = "Name";
  std::string Average = "Average";
  std::string Letter = "Letter";
  std::string PointsPossible = "Points possible";
};

struct ExportOptions {
  ExportHeadings Headings;
  bool Letters = false;    // a column of the average's letter
  bool PointsRow = false;  // "Whole gradebook": a second header row of points
};

// "Final grades": a header row, then a row a student in table order: ID,
// name, average (as the grid shows it, 3 significant digits; empty where
// there is none) and, with Letters, its letter.
ExportTable FinalGradesTable(const Gradebook& book, const ExportOptions& options);

// "Whole gradebook": a header row (name, ID, average, the letter with
// Letters, then every grade's name), with PointsRow a row of each grade's
// points, then every student with every entry as typed.
ExportTable WholeGradebookTable(const Gradebook& book, const ExportOptions& options);
// How many header rows WholeGradebookTable makes.
int HeaderRows(const ExportOptions& options);

// The texts alone, for a CSV file (moved out of a table given as a temporary).
std::vector<std::vector<std::string>> ExportTexts(ExportTable table);
