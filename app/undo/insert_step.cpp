/*
 * Undo step inserting a student or grade on either axis. Redo appends line_ at the end, names it
 * and moves it to target_ when needed. Undo moves it back to the end and takes it off, so line_
 * holds the record again for the next redo.
 */
#include "insert_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

namespace {

QString InsertText(Axis axis, const std::string& name) {
  return (axis == Axis::Students ? InsertStep::tr("New Student %1")
                                 : InsertStep::tr("New Grade %1"))
      .arg(QuotedForStep(name));
}

}  // namespace

InsertStep::InsertStep(GradebookDocument& document, Axis axis, int place, std::string name,
                       TableLine line, QUndoCommand* parent)
    : UndoStep(document, InsertText(axis, name), parent),
      axis_(axis),
      target_(place),
      name_(std::move(name)),
      line_(std::move(line)) {}

void InsertStep::redo() {
  Gradebook& book = Book();
  last_ = book.AppendLine(axis_, std::move(line_));
  book.SetNameAt(axis_, last_, name_);
  emit document_.tableReset();
  at_ = last_;
  checksBefore_ = Checks();
  // With last_ 7 and target_ 3, the line moves from 7 to 3, that axis's Sort check becomes user
  // input and at_ becomes 3.
  if (Gradebook::IsRecordPlace(target_) && target_ < last_) {
    book.MoveLine(axis_, last_, target_);
    EmitMoved(axis_, last_, target_);
    SetChecks(WithUserInput(checksBefore_, axis_));
    at_ = target_;
  }
  userOrderBefore_ = book.InUserOrder(axis_);
  book.SetInUserOrder(axis_, true);
  place_ = PlaceOn(axis_, at_);
  // Students return here, since only a new grade can change how every average is computed.
  if (axis_ == Axis::Students) {
    EmitNameChanged(axis_, at_);
    return;
  }
  // The values for all grades may have changed how every average is computed.
  RefreshAverages(book);
  emit document_.gradeChanged(at_);
  emit document_.averagesChanged(-1, -1);
}

void InsertStep::undo() {
  Gradebook& book = Book();
  // Moved to the end first because TakeLastLine removes only the last line.
  if (at_ != last_) {
    book.MoveLine(axis_, at_, last_);
    EmitMoved(axis_, at_, last_);
  }
  line_ = book.TakeLastLine(axis_);
  line_.Texts.clear();  // only the name, which the step keeps
  book.RestoreInUserOrderFlag(axis_, userOrderBefore_);
  SetChecks(checksBefore_);
  emit document_.tableReset();
  if (axis_ == Axis::Grades) RefreshAllAverages();
}
