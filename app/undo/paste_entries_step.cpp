/*
 * Undo step for a pasted block of entries: the constructor reads each target's current text into
 * before_, and redo and undo pass one list to Write, which sets every entry and reports each
 * changed grade column once.
 */
#include "paste_entries_step.h"

#include <algorithm>
#include <vector>

#include "averages.h"
#include "gradebook_document.h"

PasteEntriesStep::PasteEntriesStep(GradebookDocument& document, std::vector<EntryWrite> writes,
                                   QUndoCommand* parent)
    : UndoStep(document, tr("Paste Entries"), parent), after_(std::move(writes)) {
  const Gradebook& book = Book();
  before_.reserve(after_.size());
  // Read before the paste is applied, so before_ pairs one-to-one with after_ and undo restores
  // these texts.
  for (const EntryWrite& write : after_)
    before_.push_back({write.Student, write.Grade, book.EntryText(write.Student, write.Grade)});
  if (!after_.empty())
    place_ = {Gradebook::GradeColumn(after_.front().Grade),
              Gradebook::StudentRow(after_.front().Student)};
}

void PasteEntriesStep::redo() {
  Write(after_);
}

void PasteEntriesStep::undo() {
  Write(before_);
}

void PasteEntriesStep::Write(const std::vector<EntryWrite>& writes) {
  Gradebook& book = Book();
  std::vector<int> columns;
  for (const EntryWrite& write : writes) {
    book.SetEntry(write.Student, write.Grade, write.Text);
    columns.push_back(Gradebook::GradeColumn(write.Grade));
  }
  // Sorting then unique drops repeats; writes in columns 4, 3, 4 report {3, 4}.
  std::ranges::sort(columns);
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  RefreshAverages(book);
  emit document_.entriesRewritten(columns);
}
