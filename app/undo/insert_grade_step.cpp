/*
 * Undo step adding one grade: redo appends a column, names it, stores the Grade and moves it to
 * col_ when that is needed; undo moves it back to the end, takes the Grade into grade_ and shrinks
 * the column count.
 */
#include "insert_grade_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

InsertGradeStep::InsertGradeStep(GradebookDocument& document, int col, std::unique_ptr<Grade> grade,
                                 QUndoCommand* parent)
    : UndoStep(document, tr("New Grade %1").arg(QuotedForStep(grade->Name)), parent),
      col_(col),
      grade_(std::move(grade)) {}

void InsertGradeStep::redo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  last_ = table.ColCount();
  table.SetColCount(last_ + 1);
  table.SetCell(last_, 1, grade_->Name);
  table.SetGrade(last_, std::move(grade_));
  emit document_.tableReset();
  int at = last_;
  checksBefore_ = {document_.StudentSortOrder(), document_.GradeSortOrder()};
  // With 6 columns and col_ 3, the grade is added at 5 and moved to 3; col_ below 2 or past the
  // end leaves it last with no move and no sort change.
  if (col_ >= 2 && col_ < last_) {
    table.MoveColumn(last_, col_);
    emit document_.gradeMoved(last_, col_);
    document_.SetSortOrders(checksBefore_.Students, GradeOrder::UserInput);
    at = col_;
  }
  userOrderBefore_ = book.GradesInUserOrder;
  book.SetGradesInUserOrder(true);
  place_ = {at, -1};
  // The values for all grades may have changed how every average is computed.
  RefreshAverages(book);
  emit document_.gradeChanged(at);
  emit document_.averagesChanged(-1, -1);
}

void InsertGradeStep::undo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  // place_.Col holds where redo left the grade, so it tells whether a move must be reversed.
  if (place_.Col != last_) {
    table.MoveColumn(place_.Col, last_);
    emit document_.gradeMoved(place_.Col, last_);
  }
  grade_ = table.TakeGrade(last_);
  table.SetColCount(last_);
  book.GradesInUserOrder = userOrderBefore_;
  document_.SetSortOrders(checksBefore_.Students, checksBefore_.Grades);
  emit document_.tableReset();
  RefreshAverages(book);
  emit document_.averagesChanged(-1, -1);
}
