#pragma once

#include <QCoreApplication>

#include <memory>

#include "records.h"
#include "sort_change.h"
#include "undo_step.h"

// A new student put in at a row; the rows from there down shift by one.
class InsertStudentStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(InsertStudentStep)

 public:
  InsertStudentStep(GradebookDocument& document, int row, const Student& values,
                    QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  int row_;
  int last_ = 0;  // the row the student was added at before it moved into place
  std::unique_ptr<Student> student_;
  bool userOrderBefore_ = false;
  SortChecks checksBefore_;  // the orders the Sort submenus checked before
};
