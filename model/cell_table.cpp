/*
 * Keeps a grid of cell texts with an owned record slot per row and per column, and moves,
 * reorders, resizes and clears them together so each record stays with its cells. Entry caches
 * each cell's parse in readings_, which counts only while its stamp equals generation_.
 * ForgetReadings bumps the generation to drop every reading at once, which row moves and
 * letter-table changes need.
 */
#include "cell_table.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "letter_table.h"

// Cell returns this for out-of-range positions, so it can hand back a reference with no cell to
// point at.
const std::string CellTable::kEmpty;

namespace {

// Rotates the one-element span to its new place: for [a,b,c,d], from 1 to 3 gives [a,c,d,b], and
// from 3 to 1 gives [a,d,b,c].
template <typename T>
void MoveElement(std::vector<T>& items, int from, int to) {
  if (from == to) return;
  auto first = items.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else
    std::rotate(first + to, first + from, first + from + 1);
}
}  // namespace

// Columns are set first, while there are no rows, so SetRowCount then makes each new row and each
// reading column at the final width.
CellTable::CellTable(int colCount, int rowCount) {
  SetColCount(colCount);
  SetRowCount(rowCount);
}

CellTable::CellTable(int colCount, std::vector<std::vector<std::string>> rows)
    : colCount_(std::max(colCount, 0)), rows_(std::move(rows)) {
  for (auto& row : rows_) row.resize(colCount_);
  // Every reading starts with stamp 0, which generation_ never equals, so each cell is parsed on
  // first use.
  readings_.assign(colCount_, std::vector<Reading>(rows_.size()));
  students_.resize(rows_.size());
  grades_.resize(colCount_);
}

void CellTable::SetColCount(int count) {
  count = std::max(count, 0);
  colCount_ = count;
  for (auto& row : rows_) row.resize(count);
  // New columns get one stale reading per existing row; kept columns keep their readings, which
  // still match their cells.
  readings_.resize(count, std::vector<Reading>(rows_.size()));
  grades_.resize(count);
}

void CellTable::SetRowCount(int count) {
  count = std::max(count, 0);
  rows_.resize(count, std::vector<std::string>(colCount_));
  for (auto& column : readings_) column.resize(count);
  students_.resize(count);
}

void CellTable::SetCell(int col, int row, std::string text) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount()) return;
  rows_[row][col] = std::move(text);
  // Stamp 0 marks only this cell's reading stale; generation_ starts at 1 and is never left at 0.
  readings_[col][row].Stamp = 0;
}

EntryKind CellTable::Entry(int col, int row, double& value,
                           const LetterTable& letterToNumber) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= RowCount()) return EntryKind::Blank;
  // A letter table with another generation may map letters differently, so every reading is
  // dropped before any is used.
  if (letterToNumber.Generation() != letterGeneration_) {
    ForgetReadings();
    letterGeneration_ = letterToNumber.Generation();
  }
  Reading& reading = readings_[col][row];
  if (reading.Stamp != generation_) {
    reading.Kind = static_cast<uint8_t>(ParseEntry(rows_[row][col], reading.Value, letterToNumber));
    reading.Stamp = generation_;
  }
  const auto kind = static_cast<EntryKind>(reading.Kind);
  if (kind == EntryKind::Number || kind == EntryKind::Letter) value = reading.Value;
  return kind;
}

void CellTable::ForgetReadings() const {
  // Once generation_ moves on, no stored stamp equals it, so every reading is forgotten in one
  // step.
  if (++generation_ != 0) return;
  // The stamps would repeat after 2^32 - 1 generations: clear them all.
  for (auto& column : readings_)
    for (auto& reading : column) reading.Stamp = 0;
  generation_ = 1;
}

void CellTable::SetStudent(int row, std::unique_ptr<Student> student) {
  if (row >= 0 && row < RowCount()) students_[row] = std::move(student);
}

void CellTable::SetGrade(int col, std::unique_ptr<Grade> grade) {
  if (col >= 0 && col < colCount_) grades_[col] = std::move(grade);
}

std::unique_ptr<Student> CellTable::TakeStudent(int row) {
  if (row < 0 || row >= RowCount()) return nullptr;
  return std::move(students_[row]);
}

std::unique_ptr<Grade> CellTable::TakeGrade(int col) {
  if (col < 0 || col >= colCount_) return nullptr;
  return std::move(grades_[col]);
}

void CellTable::MoveRow(int from, int to) {
  if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount()) return;
  MoveElement(rows_, from, to);
  MoveElement(students_, from, to);
  // Moving the readings would cost a pass over every column; they are read
  // again on demand instead.
  ForgetReadings();
}

void CellTable::MoveColumn(int from, int to) {
  if (from < 0 || to < 0 || from >= colCount_ || to >= colCount_) return;
  for (auto& row : rows_) MoveElement(row, from, to);
  // Readings are held per column, so moving the column vector carries them with their cells and
  // nothing needs forgetting.
  MoveElement(readings_, from, to);
  MoveElement(grades_, from, to);
}

namespace {

// Item first + k takes what item first + order[k] held.
template <typename T>
void Permute(std::vector<T>& items, int first, const std::vector<int>& order) {
  std::vector<T> moved;
  moved.reserve(order.size());
  // Everything is moved out before anything is written back, so no source is overwritten first;
  // with first 2 and order {1,0}, items 2 and 3 swap.
  for (int from : order) moved.push_back(std::move(items[first + from]));
  std::move(moved.begin(), moved.end(), items.begin() + first);
}

// A permutation of 0 .. n - 1 for n items from `first` on; anything else
// would lose rows.
bool FitsOrder(int first, const std::vector<int>& order, int count) {
  // The sum is taken in 64 bits so that a large `first` cannot overflow int.
  if (first < 0 || first + static_cast<int64_t>(order.size()) > count) return false;
  std::vector<bool> seen(order.size());
  for (int from : order) {
    // A repeated index would copy one row twice and drop another.
    if (from < 0 || from >= static_cast<int>(order.size()) || seen[from]) return false;
    seen[from] = true;
  }
  return true;
}

}  // namespace

void CellTable::ReorderRows(int first, const std::vector<int>& order) {
  if (!FitsOrder(first, order, RowCount())) return;
  Permute(rows_, first, order);
  Permute(students_, first, order);
  ForgetReadings();
}

void CellTable::ReorderColumns(int first, const std::vector<int>& order) {
  if (!FitsOrder(first, order, colCount_)) return;
  for (auto& row : rows_) Permute(row, first, order);
  Permute(readings_, first, order);
  Permute(grades_, first, order);
}

void CellTable::ClearRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  for (auto& text : rows_[row]) text.clear();
  // Only this row's readings go stale, one per column, rather than the whole table's.
  for (auto& column : readings_) column[row].Stamp = 0;
  students_[row].reset();
}

void CellTable::Clear() {
  for (auto& row : rows_)
    for (auto& text : row) text.clear();
  ForgetReadings();
  for (auto& s : students_) s.reset();
  for (auto& g : grades_) g.reset();
}

void DeleteGridRow(CellTable& table, int row) {
  const int count = table.RowCount();
  // With 3 rows the result still has 2; tables of fewer rows are left as they are.
  if (count < 3 || row < 0 || row >= count) return;
  // The row goes to the end while the rows after it shift up, and the emptied last row is then cut
  // off.
  table.MoveRow(row, count - 1);
  table.ClearRow(count - 1);
  table.SetRowCount(count - 1);
}

int AppendBlankRow(CellTable& table, int column) {
  const int last = table.RowCount() - 1;
  const std::string& text = table.Cell(column, last);
  // Blank means empty or spaces only, so a last cell of "  " adds nothing.
  if (last >= 0 && text.find_first_not_of(' ') == std::string::npos) return 0;
  table.SetRowCount(last + 2);
  return last + 1;
}
