#pragma once

#include <QCoreApplication>

#include "sort_change.h"
#include "undo_step.h"

// A sort of the students. It keeps the order it applied, the user's order as
// the records kept it and the checked orders, never the rows.
class SortStudentsStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(SortStudentsStep)

 public:
  SortStudentsStep(GradebookDocument& document, SortChange change, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Reorder(const std::vector<int>& order) const;

  SortChange change_;
};
