/*
 * Records a student's properties before and after its dialog. redo and undo each copy one set onto
 * the student at row_ and write the name into column 1, the name cell.
 */
#include "student_properties_step.h"

#include "gradebook.h"
#include "gradebook_document.h"

StudentPropertiesStep::StudentPropertiesStep(GradebookDocument& document, int row,
                                             const Student& before, const Student& after,
                                             QUndoCommand* parent)
    : UndoStep(document, tr("Student Properties %1").arg(QuotedForStep(after.Name)), parent),
      row_(row) {
  CopyStudent(before_, before);
  CopyStudent(after_, after);
  place_ = {1, row};
}

void StudentPropertiesStep::redo() {
  Apply(after_);
}

void StudentPropertiesStep::undo() {
  Apply(before_);
}

void StudentPropertiesStep::Apply(const Student& values) {
  Gradebook& book = Book();
  Student* student = book.StudentOf(row_);
  // A row with no student makes the step do nothing and emit nothing.
  if (!student) return;
  CopyStudent(*student, values);
  // The cell is set apart from the record so the grid shows the new name.
  book.Table.SetCell(1, row_, values.Name);
  emit document_.cellsChanged(1, row_);
}
