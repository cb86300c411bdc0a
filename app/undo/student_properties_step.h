#pragma once

#include <QCoreApplication>

#include "records.h"
#include "undo_step.h"

// The properties of one student (name, ID, notes) as the student dialog gave
// them back; the step keeps both sets of values.
class StudentPropertiesStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(StudentPropertiesStep)

 public:
  StudentPropertiesStep(GradebookDocument& document, int row, const Student& before,
                        const Student& after, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Apply(const Student& values);

  int row_;
  Student before_;
  Student after_;
};
