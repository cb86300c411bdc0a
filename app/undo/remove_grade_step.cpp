/*
 * Deletes one grade column and puts it back on undo. redo saves the column's texts and its grade
 * record, moves the column to the end and drops it. undo appends a column, refills it, sets the
 * record and moves the column back to col_. The texts and the record live in the step only while
 * the deletion is done.
 */
#include "remove_grade_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

RemoveGradeStep::RemoveGradeStep(GradebookDocument& document, int col, QUndoCommand* parent)
    : UndoStep(document,
               tr("Delete Grade %1").arg(QuotedForStep(document.Book().Table.Cell(col, 1))),
               parent),
      col_(col) {
  // Only the column is given; -1 keeps the current row.
  place_ = {col, -1};
}

void RemoveGradeStep::redo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  const int count = table.ColCount();
  // The texts are saved again on each redo, one per row, from the table as it stands then.
  texts_.resize(table.RowCount());
  for (int row = 0; row < table.RowCount(); ++row) texts_[row] = table.Cell(col_, row);
  grade_ = table.TakeGrade(col_);
  // Moved out of the way on the table itself: a deletion is no user's move.
  table.MoveColumn(col_, count - 1);
  table.SetColCount(count - 1);
  emit document_.tableReset();
  // Every student's average counted the grade.
  RefreshAverages(book);
  emit document_.averagesChanged(-1, -1);
}

void RemoveGradeStep::undo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  const int last = table.ColCount();
  table.SetColCount(last + 1);
  for (int row = 0; row < table.RowCount() && row < static_cast<int>(texts_.size()); ++row)
    table.SetCell(last, row, std::move(texts_[row]));
  texts_.clear();
  table.SetGrade(last, std::move(grade_));
  table.MoveColumn(last, col_);
  emit document_.tableReset();
  RefreshAverages(book);
  emit document_.gradeChanged(col_);
  emit document_.averagesChanged(-1, -1);
}
