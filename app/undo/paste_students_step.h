#pragma once

#include <QCoreApplication>

#include <vector>

#include "paste_students.h"
#include "undo_step.h"

// A paste of students, with or without a column of their averages, made by
// the document before the step is kept: the first redo only announces it.
// Everything a paste adds stands last (before the blank row and column of
// Edit Names mode): the new rows and the averages column, which also holds
// the averages written for students already there. Undone, the step keeps
// those rows and that column to put them back, and takes back the IDs the
// paste gave to students without one.
class PasteStudentsStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(PasteStudentsStep)

 public:
  // `name` is the step's name ("Paste Students", "Import Students").
  PasteStudentsStep(GradebookDocument& document, const PasteResult& result, const QString& name,
                    QUndoCommand* parent);
  ~PasteStudentsStep() override;

  void redo() override;
  void undo() override;

 private:
  void Announce() const;

  int firstRow_;
  int addedRows_;
  int averagesCol_;
  std::vector<FilledId> filledIds_;
  bool done_ = true;  // the document made the paste before keeping the step
  std::vector<TableLine> rows_;
  TableLine column_;
};
