/*
 * Axis-generic move of one student row or grade column: redo moves from_ to to_, makes that axis
 * the user's order and checks user input in its Sort submenu; undo moves back and restores the
 * flag and checks saved by the last redo.
 */
#include "move_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

namespace {

QString MoveText(Axis axis, const std::string& name) {
  return (axis == Axis::Students ? MoveStep::tr("Move Student %1") : MoveStep::tr("Move Grade %1"))
      .arg(QuotedForStep(name));
}

}  // namespace

MoveStep::MoveStep(GradebookDocument& document, Axis axis, int from, int to, QUndoCommand* parent)
    : UndoStep(document, MoveText(axis, document.Book().NameAt(axis, from)), parent),
      axis_(axis),
      from_(from),
      to_(to) {}

void MoveStep::redo() {
  Gradebook& book = Book();
  book.MoveLine(axis_, from_, to_);
  userOrderBefore_ = book.InUserOrder(axis_);
  book.SetInUserOrder(axis_, true);
  place_ = PlaceOn(axis_, to_);
  EmitMoved(axis_, from_, to_);
  checksBefore_ = Checks();
  SetChecks(WithUserInput(checksBefore_, axis_));
}

void MoveStep::undo() {
  Gradebook& book = Book();
  book.MoveLine(axis_, to_, from_);
  book.RestoreInUserOrderFlag(axis_, userOrderBefore_);
  place_ = PlaceOn(axis_, from_);
  EmitMoved(axis_, to_, from_);
  SetChecks(checksBefore_);
}
