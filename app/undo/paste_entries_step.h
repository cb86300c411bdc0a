#pragma once

#include <QCoreApplication>

#include <vector>

#include "paste_entries.h"
#include "undo_step.h"

// A block of entries pasted at once: each entry's text before and after.
// Every average is recomputed, as after any change of many entries.
class PasteEntriesStep : public UndoStep {
  Q_DECLARE_TR_FUNCTIONS(PasteEntriesStep)

 public:
  PasteEntriesStep(GradebookDocument& document, std::vector<EntryWrite> writes,
                   QUndoCommand* parent);

  void redo() override;
  void undo() override;

 private:
  void Write(const std::vector<EntryWrite>& writes);

  std::vector<EntryWrite> after_;
  std::vector<EntryWrite> before_;
};
