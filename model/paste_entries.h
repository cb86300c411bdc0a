#pragma once

#include <string>
#include <string_view>
#include <vector>

class Gradebook;

// A block of plain text as spreadsheets and text editors put it on the
// clipboard: one line a row, cells separated by tabs. "\r\n" and "\n" both
// end a line; a last line break ends the block rather than making an empty
// row. Cells are kept as they stand.
using TextBlock = std::vector<std::vector<std::string>>;
TextBlock ReadTextBlock(std::string_view text);

// One entry a paste writes: the student and grade counted from 0, as the
// gradebook's face counts them, and the text, stored as typed.
struct EntryWrite {
  int Student = 0;
  int Grade = 0;
  std::string Text;
};

// What pasting a block from one cell right and down does: the entries it
// writes and the cells it skips, by reason.
struct EntryPastePlan {
  std::vector<EntryWrite> Writes;
  int SkippedNames = 0;                   // cells over the names row or column
  int SkippedAverages = 0;                // cells over the averages row or column
  int SkippedBeyond = 0;                  // cells past the last student or grade
  int SkippedCurved = 0;                  // entries of curved grades, which show computed values
  std::vector<std::string> CurvedGrades;  // their names, each once, left to right
  int Skipped() const { return SkippedNames + SkippedAverages + SkippedBeyond + SkippedCurved; }
};

// Lays `block` over the gradebook from the cell of `firstStudent` and
// `firstGrade` (-1 is the names row or column, -2 the averages one). Only
// entry cells are written; nothing is added, so a block wider or longer than
// the class writes what fits.
EntryPastePlan PlanEntryPaste(const Gradebook& book, int firstStudent, int firstGrade,
                              const TextBlock& block);
