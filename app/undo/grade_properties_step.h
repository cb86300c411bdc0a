#pragma once

#include <QCoreApplication>

#include "records.h"
#include "undo_step.h"

// The properties of one grade (name, points, weight, category, curve, date,
// notes...) as the grade dialog gave them back; the averages follow at once.
class GradePropertiesStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(GradePropertiesStep)

 public:
  GradePropertiesStep(GradebookDocument& document, int col, const Grade& before, const Grade& after,
                      QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Apply(const Grade& values);

  int col_;
  Grade before_;
  Grade after_;
};
