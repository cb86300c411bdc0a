/*
 * Undo step for one grade's dialog properties: both Grade snapshots are copied in at construction,
 * and Apply copies one onto the live grade at col_ and mirrors its name into row 1.
 */
#include "grade_properties_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

GradePropertiesStep::GradePropertiesStep(GradebookDocument& document, int col, const Grade& before,
                                         const Grade& after, QUndoCommand* parent)
    : UndoStep(document, tr("Grade Properties %1").arg(QuotedForStep(after.Name)), parent),
      col_(col) {
  CopyGrade(before_, before);
  CopyGrade(after_, after);
  place_ = {col, -1};
}

void GradePropertiesStep::redo() {
  Apply(after_);
}

void GradePropertiesStep::undo() {
  Apply(before_);
}

void GradePropertiesStep::Apply(const Grade& values) {
  Gradebook& book = Book();
  Grade* grade = book.GradeOf(col_);
  // A column without a grade record is skipped, with no signals sent.
  if (!grade) return;
  CopyGrade(*grade, values);
  book.Table.SetCell(col_, 1, grade->Name);
  RefreshAverages(book);
  emit document_.gradeChanged(col_);
  emit document_.cellsChanged(col_, 1);
  emit document_.averagesChanged(-1, -1);
}
