#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "entries.h"
#include "records.h"

// A rectangle of cell texts addressed (column, row), both from 0, with a record
// slot per row (the Student on cell (0, row)) and per column (the Grade on
// cell (column, 0)). Records are owned by the table and move with their row or
// column. The main grid and the small dialog grids all show a CellTable.
class CellTable {
 public:
  CellTable() = default;
  CellTable(int colCount, int rowCount);
  // A table of `colCount` columns made of `rows` (each padded or cut to the
  // width): a reader builds the rows as it reads them, and they are moved in.
  CellTable(int colCount, std::vector<std::vector<std::string>> rows);

  int ColCount() const { return colCount_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Growing adds empty cells; shrinking drops the cut cells and their records.
  void SetColCount(int count);
  void SetRowCount(int count);

  // Out-of-range reads give an empty text; out-of-range writes are ignored.
  // Inline: the averages read every entry through it.
  const std::string& Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount()) return kEmpty;
    return rows_[row][col];
  }
  void SetCell(int col, int row, std::string text);

  // The cell read as an entry, exactly as ParseEntry(Cell(col, row), ...)
  // reads it (`value` is written for numbers and letters). The reading is
  // remembered until the cell changes or another letter table (or another
  // state of it) is used, so that the averages do not parse the same entries
  // again. Not thread-safe, like the rest of the model.
  EntryKind Entry(int col, int row, double& value, const LetterTable& letterToNumber) const;
  // A hint that Entry(col, row) will be asked for soon.
  void PrefetchCell(int col, int row) const {
#if defined(__GNUC__)
    if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount()) return;
    __builtin_prefetch(&readings_[col][row]);
#else
    (void)col;
    (void)row;
#endif
  }

  // The records; nullptr when the row or column carries none.
  Student* StudentAt(int row) const {
    return row < 0 || row >= RowCount() ? nullptr : students_[row].get();
  }
  Grade* GradeAt(int col) const {
    return col < 0 || col >= colCount_ ? nullptr : grades_[col].get();
  }
  void SetStudent(int row, std::unique_ptr<Student> student);
  void SetGrade(int col, std::unique_ptr<Grade> grade);
  std::unique_ptr<Student> TakeStudent(int row);
  std::unique_ptr<Grade> TakeGrade(int col);

  // Moves a whole row (texts and record) from `from` to `to`; the rows between
  // shift by one. Columns likewise.
  void MoveRow(int from, int to);
  void MoveColumn(int from, int to);
  // Puts the rows from `first` on in a new order at once: row first + k
  // takes what row first + order[k] held (texts and record). `order` is a
  // permutation of 0 .. order.size() - 1 that fits the table. Columns likewise.
  void ReorderRows(int first, const std::vector<int>& order);
  void ReorderColumns(int first, const std::vector<int>& order);

  // Empties one row, texts and record; the row count stays.
  void ClearRow(int row);
  // Empties every cell and releases every record; the size stays.
  void Clear();

 private:
  // The remembered reading of a cell as an entry; valid while Stamp equals
  // generation_. Readings are held by column, so that walking down a column
  // (a class average) reads contiguous memory.
  struct Reading {
    double Value = 0;
    uint32_t Stamp = 0;
    uint8_t Kind = 0;  // an EntryKind
  };
  // Forgets every reading at once (after rows move, for example).
  void ForgetReadings() const;

  static const std::string kEmpty;
  int colCount_ = 0;
  std::vector<std::vector<std::string>> rows_;          // rows_[row][col]
  mutable std::vector<std::vector<Reading>> readings_;  // readings_[col][row]
  mutable uint32_t generation_ = 1;
  mutable uint64_t letterGeneration_ = 0;           // of the letter table read with
  std::vector<std::unique_ptr<Student>> students_;  // per row
  std::vector<std::unique_ptr<Grade>> grades_;      // per column
};

// Removes `row`, moving later rows up; the table keeps at least 2 rows (a grid
// of fewer than 3 rows is left alone). Selection is the grid widget's concern.
void DeleteGridRow(CellTable& table, int row);
// Adds an empty last row unless the last row's cell in `column` is blank.
// Returns the new row's index, or 0 when nothing was added.
int AppendBlankRow(CellTable& table, int column);
