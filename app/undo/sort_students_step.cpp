/*
 * Applies or reverts one sort of the students. redo sets the user-order flag to its value before
 * the sort and then to its value after, reorders the rows and sets the Sort checks. undo reverses
 * the order first, then writes back the kept user-order places and the flag, and restores the
 * checks.
 */
#include "sort_students_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

SortStudentsStep::SortStudentsStep(GradebookDocument& document, SortChange change,
                                   QUndoCommand* parent)
    : UndoStep(document, tr("Sort Students"), parent), change_(std::move(change)) {}

void SortStudentsStep::redo() {
  Gradebook& book = Book();
  // From the flag before, leaving the user's order records it again exactly
  // as the first time: the rows stand as they stood then.
  book.StudentsInUserOrder = change_.InUserOrderBefore;
  book.SetStudentsInUserOrder(change_.InUserOrderAfter);
  Reorder(change_.Order);
  document_.SetSortOrders(change_.ChecksAfter.Students, change_.ChecksAfter.Grades);
}

void SortStudentsStep::undo() {
  Gradebook& book = Book();
  // The rows are put back before PlacesBefore is written, because its item i belongs to the i-th
  // student in the order before the sort.
  Reorder(ReverseOrder(change_.Order));
  // An empty PlacesBefore leaves every record's UserOrder as the sort left it, and a row with no
  // student is skipped.
  for (size_t i = 0; i < change_.PlacesBefore.size(); ++i)
    if (Student* student = book.StudentOf(Gradebook::StudentRow(static_cast<int>(i))))
      student->UserOrder = change_.PlacesBefore[i];
  book.StudentsInUserOrder = change_.InUserOrderBefore;
  document_.SetSortOrders(change_.ChecksBefore.Students, change_.ChecksBefore.Grades);
}

void SortStudentsStep::Reorder(const std::vector<int>& order) const {
  // An identity order changes nothing and emits no signal.
  if (IsIdentityOrder(order)) return;
  Book().ReorderStudents(order);
  emit document_.studentsReordered(order);
}
