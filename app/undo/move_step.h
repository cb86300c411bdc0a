#pragma once

#include <QCoreApplication>

#include "undo_step.h"

// A user's move of a student row or grade column (a drag in Move Names
// mode); the new order becomes the user's order.
class MoveStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(MoveStep)

 public:
  MoveStep(GradebookDocument& document, Axis axis, int from, int to, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  Axis axis_;
  int from_;
  int to_;
  bool userOrderBefore_ = false;
  SortChecks checksBefore_;  // the orders the Sort submenus checked before
};
