/*
 * Undo step for a paste of students the document already carried out, whose first redo only
 * announces it. Undo clears the filled IDs and pulls the added rows and averages column off the
 * end into rows_ and column_. Later redos append them back, move each into place and refill the
 * IDs.
 */
#include "paste_students_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

PasteStudentsStep::PasteStudentsStep(GradebookDocument& document, const PasteResult& result,
                                     const QString& name, QUndoCommand* parent)
    : UndoStep(document, name, parent),
      firstRow_(document.Book().LastStudentRow() - result.AddedStudents + 1),
      addedRows_(result.AddedStudents),
      averagesCol_(result.AveragesColumn),
      filledIds_(result.FilledIds) {
  // The first added row, else the first row given an ID, else -1.
  place_ = {averagesCol_, addedRows_ > 0        ? firstRow_
                          : !filledIds_.empty() ? filledIds_.front().Row
                                                : -1};
}

PasteStudentsStep::~PasteStudentsStep() = default;

void PasteStudentsStep::redo() {
  if (done_) {
    done_ = false;
    Announce();
    return;
  }
  Gradebook& book = Book();
  // The column first: the rows put back carry their own cell in it.
  if (averagesCol_ >= 0)
    book.MoveLine(Axis::Grades, book.AppendLine(Axis::Grades, std::move(column_)), averagesCol_);
  // Restored for k from 0 upward, so each row lands at firstRow_ + k just below the row restored
  // before it.
  for (int k = 0; k < addedRows_; ++k)
    book.MoveLine(Axis::Students, book.AppendLine(Axis::Students, std::move(rows_[k])),
                  firstRow_ + k);
  rows_.clear();
  // Set only after the rows are back, since a filled row may be one the paste added.
  for (const FilledId& filled : filledIds_) book.StudentOf(filled.Row)->ID = filled.Id;
  Announce();
}

void PasteStudentsStep::undo() {
  Gradebook& book = Book();
  // Before the rows go: an ID may have gone to a row this paste added.
  for (const FilledId& filled : filledIds_) book.StudentOf(filled.Row)->ID.clear();
  rows_.resize(addedRows_);
  // Taken from the highest down, so rows below keep their places and rows_[k] gets the row that
  // stood at firstRow_ + k.
  for (int k = addedRows_ - 1; k >= 0; --k) {
    book.MoveLine(Axis::Students, firstRow_ + k, book.PlaceCount(Axis::Students) - 1);
    rows_[k] = book.TakeLastLine(Axis::Students);
  }
  if (averagesCol_ >= 0) {
    book.MoveLine(Axis::Grades, averagesCol_, book.PlaceCount(Axis::Grades) - 1);
    column_ = book.TakeLastLine(Axis::Grades);
  }
  Announce();
}

void PasteStudentsStep::Announce() const {
  emit document_.tableReset();
  RefreshAllAverages();
}
