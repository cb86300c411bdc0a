/*
 * A group's first redo only clears applied_, since its children have already run; every later redo
 * runs them through the base class.
 */
#include "step_group.h"

StepGroup::StepGroup(GradebookDocument& document, const QString& text)
    : UndoStep(document, text, nullptr) {}

void StepGroup::redo() {
  if (applied_) {
    applied_ = false;
    return;
  }
  UndoStep::redo();
}

// An empty group, or one whose first child is no UndoStep, falls back to the group's own place_.
CellPlace StepGroup::Place() const {
  const auto* first = childCount() > 0 ? dynamic_cast<const UndoStep*>(child(0)) : nullptr;
  return first ? first->Place() : place_;
}
