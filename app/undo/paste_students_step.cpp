#include "paste_students_step.h"

#include "averages.h"
#include "gradebook.h"
#include "gradebook_document.h"

PasteStudentsStep::PasteStudentsStep(GradebookDocument& document, const PasteResult& result,
                                     QUndoCommand* parent)
    : UndoStep(document, tr("Paste Students"), parent),
      firstRow_(document.Book().LastStudentRow() - result.AddedStudents + 1),
      addedRows_(result.AddedStudents),
      averagesCol_(result.AveragesColumn) {
  place_ = {averagesCol_, addedRows_ > 0 ? firstRow_ : -1};
}

PasteStudentsStep::~PasteStudentsStep() = default;

void PasteStudentsStep::redo() {
  if (done_) {
    done_ = false;
    Announce();
    return;
  }
  CellTable& table = Book().Table;
  // The column first: the rows put back carry their own cell in it.
  if (averagesCol_ >= 0) {
    const int last = table.ColCount();
    table.SetColCount(last + 1);
    for (int row = 0; row < static_cast<int>(colTexts_.size()); ++row)
      table.SetCell(last, row, std::move(colTexts_[row]));
    colTexts_.clear();
    table.SetGrade(last, std::move(grade_));
    table.MoveColumn(last, averagesCol_);
  }
  for (int k = 0; k < addedRows_; ++k) {
    KeptRow& kept = rows_[k];
    const int last = table.RowCount();
    table.SetRowCount(last + 1);
    for (int col = 0; col < static_cast<int>(kept.Texts.size()); ++col)
      table.SetCell(col, last, std::move(kept.Texts[col]));
    table.SetStudent(last, std::move(kept.Record));
    table.MoveRow(last, firstRow_ + k);
  }
  rows_.clear();
  Announce();
}

void PasteStudentsStep::undo() {
  CellTable& table = Book().Table;
  rows_.resize(addedRows_);
  for (int k = addedRows_ - 1; k >= 0; --k) {
    const int last = table.RowCount() - 1;
    table.MoveRow(firstRow_ + k, last);
    KeptRow& kept = rows_[k];
    kept.Texts.resize(table.ColCount());
    for (int col = 0; col < table.ColCount(); ++col) kept.Texts[col] = table.Cell(col, last);
    kept.Record = table.TakeStudent(last);
    table.SetRowCount(last);
  }
  if (averagesCol_ >= 0) {
    const int last = table.ColCount() - 1;
    table.MoveColumn(averagesCol_, last);
    colTexts_.resize(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) colTexts_[row] = table.Cell(last, row);
    grade_ = table.TakeGrade(last);
    table.SetColCount(last);
  }
  Announce();
}

void PasteStudentsStep::Announce() const {
  emit document_.tableReset();
  RefreshAverages(Book());
  emit document_.averagesChanged(-1, -1);
}
