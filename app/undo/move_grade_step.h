#pragma once

#include <QCoreApplication>

#include "sort_change.h"
#include "undo_step.h"

// A user's move of a grade column (a drag in Move Names mode); the new order
// becomes the user's order.
class MoveGradeStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(MoveGradeStep)

 public:
  MoveGradeStep(GradebookDocument& document, int from, int to, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  int from_;
  int to_;
  bool userOrderBefore_ = false;
  SortChecks checksBefore_;  // the orders the Sort submenus checked before
};
