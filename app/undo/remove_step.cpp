#include "remove_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

namespace {

QString RemoveText(Axis axis, const std::string& name) {
  return (axis == Axis::Students ? RemoveStep::tr("Delete Student %1")
                                 : RemoveStep::tr("Delete Grade %1"))
      .arg(QuotedForStep(name));
}

}  // namespace

RemoveStep::RemoveStep(GradebookDocument& document, Axis axis, int place, QUndoCommand* parent)
    : UndoStep(document, RemoveText(axis, document.Book().NameAt(axis, place)), parent),
      axis_(axis),
      at_(place) {
  place_ = PlaceOn(axis, place);
}

void RemoveStep::redo() {
  Gradebook& book = Book();
  // Moved out of the way on the table itself: a deletion is no user's move.
  book.MoveLine(axis_, at_, book.PlaceCount(axis_) - 1);
  line_ = book.TakeLastLine(axis_);
  emit document_.tableReset();
  // The averages stop counting it at once: every average across it and the
  // mean of its kind included it.
  RefreshAllAverages();
}

void RemoveStep::undo() {
  Gradebook& book = Book();
  book.MoveLine(axis_, book.AppendLine(axis_, std::move(line_)), at_);
  line_ = TableLine();
  emit document_.tableReset();
  RefreshAverages(book);
  if (axis_ == Axis::Grades) emit document_.gradeChanged(at_);
  emit document_.averagesChanged(-1, -1);
}
