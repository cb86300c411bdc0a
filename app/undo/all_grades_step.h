#pragma once

#include <QCoreApplication>

#include "grade_values.h"
#include "undo_step.h"

// The values for all grades: the defaults of new grades, omit zeros, and
// whether points are weights; every average follows.
class AllGradesStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(AllGradesStep)

 public:
  AllGradesStep(GradebookDocument& document, const AllGradesValues& before,
                const AllGradesValues& after, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Apply(const AllGradesValues& values);

  AllGradesValues before_;
  AllGradesValues after_;
};
