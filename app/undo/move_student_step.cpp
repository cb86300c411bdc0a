/*
 * Undo step for dragging one student row: redo moves from_ to to_, sets user student order and
 * checks user input for students while keeping the grade check; undo moves back and restores the
 * saved flag and both checks.
 */
#include "move_student_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

MoveStudentStep::MoveStudentStep(GradebookDocument& document, int from, int to,
                                 QUndoCommand* parent)
    : UndoStep(document,
               tr("Move Student %1").arg(QuotedForStep(document.Book().Table.Cell(1, from))),
               parent),
      from_(from),
      to_(to) {}

void MoveStudentStep::redo() {
  Gradebook& book = Book();
  book.Table.MoveRow(from_, to_);
  userOrderBefore_ = book.StudentsInUserOrder;
  book.SetStudentsInUserOrder(true);
  place_ = {-1, to_};
  emit document_.studentMoved(from_, to_);
  // Saved on every redo, so undo always returns to the checks in force before that replay.
  checksBefore_ = {document_.StudentSortOrder(), document_.GradeSortOrder()};
  document_.SetSortOrders(StudentOrder::UserInput, checksBefore_.Grades);
}

void MoveStudentStep::undo() {
  Gradebook& book = Book();
  book.Table.MoveRow(to_, from_);
  book.StudentsInUserOrder = userOrderBefore_;
  place_ = {-1, from_};
  emit document_.studentMoved(to_, from_);
  document_.SetSortOrders(checksBefore_.Students, checksBefore_.Grades);
}
