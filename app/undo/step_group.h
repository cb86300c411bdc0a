#pragma once

#include "undo_step.h"

// Several mutators that one command runs as a single step (a dialog's OK that
// changes the values for all grades and the grade itself). Each child was
// applied when it was added, so the push's first redo does nothing.
class StepGroup : public UndoStep {
 public:
  StepGroup(GradebookDocument& document, const QString& text);

  void redo() override;
  // The place of the first child.
  CellPlace Place() const override;

 private:
  bool applied_ = true;
};
