#pragma once

#include <QCoreApplication>

#include <string>

#include "undo_step.h"

// A new student or grade put in at a place (its row or column); the lines
// from there on shift by one, and the new one makes the order the user's.
class InsertStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(InsertStep)

 public:
  // `line` carries the record (of the axis) and nothing else.
  InsertStep(GradebookDocument& document, Axis axis, int place, std::string name, TableLine line,
             QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  Axis axis_;
  int target_;  // the place asked for
  std::string name_;
  int last_ = 0;  // where the line was added before it moved into place
  int at_ = 0;    // where it stands
  TableLine line_;
  bool userOrderBefore_ = false;
  SortChecks checksBefore_;  // the orders the Sort submenus checked before
};
