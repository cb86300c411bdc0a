#pragma once

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

#include "records.h"
#include "undo_step.h"

// A grade deleted with its column. While done, the step keeps the record
// (points, curve, category, notes and all) and the column's texts.
class RemoveGradeStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(RemoveGradeStep)

 public:
  RemoveGradeStep(GradebookDocument& document, int col, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  int col_;
  std::vector<std::string> texts_;
  std::unique_ptr<Grade> grade_;
};
