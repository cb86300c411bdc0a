#include "sort_grades_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

SortGradesStep::SortGradesStep(GradebookDocument& document, SortChange change, QUndoCommand* parent)
    : UndoStep(document, tr("Sort Grades"), parent), change_(std::move(change)) {}

void SortGradesStep::redo() {
  Gradebook& book = Book();
  // From the flag before, leaving the user's order records it again exactly
  // as the first time: the columns stand as they stood then.
  book.GradesInUserOrder = change_.InUserOrderBefore;
  book.SetGradesInUserOrder(change_.InUserOrderAfter);
  Reorder(change_.Order);
  document_.SetSortOrders(change_.ChecksAfter.Students, change_.ChecksAfter.Grades);
}

void SortGradesStep::undo() {
  Gradebook& book = Book();
  Reorder(ReverseOrder(change_.Order));
  for (size_t i = 0; i < change_.PlacesBefore.size(); ++i)
    if (Grade* grade = book.GradeOf(Gradebook::GradeColumn(static_cast<int>(i))))
      grade->UserOrder = change_.PlacesBefore[i];
  book.GradesInUserOrder = change_.InUserOrderBefore;
  document_.SetSortOrders(change_.ChecksBefore.Students, change_.ChecksBefore.Grades);
}

void SortGradesStep::Reorder(const std::vector<int>& order) const {
  if (IsIdentityOrder(order)) return;
  Book().ReorderGrades(order);
  emit document_.gradesReordered(order);
}
