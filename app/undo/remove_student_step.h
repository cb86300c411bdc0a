#pragma once

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

#include "records.h"
#include "undo_step.h"

// A student deleted with its row. While done, the step keeps the record (ID,
// notes and all) and the row's texts, to put them back where they were.
class RemoveStudentStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(RemoveStudentStep)

 public:
  RemoveStudentStep(GradebookDocument& document, int row, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  int row_;
  std::vector<std::string> texts_;
  std::unique_ptr<Student> student_;
};
