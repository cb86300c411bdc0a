#pragma once

#include <QCoreApplication>

#include "gradebook.h"
#include "score_import.h"
#include "undo_step.h"

// Scores read from a file into one grade, made by the document before the
// step is kept (the first redo only announces it): the cells written, with
// what they held before, and the grade made for them at the end, if one was.
// Undone, the step keeps that grade's column to put it back.
class ImportScoresStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(ImportScoresStep)

 public:
  ImportScoresStep(GradebookDocument& document, ScoreImportResult result, QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Announce() const;

  ScoreImportResult result_;
  bool done_ = true;  // the document made the import before keeping the step
  TableLine column_;
};
