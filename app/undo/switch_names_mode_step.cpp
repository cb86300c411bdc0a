#include "switch_names_mode_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

SwitchNamesModeStep::SwitchNamesModeStep(GradebookDocument& document, bool editNames,
                                         QUndoCommand* parent)
    : UndoStep(document, editNames ? tr("Edit Names") : tr("Move Names"), parent),
      editNames_(editNames) {}

void SwitchNamesModeStep::redo() {
  Gradebook& book = Book();
  colsBefore_ = book.PlaceCount(Axis::Grades);
  rowsBefore_ = book.PlaceCount(Axis::Students);
  book.SetNamesMode(editNames_);  // announced through OnModeChange
  document_.TidyTrailingCells();
}

void SwitchNamesModeStep::undo() {
  Gradebook& book = Book();
  book.SetNamesMode(!editNames_);
  // The trailing row and column hold no text and no record: their count is
  // all there is to put back.
  book.SetPlaceCount(Axis::Grades, colsBefore_);
  book.SetPlaceCount(Axis::Students, rowsBefore_);
  emit document_.tableReset();
}
