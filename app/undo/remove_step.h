#pragma once

#include <QCoreApplication>

#include "undo_step.h"

// A student or grade deleted with its row or column. While done, the step
// keeps the line whole (its texts and its record, ID, notes and all) to put
// it back where it stood.
class RemoveStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(RemoveStep)

 public:
  RemoveStep(GradebookDocument& document, Axis axis, int place, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  Axis axis_;
  int at_;
  TableLine line_;
};
