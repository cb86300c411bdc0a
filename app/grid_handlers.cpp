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
// - TidyingSuspended: TidyGrid does nothing, the blank-name rule of selection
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

QString CellText(const TGradebook& book, int col, int row) {
  return QString::fromStdString(book.Table.Cell(col, row));
}

bool BlankCell(const TGradebook& book, int col, int row) {
  return IsBlank(book.Table.Cell(col, row));
}

}  // namespace

void TSDIAppForm::CreateGrid() {
  GradeBook = new TStringGrid1(this);
  GradeBook->setObjectName(QStringLiteral("GradeBook"));
  GradeBook->SetTable(&book_.Table);
  GradeBook->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine |
                        goRangeSelect | goRowMoving | goColMoving | goEditing | goTabs |
                        goAlwaysShowEditor);
  GradeBook->setToolTip(QString());
  setCentralWidget(GradeBook);

  GradeBook->SetOnSelectCell([this](int col, int row) { return GradeBookSelectCell(col, row); });
  GradeBook->SetOnSetEditText(
      [this](int col, int row, const QString& text) { GradeBookSetEditText(col, row, text); });
  GradeBook->SetOnKeyDown([this](QKeyEvent* event) { return GradeBookKeyDown(event); });
  GradeBook->SetOnDrawCell([this](QPainter& painter, int col, int row, const QRect& rect,
                                  TGridDrawStates) { GradeBookDrawCell(painter, col, row, rect); });
  // Entries of a curved grade are shown curved and cannot be edited.
  GradeBook->SetOnCanEditCell([this](int col, int row) { return !CurvedEntry(col, row); });
  GradeBook->SetOnDisplayText([this](int col, int row) {
    const std::string& text = book_.Table.Cell(col, row);
    if (!CurvedEntry(col, row)) return QString::fromStdString(text);
    const TGrade* grade = book_.GradeOf(col);
    return QString::fromStdString(AddCurve(text, grade->CurveAmount, book_.LetterToNumber));
  });
  connect(GradeBook, &TStringGrid1::rowMoved, this, &TSDIAppForm::GradeBookRowMoved);
  connect(GradeBook, &TStringGrid1::columnMoved, this, &TSDIAppForm::GradeBookColumnMoved);
  connect(GradeBook, &TStringGrid1::topLeftChanged, this, &TSDIAppForm::GradeBookTopLeftChanged);
  connect(GradeBook, &TStringGrid1::exited, this, &TSDIAppForm::GradeBookExit);
  GradeBook->Editor()->installEventFilter(this);
  GradeBook->installEventFilter(this);
}

bool TSDIAppForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FontChange && watched == GradeBook) wantedRowHeight_ = -1;
  // The editor would take Ctrl+A and Ctrl+V for itself; the window's commands
  // on those keys come first, as for every other key.
  if (event->type() == QEvent::ShortcutOverride && watched == GradeBook->Editor()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : findChildren<QAction*>())
      if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed)
        return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TSDIAppForm::SetEditMode(bool edit) {
  TidyingSuspended = true;
  InvalidEntryAllowed = true;
  GradeBook->HideEditor();
  book_.EditNamesMode = edit;
  if (edit) {
    GradeBook->SetOption(goRowMoving, false);
    GradeBook->SetOption(goColMoving, false);
    GradeBook->SetFixedRows(1);
    GradeBook->SetFixedCols(1);
    GradeBook->SetCurrentCell(1, 2);
  } else {
    GradeBook->SetOption(goRowMoving, true);
    GradeBook->SetOption(goColMoving, true);
    GradeBook->SetCurrentCell(2, 2);
    GradeBook->SetFixedCols(2);
    GradeBook->SetFixedRows(2);
  }
  book_.SetEditMode(edit);  // tells the window through OnModeChange
  GradeBook->ShowEditor();
  TidyingSuspended = false;
  InvalidEntryAllowed = false;
}

void TSDIAppForm::ShowEditMode() {
  const bool edit = book_.EditNamesMode;
  StatusPanel(1)->setText(edit ? QStringLiteral("Edit Names") : QStringLiteral("Move Names"));
  (edit ? EnterAddNames1 : MoveViewNames1)->setChecked(true);
}

void TSDIAppForm::ParkSelection() {
  SelectionIgnored = true;
  GradeBook->SetCurrentCellUnchecked(GradeBook->Col(), 1);
  GradeBook->SetCurrentCellUnchecked(1, 1);
  SelectionIgnored = false;
}

bool TSDIAppForm::TidyGrid() {
  if (TidyingSuspended) return true;
  TTable& table = book_.Table;
  const int col = GradeBook->Col();
  const int row = GradeBook->Row();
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
  if (changed) GradeBook->TableChanged();
  GradeBook->SetOption(goRowMoving, !edit);
  GradeBook->SetOption(goColMoving, !edit);
  return result;
}

void TSDIAppForm::ReportInvalidEntry() {
  const int col = GradeBook->Col();
  const int row = GradeBook->Row();
  ShowError(QStringLiteral("%1 entry of \"%2\" for student %3 is invalid")
                .arg(CellText(book_, col, 0), CellText(book_, col, row), CellText(book_, 1, row)),
            this);
}

bool TSDIAppForm::GradeBookSelectCell(int col, int row) {
  FitRowHeight();
  if (SelectionIgnored) return true;
  bool allowed = true;
  if (col == 1 && row == 1) {
    allowed = false;
  } else if (!TidyGrid() && !InvalidEntryAllowed) {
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
    const TGrade* grade = book_.GradeOf(col);
    GradeBook->SetOption(goEditing, !grade->Curve);
  } else {
    GradeBook->SetOption(goEditing, true);
  }
  return true;
}

void TSDIAppForm::SetColumnEditing(int column) {
  const TGrade* grade = book_.GradeOf(column);
  if (grade && grade->Curve) {
    GradeBook->HideEditor();
    GradeBook->SetOption(goEditing, false);
  } else {
    GradeBook->SetOption(goEditing, true);
    GradeBook->ShowEditor();
  }
}

void TSDIAppForm::GradeBookSetEditText(int col, int row, const QString& text) {
  if (col != GradeBook->Col() || row != GradeBook->Row()) return;
  TTable& table = book_.Table;
  const bool edit = book_.EditNamesMode;
  if (!SelectionIgnored) SetModified();
  if (col == 1 && row == table.RowCount() - 1 && !text.isEmpty() && edit) {
    table.SetRowCount(table.RowCount() + 1);
    table.SetStudent(row, std::make_unique<TStudent>());
    book_.SetStudentsInUserOrder(true);
    GradeBook->TableChanged();
  } else if (row == 1 && col == table.ColCount() - 1 && !text.isEmpty() && edit) {
    table.SetColCount(table.ColCount() + 1);
    table.SetGrade(col, book_.NewGrade());
    book_.SetGradesInUserOrder(true);
    GradeBook->TableChanged();
  }
  if (row <= 1 || col <= 1 || SelectionIgnored) return;
  RefreshAfterEdit(book_, col, row);
  InvalidateAverages(col, row);
}

void TSDIAppForm::InvalidateAverages(int col, int row) {
  GradeBook->InvalidateCell(0, row);
  GradeBook->InvalidateCell(col, 0);
  GradeBook->InvalidateCell(0, 1);
  GradeBook->InvalidateCell(1, 0);
}

bool TSDIAppForm::GradeBookKeyDown(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
  const int key = event->key();
  const int col = GradeBook->Col();
  const int row = GradeBook->Row();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (enter || (key == Qt::Key_Tab && mods == Qt::NoModifier)) {
    TidyGrid();
    // The grid may have grown: a name typed into the trailing row or column
    // makes a new trailing one.
    const int newLastCol = GradeBook->ColCount() - 1;
    const int newLastRow = GradeBook->RowCount() - 1;
    if (row == 1) {
      if (col < newLastCol) {
        GradeBook->SetCol(col + 1);
        return true;
      }
      return false;
    }
    if (row >= 2 && row < newLastRow) {
      GradeBook->SetRow(row + 1);
      return true;
    }
    return false;
  }
  if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && mods == Qt::ShiftModifier) {
    if (row == 1) {
      if (col > 2) {
        GradeBook->SetCol(col - 1);
        return true;
      }
      return false;
    }
    if (row >= 3) {
      GradeBook->SetRow(row - 1);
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

void TSDIAppForm::GradeBookDrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  FitRowHeight();
  const bool threeD = !GradeBook->Flat();
  const QPoint textAt = rect.topLeft() + QPoint(2, 2);
  auto drawText = [&](const QString& text) {
    painter.setPen(GradeBook->palette().color(QPalette::ButtonText));
    painter.drawText(QRect(textAt, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
  };
  if (col == 1 && row == 1 && book_.EditNamesMode) {
    TStringGrid1::DrawRaisedCell(painter, rect, threeD);
    drawText(QStringLiteral("Name"));
    return;
  }
  if (CurvedEntry(col, row)) {
    TStringGrid1::DrawRaisedCell(painter, rect, threeD);
    drawText(GradeBook->DisplayText(col, row));
  }
}

bool TSDIAppForm::CurvedEntry(int col, int row) const {
  // The trailing blank row holds no entries: it is drawn as usual.
  if (col < 2 || row < 2 || col > book_.LastGradeColumn() || row > book_.LastStudentRow())
    return false;
  const TGrade* grade = book_.GradeOf(col);
  return grade && grade->Curve;
}

void TSDIAppForm::GradeBookRowMoved(int, int) {
  book_.SetStudentsInUserOrder(true);
  UserInput1->setChecked(true);
}

void TSDIAppForm::GradeBookColumnMoved(int, int) {
  book_.SetGradesInUserOrder(true);
  UserInput2->setChecked(true);
}

void TSDIAppForm::GradeBookTopLeftChanged() {
  if (GradeBook->HasOption(goEditing)) {
    GradeBook->ShowEditor();
  } else {
    GradeBook->HideEditor();
  }
}

void TSDIAppForm::GradeBookExit() {
  TidyGrid();
}

void TSDIAppForm::ToggleEditModeClick() {
  if (book_.EditNamesMode && (book_.Table.RowCount() < 4 || book_.Table.ColCount() < 4)) return;
  TidyGrid();
  SetEditMode(!book_.EditNamesMode);
  TidyGrid();
  AutoSizeColumns();
  SetModified();
}

void TSDIAppForm::EnterAddNames1Click() {
  // The radio item is already checked by the click; act when the mode differs.
  if (!book_.EditNamesMode) ToggleEditModeClick();
  ShowEditMode();
}

void TSDIAppForm::MoveViewNames1Click() {
  if (book_.EditNamesMode) ToggleEditModeClick();
  ShowEditMode();
}

void TSDIAppForm::RefreshAverages() {
  ::RefreshAverages(book_);
  GradeBook->viewport()->update();
}

void TSDIAppForm::AutoSizeColumn(int column) {
  if (column == 0 && !ShowAverages->isChecked()) {
    GradeBook->SetColWidth(0, 0);
    return;
  }
  const TTable& table = book_.Table;
  const QFontMetrics metrics = GradeBook->fontMetrics();
  // Most cells of a column repeat a few short texts: measure each text once,
  // and skip texts that cannot be wider than the widest so far.
  const int widestChar = std::max(1, metrics.maxWidth());
  std::unordered_map<std::string, int> measured;
  int width = GradeBook->DefaultColWidth();
  const TGrade* grade = column >= 2 ? book_.GradeOf(column) : nullptr;
  for (int row = 0; row < table.RowCount(); ++row) {
    // Only a curved entry needs a text of its own; others are measured in place.
    std::string curved;
    const std::string* shown = &table.Cell(column, row);
    if (CurvedEntry(column, row)) {
      curved = AddCurve(*shown, grade->CurveAmount, book_.LetterToNumber);
      shown = &curved;
    }
    const std::string& text = *shown;
    if (text.empty()) continue;
    if (static_cast<int>(text.size()) * widestChar + 10 <= width) continue;
    auto [it, inserted] = measured.try_emplace(text, 0);
    if (inserted) it->second = metrics.horizontalAdvance(QString::fromStdString(text));
    width = std::max(width, it->second + 10);
  }
  GradeBook->SetColWidth(column, width);
}

void TSDIAppForm::AutoSizeColumns() {
  for (int col = 0; col < book_.Table.ColCount(); ++col) AutoSizeColumn(col);
}

int TSDIAppForm::WantedRowHeight() {
  if (wantedRowHeight_ < 0) wantedRowHeight_ = GradeBook->fontMetrics().height() + 4;
  return wantedRowHeight_;
}

void TSDIAppForm::FitRowHeight() {
  const int height = WantedRowHeight();
  if (GradeBook->DefaultRowHeight() == height) return;
  const bool editing = GradeBook->HasOption(goEditing);
  GradeBook->SetOption(goEditing, false);
  GradeBook->HideEditor();
  GradeBook->SetDefaultRowHeight(height);
  if (editing) {
    GradeBook->SetOption(goEditing, true);
    GradeBook->ShowEditor();
  }
  if (!ShowAverages->isChecked()) GradeBook->SetRowHeight(0, 0);
}
