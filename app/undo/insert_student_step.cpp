/*
 * Undo step adding one student row: redo appends a row, names it, stores the Student and moves it
 * to row_ when needed; undo reverses the move, takes the Student back into student_ and shrinks
 * the row count.
 */
#include "insert_student_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

InsertStudentStep::InsertStudentStep(GradebookDocument& document, int row, const Student& values,
                                     QUndoCommand* parent)
    : UndoStep(document, tr("New Student %1").arg(QuotedForStep(values.Name)), parent),
      row_(row),
      student_(std::make_unique<Student>()) {
  // Copied into a Student the step owns, so redo can move it into the table and undo can take it
  // back.
  CopyStudent(*student_, values);
}

void InsertStudentStep::redo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  last_ = table.RowCount();
  table.SetRowCount(last_ + 1);
  table.SetCell(1, last_, student_->Name);
  table.SetStudent(last_, std::move(student_));
  emit document_.tableReset();
  int at = last_;
  checksBefore_ = {document_.StudentSortOrder(), document_.GradeSortOrder()};
  // With 10 rows and row_ 4, the student is added at 10 and moved to 4; otherwise it stays last
  // and the sort checks are left alone.
  if (row_ >= 2 && row_ < last_) {
    table.MoveRow(last_, row_);
    emit document_.studentMoved(last_, row_);
    document_.SetSortOrders(StudentOrder::UserInput, checksBefore_.Grades);
    at = row_;
  }
  userOrderBefore_ = book.StudentsInUserOrder;
  book.SetStudentsInUserOrder(true);
  place_ = {-1, at};
  emit document_.cellsChanged(1, at);
}

void InsertStudentStep::undo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  if (place_.Row != last_) {
    table.MoveRow(place_.Row, last_);
    emit document_.studentMoved(place_.Row, last_);
  }
  student_ = table.TakeStudent(last_);
  table.SetRowCount(last_);
  book.StudentsInUserOrder = userOrderBefore_;
  document_.SetSortOrders(checksBefore_.Students, checksBefore_.Grades);
  emit document_.tableReset();
}
