/*
 * Undo step for dragging one grade column: redo moves from_ to to_, sets user grade order and
 * saves the prior flag and Sort checks; undo moves back and restores both.
 */
#include "move_grade_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

MoveGradeStep::MoveGradeStep(GradebookDocument& document, int from, int to, QUndoCommand* parent)
    : UndoStep(document,
               tr("Move Grade %1").arg(QuotedForStep(document.Book().Table.Cell(from, 1))), parent),
      from_(from),
      to_(to) {}

void MoveGradeStep::redo() {
  Gradebook& book = Book();
  book.Table.MoveColumn(from_, to_);
  userOrderBefore_ = book.GradesInUserOrder;
  book.SetGradesInUserOrder(true);
  place_ = {to_, -1};
  emit document_.gradeMoved(from_, to_);
  // Read just before SetSortOrders replaces the grade order, so undo can restore the checks in
  // force before.
  checksBefore_ = {document_.StudentSortOrder(), document_.GradeSortOrder()};
  document_.SetSortOrders(checksBefore_.Students, GradeOrder::UserInput);
}

void MoveGradeStep::undo() {
  Gradebook& book = Book();
  book.Table.MoveColumn(to_, from_);
  book.GradesInUserOrder = userOrderBefore_;
  place_ = {from_, -1};
  emit document_.gradeMoved(to_, from_);
  document_.SetSortOrders(checksBefore_.Students, checksBefore_.Grades);
}
