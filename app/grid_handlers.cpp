// The grade grid: the two names modes, selecting, typing and committing
// cells, the keys, drawing and sizing, showing averages.
//
// Layout of the table (column, row): (0, 0) "Average"; (1, 1) "Name"; row 0
// the class averages, each grade's record on its cell; column 0 the student
// averages, each student's record on its cell; row 1 the grade names; column 1
// the student names; the rest entries. In Edit Names mode one blank row and
// one blank column trail the last student and grade, and typing a name there
// adds a student or a grade at once.
//
// Transient flags (never saved):
// - SelectionIgnored: set only inside ParkSelection; the selection rules
//   allow every move and typing does not update averages.
// - TidyingSuspended: CommitCurrentCell does nothing, the blank-name rule of selection
//   is off; set while a gradebook is built and while the mode changes.
// - InvalidEntryAllowed: an invalid entry does not block leaving a cell.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

#include <unordered_map>

#include "averages.h"
#include "entries.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"

namespace {

QString CellText(const Gradebook& book, int col, int row) {
  return QString::fromStdString(book.Table.Cell(col, row));
}

bool BlankCell(const Gradebook& book, int col, int row) {
  return IsBlank(book.Table.Cell(col, row));
}

}  // namespace

void MainWindow::CreateGrid() {
  grid_ = new StringGrid(this);
  grid_->setObjectName(QStringLiteral("Grid"));
  grid_->SetTable(&book_.Table);
  grid_->SetOptions(GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                    GridOption::HorzLine | GridOption::RangeSelect | GridOption::RowMoving |
                    GridOption::ColMoving | GridOption::Editing | GridOption::Tabs |
                    GridOption::AlwaysShowEditor);
  grid_->setToolTip(QString());
  setCentralWidget(grid_);

  grid_->SetOnSelectCell([this](int col, int row) { return CanEnterCell(col, row); });
  grid_->SetOnSetEditText(
      [this](int col, int row, const QString& text) { OnCellTextEdited(col, row, text); });
  grid_->SetOnKeyDown([this](QKeyEvent* event) { return OnGridKey(event); });
  grid_->SetOnDrawCell([this](QPainter& painter, int col, int row, const QRect& rect,
                              GridDrawStates) { PaintCellOverlay(painter, col, row, rect); });
  // Entries of a curved grade are shown curved and cannot be edited.
  grid_->SetOnCanEditCell([this](int col, int row) { return !CurvedEntry(col, row); });
  grid_->SetOnDisplayText([this](int col, int row) {
    const std::string& text = book_.Table.Cell(col, row);
    if (!CurvedEntry(col, row)) return QString::fromStdString(text);
    const Grade* grade = book_.GradeOf(col);
    return QString::fromStdString(CurvedEntryText(text, grade->CurveAmount, book_.LetterToNumber));
  });
  connect(grid_, &StringGrid::rowMoved, this, &MainWindow::OnStudentRowMoved);
  connect(grid_, &StringGrid::columnMoved, this, &MainWindow::OnGradeColumnMoved);
  connect(grid_, &StringGrid::topLeftChanged, this, &MainWindow::OnGridScrolled);
  connect(grid_, &StringGrid::exited, this, &MainWindow::OnGridFocusLost);
  grid_->Editor()->installEventFilter(this);
  grid_->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FontChange && watched == grid_) wantedRowHeight_ = -1;
  // The editor would take Ctrl+A and Ctrl+V for itself; the window's commands
  // on those keys come first, as for every other key.
  if (event->type() == QEvent::ShortcutOverride && watched == grid_->Editor()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : findChildren<QAction*>())
      if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
        return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SetNamesMode(bool edit) {
  TidyingSuspended = true;
  InvalidEntryAllowed = true;
  grid_->HideEditor();
  book_.EditNamesMode = edit;
  if (edit) {
    grid_->SetOption(GridOption::RowMoving, false);
    grid_->SetOption(GridOption::ColMoving, false);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    grid_->SetCurrentCell(1, 2);
  } else {
    grid_->SetOption(GridOption::RowMoving, true);
    grid_->SetOption(GridOption::ColMoving, true);
    grid_->SetCurrentCell(2, 2);
    grid_->SetFixedCols(2);
    grid_->SetFixedRows(2);
  }
  book_.SetNamesMode(edit);  // tells the window through OnModeChange
  grid_->ShowEditor();
  TidyingSuspended = false;
  InvalidEntryAllowed = false;
}

void MainWindow::ShowNamesMode() {
  const bool edit = book_.EditNamesMode;
  StatusPanel(1)->setText(edit ? QStringLiteral("Edit Names") : QStringLiteral("Move Names"));
  (edit ? EditNamesMode : MoveNamesMode)->setChecked(true);
}

void MainWindow::ParkSelection() {
  SelectionIgnored = true;
  grid_->SetCurrentCellUnchecked(grid_->Col(), 1);
  grid_->SetCurrentCellUnchecked(1, 1);
  SelectionIgnored = false;
}

bool MainWindow::CommitCurrentCell() {
  if (TidyingSuspended) return true;
  CellTable& table = book_.Table;
  const int col = grid_->Col();
  const int row = grid_->Row();
  const bool edit = book_.EditNamesMode;
  // An entry in the trailing blank column belongs to no grade.
  const bool result =
      !(col >= 2 && row >= 2 && !BlankCell(book_, col, row) && col == table.ColCount() - 1 && edit);
  AutoSizeColumn(col);
  bool changed = false;
  if (edit) {
    if (!BlankCell(book_, table.ColCount() - 1, 1)) {
      table.SetColCount(table.ColCount() + 1);
      changed = true;
    }
    if (AppendBlankRow(table, 1) != 0) changed = true;
  } else {
    // Only the blank trailing row and column go: a last student or grade
    // whose name was blanked stays in view with its entries and record.
    const int lastCol = table.ColCount() - 1;
    if (BlankCell(book_, lastCol, 1) && !book_.GradeOf(lastCol)) {
      table.SetColCount(lastCol);
      changed = true;
    }
    const int lastRow = table.RowCount() - 1;
    if (BlankCell(book_, 1, lastRow) && !book_.StudentOf(lastRow)) {
      table.SetRowCount(lastRow);
      changed = true;
    }
  }
  if (changed) grid_->TableChanged();
  grid_->SetOption(GridOption::RowMoving, !edit);
  grid_->SetOption(GridOption::ColMoving, !edit);
  return result;
}

void MainWindow::ReportInvalidEntry() {
  const int col = grid_->Col();
  const int row = grid_->Row();
  ShowError(QStringLiteral("%1 entry of \"%2\" for student %3 is invalid")
                .arg(CellText(book_, col, 0), CellText(book_, col, row), CellText(book_, 1, row)),
            this);
}

bool MainWindow::CanEnterCell(int col, int row) {
  FitRowHeight();
  if (SelectionIgnored) return true;
  bool allowed = true;
  if (col == 1 && row == 1) {
    allowed = false;
  } else if (!CommitCurrentCell() && !InvalidEntryAllowed) {
    allowed = false;
    ReportInvalidEntry();
  }
  if (allowed && col >= 2 && row >= 2 && !TidyingSuspended &&
      (BlankCell(book_, col, 1) || BlankCell(book_, 1, row)))
    allowed = false;
  if (!allowed) return false;

  QString hint = row == 1   ? QStringLiteral("Enter a grade name")
                 : col == 1 ? QStringLiteral("Enter a student name")
                            : QStringLiteral("Enter a grade value");
  StatusPanel(2)->setText(hint + QStringLiteral(", then press Tab or Enter"));
  if (col >= 2 && row >= 2 && book_.GradeOf(col)) {
    const Grade* grade = book_.GradeOf(col);
    grid_->SetOption(GridOption::Editing, !grade->Curve);
  } else {
    grid_->SetOption(GridOption::Editing, true);
  }
  return true;
}

void MainWindow::SetColumnEditing(int column) {
  const Grade* grade = book_.GradeOf(column);
  if (grade && grade->Curve) {
    grid_->HideEditor();
    grid_->SetOption(GridOption::Editing, false);
  } else {
    grid_->SetOption(GridOption::Editing, true);
    grid_->ShowEditor();
  }
}

void MainWindow::OnCellTextEdited(int col, int row, const QString& text) {
  if (col != grid_->Col() || row != grid_->Row()) return;
  CellTable& table = book_.Table;
  const bool edit = book_.EditNamesMode;
  if (!SelectionIgnored) SetModified();
  if (col == 1 && row == table.RowCount() - 1 && !text.isEmpty() && edit) {
    table.SetRowCount(table.RowCount() + 1);
    table.SetStudent(row, std::make_unique<Student>());
    book_.SetStudentsInUserOrder(true);
    grid_->TableChanged();
  } else if (row == 1 && col == table.ColCount() - 1 && !text.isEmpty() && edit) {
    table.SetColCount(table.ColCount() + 1);
    table.SetGrade(col, book_.NewGrade());
    book_.SetGradesInUserOrder(true);
    grid_->TableChanged();
  }
  if (row <= 1 || col <= 1 || SelectionIgnored) return;
  RefreshAfterEdit(book_, col, row);
  InvalidateAverages(col, row);
}

void MainWindow::InvalidateAverages(int col, int row) {
  grid_->InvalidateCell(0, row);
  grid_->InvalidateCell(col, 0);
  grid_->InvalidateCell(0, 1);
  grid_->InvalidateCell(1, 0);
}

bool MainWindow::OnGridKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
  const int key = event->key();
  const int col = grid_->Col();
  const int row = grid_->Row();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (enter || (key == Qt::Key_Tab && mods == Qt::NoModifier)) {
    CommitCurrentCell();
    // The grid may have grown: a name typed into the trailing row or column
    // makes a new trailing one.
    const int newLastCol = grid_->ColCount() - 1;
    const int newLastRow = grid_->RowCount() - 1;
    if (row == 1) {
      if (col < newLastCol) {
        grid_->SetCol(col + 1);
        return true;
      }
      return false;
    }
    if (row >= 2 && row < newLastRow) {
      grid_->SetRow(row + 1);
      return true;
    }
    return false;
  }
  if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && mods == Qt::ShiftModifier) {
    if (row == 1) {
      if (col > 2) {
        grid_->SetCol(col - 1);
        return true;
      }
      return false;
    }
    if (row >= 3) {
      grid_->SetRow(row - 1);
      return true;
    }
    return false;
  }
  // Digits, letters and keypad digits.
  const bool typed =
      (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
  if (typed && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) SetModified();
  return false;
}

void MainWindow::PaintCellOverlay(QPainter& painter, int col, int row, const QRect& rect) {
  FitRowHeight();
  const bool threeD = !grid_->Flat();
  const QPoint textAt = rect.topLeft() + QPoint(2, 2);
  auto drawText = [&](const QString& text) {
    painter.setPen(grid_->palette().color(QPalette::ButtonText));
    painter.drawText(QRect(textAt, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
  };
  if (col == 1 && row == 1 && book_.EditNamesMode) {
    StringGrid::DrawRaisedCell(painter, rect, threeD);
    drawText(QStringLiteral("Name"));
    return;
  }
  if (CurvedEntry(col, row)) {
    StringGrid::DrawRaisedCell(painter, rect, threeD);
    drawText(grid_->DisplayText(col, row));
  }
}

bool MainWindow::CurvedEntry(int col, int row) const {
  // The trailing blank row holds no entries: it is drawn as usual.
  if (col < 2 || row < 2 || col > book_.LastGradeColumn() || row > book_.LastStudentRow())
    return false;
  const Grade* grade = book_.GradeOf(col);
  return grade && grade->Curve;
}

void MainWindow::OnStudentRowMoved(int, int) {
  book_.SetStudentsInUserOrder(true);
  SortStudentsByUserInput->setChecked(true);
}

void MainWindow::OnGradeColumnMoved(int, int) {
  book_.SetGradesInUserOrder(true);
  SortGradesByUserInput->setChecked(true);
}

void MainWindow::OnGridScrolled() {
  if (grid_->HasOption(GridOption::Editing)) {
    grid_->ShowEditor();
  } else {
    grid_->HideEditor();
  }
}

void MainWindow::OnGridFocusLost() {
  CommitCurrentCell();
}

void MainWindow::OnToggleNamesMode() {
  if (book_.EditNamesMode && (book_.Table.RowCount() < 4 || book_.Table.ColCount() < 4)) return;
  CommitCurrentCell();
  SetNamesMode(!book_.EditNamesMode);
  CommitCurrentCell();
  AutoSizeColumns();
  SetModified();
}

void MainWindow::OnEditNamesMode() {
  // The radio item is already checked by the click; act when the mode differs.
  if (!book_.EditNamesMode) OnToggleNamesMode();
  ShowNamesMode();
}

void MainWindow::OnMoveNamesMode() {
  if (book_.EditNamesMode) OnToggleNamesMode();
  ShowNamesMode();
}

void MainWindow::RefreshAverages() {
  ::RefreshAverages(book_);
  grid_->viewport()->update();
}

void MainWindow::AutoSizeColumn(int column) {
  if (column == 0 && !ShowAverages->isChecked()) {
    grid_->SetColWidth(0, 0);
    return;
  }
  const CellTable& table = book_.Table;
  const QFontMetrics metrics = grid_->fontMetrics();
  // Most cells of a column repeat a few short texts: measure each text once,
  // and skip texts that cannot be wider than the widest so far.
  const int widestChar = std::max(1, metrics.maxWidth());
  std::unordered_map<std::string, int> measured;
  int width = grid_->DefaultColWidth();
  const Grade* grade = column >= 2 ? book_.GradeOf(column) : nullptr;
  for (int row = 0; row < table.RowCount(); ++row) {
    // Only a curved entry needs a text of its own; others are measured in place.
    std::string curved;
    const std::string* shown = &table.Cell(column, row);
    if (CurvedEntry(column, row)) {
      curved = CurvedEntryText(*shown, grade->CurveAmount, book_.LetterToNumber);
      shown = &curved;
    }
    const std::string& text = *shown;
    if (text.empty()) continue;
    if (static_cast<int>(text.size()) * widestChar + 10 <= width) continue;
    auto [it, inserted] = measured.try_emplace(text, 0);
    if (inserted) it->second = metrics.horizontalAdvance(QString::fromStdString(text));
    width = std::max(width, it->second + 10);
  }
  grid_->SetColWidth(column, width);
}

void MainWindow::AutoSizeColumns() {
  for (int col = 0; col < book_.Table.ColCount(); ++col) AutoSizeColumn(col);
}

int MainWindow::WantedRowHeight() {
  if (wantedRowHeight_ < 0) wantedRowHeight_ = grid_->fontMetrics().height() + 4;
  return wantedRowHeight_;
}

void MainWindow::FitRowHeight() {
  const int height = WantedRowHeight();
  if (grid_->DefaultRowHeight() == height) return;
  const bool editing = grid_->HasOption(GridOption::Editing);
  grid_->SetOption(GridOption::Editing, false);
  grid_->HideEditor();
  grid_->SetDefaultRowHeight(height);
  if (editing) {
    grid_->SetOption(GridOption::Editing, true);
    grid_->ShowEditor();
  }
  if (!ShowAverages->isChecked()) grid_->SetRowHeight(0, 0);
}
