#pragma once

#include <QCoreApplication>

#include <memory>

#include "records.h"
#include "sort_change.h"
#include "undo_step.h"

// A new grade put in at a column; the columns from there on shift by one.
class InsertGradeStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(InsertGradeStep)

 public:
  InsertGradeStep(GradebookDocument& document, int col, std::unique_ptr<Grade> grade,
                  QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  int col_;
  int last_ = 0;  // the column the grade was added at before it moved into place
  std::unique_ptr<Grade> grade_;
  bool userOrderBefore_ = false;
  SortChecks checksBefore_;  // the orders the Sort submenus checked before
};
