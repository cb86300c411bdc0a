#pragma once

#include <QCoreApplication>

#include "undo_step.h"

// A switch between Edit Names and Move Names mode, with the trailing blank
// row and column that Edit Names mode adds and Move Names mode takes away.
class SwitchNamesModeStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(SwitchNamesModeStep)

 public:
  SwitchNamesModeStep(GradebookDocument& document, bool editNames, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  bool editNames_;
  int colsBefore_ = 0;
  int rowsBefore_ = 0;
};
