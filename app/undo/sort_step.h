#pragma once

#include <QCoreApplication>

#include "undo_step.h"

// A sort of the students or of the grades. It keeps the order it applied,
// the user's order as the records kept it and the checked orders, never the
// lines themselves.
class SortStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(SortStep)

 public:
  SortStep(GradebookDocument& document, Axis axis, SortChange change, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Reorder(const std::vector<int>& order) const;

  Axis axis_;
  SortChange change_;
};
