/*
 * Undoable change of the book-wide grade settings; redo and undo both go through Apply and differ
 * only in which stored snapshot they write.
 */
#include "all_grades_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

AllGradesStep::AllGradesStep(GradebookDocument& document, const AllGradesValues& before,
                             const AllGradesValues& after, QUndoCommand* parent)
    : UndoStep(document, tr("Values for All Grades"), parent), before_(before), after_(after) {}

void AllGradesStep::redo() {
  Apply(after_);
}

void AllGradesStep::undo() {
  Apply(before_);
}

void AllGradesStep::Apply(const AllGradesValues& values) {
  Gradebook& book = Book();
  book.Settings.DefaultPoints = values.DefaultPoints;
  book.Settings.DefaultWeight = values.DefaultWeight;
  book.Settings.OmitZeros = values.OmitZeros;
  book.PointsAreWeights = values.PointsAreWeights;
  // Runs after all four fields are written, because any of them can change every average; -1, -1
  // is passed rather than a cell for that reason.
  RefreshAverages(book);
  emit document_.averagesChanged(-1, -1);
}
