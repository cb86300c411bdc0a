#pragma once

#include <QCoreApplication>

#include "gradebook.h"
#include "undo_step.h"

// The options dialog's OK: the categories, every grade's settings (names
// stay), both letter tables, letter averages, points as weights and the
// description, before and after. Every average follows; a grade whose curve
// was switched is announced.
class OptionsStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(OptionsStep)

 public:
  OptionsStep(GradebookDocument& document, GradebookOptions before, GradebookOptions after,
              QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Apply(const GradebookOptions& values);

  GradebookOptions before_;
  GradebookOptions after_;
};
