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
  CellTable& table = book.Table;
  if (!decided_) {
    decided_ = true;
    const bool edit = book.EditNamesMode && !after_.empty();
    // A record already there (never expected) is kept, not replaced.
    if (edit && col_ == 1 && row_ == table.RowCount() - 1) {
      made_ = Made::Student;
      countBefore_ = table.RowCount();
      recordMade_ = !table.StudentAt(row_);
    } else if (edit && row_ == 1 && col_ == table.ColCount() - 1) {
      made_ = Made::Grade;
      countBefore_ = table.ColCount();
      recordMade_ = !table.GradeAt(col_);
    }
    setText(StepText());
  }
  table.SetCell(col_, row_, after_);
  if (made_ == Made::Student) {
    table.SetRowCount(countBefore_ + 1);
    if (recordMade_)
      table.SetStudent(row_, student_ ? std::move(student_) : std::make_unique<Student>());
    userOrderBefore_ = book.StudentsInUserOrder;
    book.SetStudentsInUserOrder(true);
    emit document_.tableReset();
  } else if (made_ == Made::Grade) {
    table.SetColCount(countBefore_ + 1);
    if (recordMade_) table.SetGrade(col_, grade_ ? std::move(grade_) : book.NewGrade());
    userOrderBefore_ = book.GradesInUserOrder;
    book.SetGradesInUserOrder(true);
    emit document_.tableReset();
  }
  if (IsEntry()) {
    RefreshAfterEdit(book, col_, row_);
    emit document_.averagesChanged(col_, row_);
  }
  if (replayed_) emit document_.cellsChanged(col_, row_);
  replayed_ = true;
}

void EditCellStep::undo() {
  Gradebook& book = Book();
  CellTable& table = book.Table;
  table.SetCell(col_, row_, before_);
  if (made_ == Made::Student) {
    if (recordMade_) student_ = table.TakeStudent(row_);
    if (table.RowCount() == countBefore_ + 1) table.SetRowCount(countBefore_);
    book.StudentsInUserOrder = userOrderBefore_;
    emit document_.tableReset();
  } else if (made_ == Made::Grade) {
    if (recordMade_) grade_ = table.TakeGrade(col_);
    if (table.ColCount() == countBefore_ + 1) table.SetColCount(countBefore_);
    book.GradesInUserOrder = userOrderBefore_;
    emit document_.tableReset();
  }
  if (IsEntry()) {
    RefreshAfterEdit(book, col_, row_);
    emit document_.averagesChanged(col_, row_);
  }
  emit document_.cellsChanged(col_, row_);
}

bool EditCellStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const EditCellStep*>(other);
  if (next->col_ != col_ || next->row_ != row_ || next->typingSession_ != typingSession_ ||
      next->made_ != Made::Nothing)
    return false;
  after_ = next->after_;
  setText(StepText());
  // Typed and rubbed out again: nothing left to undo.
  setObsolete(made_ == Made::Nothing && after_ == before_);
  return true;
}

QString EditCellStep::StepText() const {
  switch (made_) {
    case Made::Student:
      return tr("New Student %1").arg(QuotedForStep(after_));
    case Made::Grade:
      return tr("New Grade %1").arg(QuotedForStep(after_));
    case Made::Nothing:
      break;
  }
  if (!IsEntry())
    return after_.empty() ? tr("Clear Name") : tr("Name %1").arg(QuotedForStep(after_));
  return after_.empty() ? tr("Clear Entry") : tr("Entry %1").arg(QuotedForStep(after_));
}
