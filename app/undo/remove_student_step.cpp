/*
 * Deletes one student row and restores it on undo. redo saves the row's texts, takes the student
 * record and deletes the row through DeleteGridRow. undo appends a row, refills its cells, sets
 * the record and moves the row back to row_.
 */
#include "remove_student_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

RemoveStudentStep::RemoveStudentStep(GradebookDocument& document, int row, QUndoCommand* parent)
    : UndoStep(document,
               tr("Delete Student %1").arg(QuotedForStep(document.Book().Table.Cell(1, row))),
               parent),
      row_(row) {
  // Only the row is given; -1 keeps the current column.
  place_ = {-1, row};
}

void RemoveStudentStep::redo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  texts_.resize(table.ColCount());
  for (int col = 0; col < table.ColCount(); ++col) texts_[col] = table.Cell(col, row_);
  student_ = table.TakeStudent(row_);
  DeleteGridRow(table, row_);
  emit document_.tableReset();
  // The averages stop counting the student at once: the mean of the students'
  // averages and every class average included it.
  RefreshAverages(book);
  emit document_.averagesChanged(-1, -1);
}

void RemoveStudentStep::undo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  const int last = table.RowCount();
  table.SetRowCount(last + 1);
  // The loop stops at whichever is shorter, the table's columns or the saved texts.
  for (int col = 0; col < table.ColCount() && col < static_cast<int>(texts_.size()); ++col)
    table.SetCell(col, last, std::move(texts_[col]));
  texts_.clear();
  table.SetStudent(last, std::move(student_));
  // The restored row is appended last and then moved to row_, so the rows that stood below it
  // shift back down by one.
  table.MoveRow(last, row_);
  emit document_.tableReset();
  RefreshAverages(book);
  emit document_.averagesChanged(-1, -1);
}
