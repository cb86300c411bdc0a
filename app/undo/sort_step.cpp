#include "sort_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

SortStep::SortStep(GradebookDocument& document, Axis axis, SortChange change, QUndoCommand* parent)
    : UndoStep(document, axis == Axis::Students ? tr("Sort Students") : tr("Sort Grades"), parent),
      axis_(axis),
      change_(std::move(change)) {}

void SortStep::redo() {
  Gradebook& book = Book();
  // From the flag before, leaving the user's order records it again exactly
  // as the first time: the lines stand as they stood then.
  book.RestoreInUserOrderFlag(axis_, change_.InUserOrderBefore);
  book.SetInUserOrder(axis_, change_.InUserOrderAfter);
  Reorder(change_.Order);
  SetChecks(change_.ChecksAfter);
}

void SortStep::undo() {
  Gradebook& book = Book();
  Reorder(ReverseOrder(change_.Order));
  book.SetUserOrders(axis_, change_.PlacesBefore);
  book.RestoreInUserOrderFlag(axis_, change_.InUserOrderBefore);
  SetChecks(change_.ChecksBefore);
}

void SortStep::Reorder(const std::vector<int>& order) const {
  if (IsIdentityOrder(order)) return;
  Book().Reorder(axis_, order);
  EmitReordered(axis_, order);
}
