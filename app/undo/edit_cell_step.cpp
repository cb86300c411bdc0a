/*
 * One cell's typed text as an undo step. The first redo decides, once, whether the edit also made
 * a student or grade, and every later redo and undo replays that outcome by growing or shrinking
 * the place count and moving the record into the book or into record_. mergeWith folds later
 * keystrokes of the same typing session into this step and rebuilds its history text from after_.
 */
#include "edit_cell_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

EditCellStep::EditCellStep(GradebookDocument& document, int col, int row, std::string before,
                           std::string after, int typingSession, QUndoCommand* parent)
    : UndoStep(document, QString(), parent),
      col_(col),
      row_(row),
      before_(std::move(before)),
      after_(std::move(after)),
      typingSession_(typingSession) {
  place_ = {col, row};
}

EditCellStep::~EditCellStep() = default;

void EditCellStep::redo() {
  Gradebook& book = Book();
  // Decided only once: after the first redo the count has grown, so testing place == count - 1
  // again on a replay would give a different answer.
  if (!decided_) {
    decided_ = true;
    const bool edit = book.EditNamesMode && !after_.empty();
    // A record already there (never expected) is kept, not replaced.
    for (const Axis axis : {Axis::Students, Axis::Grades}) {
      const int place = axis == Axis::Students ? row_ : col_;
      const Gradebook::CellAddress name = Gradebook::NameCell(axis, place);
      // With 5 rows (0 to 4), a non-empty name typed in row 4's name cell matches, countBefore_ is
      // 5 and redo makes the count 6; `!made_` keeps only the first axis that matches.
      if (edit && !made_ && name.Col == col_ && name.Row == row_ &&
          place == book.PlaceCount(axis) - 1) {
        made_ = axis;
        countBefore_ = book.PlaceCount(axis);
        // If the place already has a record, recordMade_ stays false and undo leaves that record
        // where it is.
        recordMade_ = !book.HasRecordAt(axis, place);
      }
    }
    setText(StepText());
  }
  book.SetCellText(col_, row_, after_);
  if (made_) {
    const Axis axis = *made_;
    // Uses the saved count rather than the current one, so each replay after an undo restores the
    // same count.
    book.SetPlaceCount(axis, countBefore_ + 1);
    if (recordMade_) PutRecord(book, axis);
    // Saved on every redo, so undo restores the flag as it was just before this replay.
    userOrderBefore_ = book.InUserOrder(axis);
    book.SetInUserOrder(axis, true);
    emit document_.tableReset();
  }
  if (IsEntry()) {
    RefreshAfterEdit(book, col_, row_);
    emit document_.averagesChanged(col_, row_);
  }
  // Skipped on the first redo, whose text the user's typing already shows; replays must repaint
  // the cell.
  if (replayed_) emit document_.cellsChanged(col_, row_);
  replayed_ = true;
}

void EditCellStep::undo() {
  Gradebook& book = Book();
  book.SetCellText(col_, row_, before_);
  if (made_) {
    const Axis axis = *made_;
    if (recordMade_) {
      // The taken record stays owned by record_ while undone, so PutRecord puts the same one back
      // on redo.
      record_.StudentRecord = axis == Axis::Students ? book.TakeStudentOf(row_) : nullptr;
      record_.GradeRecord = axis == Axis::Grades ? book.TakeGradeOf(col_) : nullptr;
    }
    // Shrinks only if the count is still exactly one more than before, and otherwise leaves it
    // alone.
    if (book.PlaceCount(axis) == countBefore_ + 1) book.SetPlaceCount(axis, countBefore_);
    book.RestoreInUserOrderFlag(axis, userOrderBefore_);
    emit document_.tableReset();
  }
  if (IsEntry()) {
    RefreshAfterEdit(book, col_, row_);
    emit document_.averagesChanged(col_, row_);
  }
  emit document_.cellsChanged(col_, row_);
}

// Moves the kept record out, leaving record_ empty; when nothing was kept, as on the first redo, a
// fresh record is made.
void EditCellStep::PutRecord(Gradebook& book, Axis axis) {
  if (axis == Axis::Students) {
    auto student = std::move(record_.StudentRecord);
    book.SetStudentOf(row_, student ? std::move(student) : std::make_unique<Student>());
  } else {
    auto grade = std::move(record_.GradeRecord);
    book.SetGradeOf(col_, grade ? std::move(grade) : book.NewGrade());
  }
}

bool EditCellStep::mergeWith(const QUndoCommand* other) {
  // The cast holds because QUndoStack offers a merge only to commands with the same id(), here
  // kId.
  const auto* next = static_cast<const EditCellStep*>(other);
  // A following step that made a record is never absorbed, so the creation stays its own history
  // entry.
  if (next->col_ != col_ || next->row_ != row_ || next->typingSession_ != typingSession_ ||
      next->made_)
    return false;
  after_ = next->after_;
  setText(StepText());
  // Typed and rubbed out again (or the typing cancelled): nothing left to
  // undo, and a student or grade the first key made goes with it.
  if (after_ == before_) {
    // The record goes now, because QUndoStack deletes an obsolete merged step without calling its
    // undo.
    if (made_) undo();
    setObsolete(true);
  }
  return true;
}

QString EditCellStep::StepText() const {
  if (made_ == Axis::Students) return tr("New Student %1").arg(QuotedForStep(after_));
  if (made_ == Axis::Grades) return tr("New Grade %1").arg(QuotedForStep(after_));
  if (!IsEntry())
    return after_.empty() ? tr("Clear Name") : tr("Name %1").arg(QuotedForStep(after_));
  return after_.empty() ? tr("Clear Entry") : tr("Entry %1").arg(QuotedForStep(after_));
}
