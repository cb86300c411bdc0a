// The grade grid's rules: the two names modes, selecting, typing and
// committing cells, the keys, drawing and sizing.
#include "grade_grid_controller.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <unordered_map>

#include "entries.h"
#include "gradebook_document.h"
#include "message_box.h"
#include "string_grid.h"

namespace {

// An entry's text up to its first line break.
std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

QString FirstLineText(const std::string& text) {
  const std::string_view line = FirstLine(text);
  return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

QString CellText(const Gradebook& book, int col, int row) {
  return QString::fromStdString(book.CellText(col, row));
}

bool BlankCell(const Gradebook& book, int col, int row) {
  return IsBlank(book.CellText(col, row));
}

}  // namespace

GradeGridController::GradeGridController(GradebookDocument& document, StringGrid& grid,
                                         QObject* parent)
    : QObject(parent), document_(document), grid_(grid) {
  grid_.SetTable(document_.GridTable());
  grid_.SetOptions(GridOption::FixedVertLine | GridOption::FixedHorzLine | GridOption::VertLine |
                   GridOption::HorzLine | GridOption::RangeSelect | GridOption::RowMoving |
                   GridOption::ColMoving | GridOption::Editing | GridOption::Tabs |
                   GridOption::AlwaysShowEditor);
  grid_.setToolTip(QString());
  // Assistive tools hear each cell with its grade and its student, in both
  // names modes: the names row and column are the headers.
  grid_.SetHeaderRow(1);
  grid_.SetHeaderCol(1);
  // The averages' headers hold numbers (the two means): tools hear what they are.
  grid_.SetColumnHeaderName(0, tr("Average"));
  grid_.SetRowHeaderName(0, tr("Class Average"));
  // The names stay in view while the grades scroll, in both names modes.
  grid_.SetFrozenCols(2);

  grid_.SetOnSelectCell([this](int col, int row) { return CanEnterCell(col, row); });
  // Typing goes to the document, which keeps the text before it as a step.
  grid_.SetHostStoresEdits(true);
  grid_.SetOnSetEditText(
      [this](int col, int row, const QString& text) { OnCellTextEdited(col, row, text); });
  grid_.SetOnKeyDown([this](QKeyEvent* event) { return OnGridKey(event); });
  connect(&grid_, &StringGrid::moveBlocked, this, &GradeGridController::OnMoveBlocked);
  grid_.SetOnDrawCell([this](QPainter& painter, int col, int row, const QRect& rect,
                             GridDrawStates) { PaintCellOverlay(painter, col, row, rect); });
  // Entries of a curved grade are shown curved and cannot be edited.
  grid_.SetOnCanEditCell([this](int col, int row) { return !CurvedEntry(col, row); });
  // An entry shows its first line: a note pasted with line breaks is cut there.
  grid_.SetOnDisplayText([this](int col, int row) {
    const Gradebook& book = document_.Book();
    if (col < 2 || row < 2) return QString::fromStdString(book.CellText(col, row));
    if (!CurvedEntry(col, row)) return FirstLineText(book.CellText(col, row));
    return FirstLineText(book.ShownEntryText(GradeGridController::StudentOfRow(row),
                                             GradeGridController::GradeOfColumn(col)));
  });
  // A user's drag is a change of the document; the grid follows its signal.
  grid_.SetOnRowDragged([this](int from, int to) { OnStudentRowMoved(from, to); });
  grid_.SetOnColumnDragged([this](int from, int to) { OnGradeColumnMoved(from, to); });
  connect(&grid_, &StringGrid::topLeftChanged, this, &GradeGridController::OnGridScrolled);
  connect(&grid_, &StringGrid::exited, this, &GradeGridController::OnGridFocusLost);
  connect(&grid_, &StringGrid::columnResized, this, &GradeGridController::OnColumnResized);
  connect(&grid_, &StringGrid::columnFitRequested, this,
          &GradeGridController::OnColumnFitRequested);
  grid_.installEventFilter(this);

  connect(&document_, &GradebookDocument::bookReplaced, this, &GradeGridController::OnBookReplaced);
  connect(&document_, &GradebookDocument::tableReset, this, &GradeGridController::OnTableReset);
  connect(&document_, &GradebookDocument::averagesChanged, this,
          &GradeGridController::OnAveragesChanged);
  connect(&document_, &GradebookDocument::cellsChanged, this, &GradeGridController::OnCellsChanged);
  connect(&document_, &GradebookDocument::entriesRewritten, this,
          &GradeGridController::OnEntriesRewritten);
  connect(&document_, &GradebookDocument::gradeChanged, this, &GradeGridController::OnGradeChanged);
  connect(&document_, &GradebookDocument::namesModeChanged, this,
          &GradeGridController::OnNamesModeChanged);
  connect(&document_, &GradebookDocument::stepReplayed, this, &GradeGridController::OnStepReplayed);
  connect(&document_, &GradebookDocument::studentMoved, &grid_, &StringGrid::FollowRowMove);
  connect(&document_, &GradebookDocument::gradeMoved, &grid_, &StringGrid::FollowColumnMove);
  // A sort: the current cell stays with its student and grade.
  connect(&document_, &GradebookDocument::studentsReordered, this,
          [this](const std::vector<int>& order) {
            grid_.FollowRowOrder(Gradebook::StudentRow(0), order);
          });
  connect(&document_, &GradebookDocument::gradesReordered, this,
          [this](const std::vector<int>& order) {
            grid_.FollowColumnOrder(Gradebook::GradeColumn(0), order);
          });
  OnBookReplaced();
}

GradeGridController::~GradeGridController() {
  grid_.SetOnSelectCell(nullptr);
  grid_.SetOnSetEditText(nullptr);
  grid_.SetHostStoresEdits(false);
  grid_.SetOnKeyDown(nullptr);
  grid_.SetOnDrawCell(nullptr);
  grid_.SetOnCanEditCell(nullptr);
  grid_.SetOnDisplayText(nullptr);
  grid_.SetOnRowDragged(nullptr);
  grid_.SetOnColumnDragged(nullptr);
  grid_.SetTable(nullptr);
}

int GradeGridController::CurrentCol() const {
  return grid_.Col();
}

int GradeGridController::CurrentRow() const {
  return grid_.Row();
}

void GradeGridController::MoveCurrentTo(int col, int row) {
  if (col != grid_.Col()) grid_.SetCol(col);
  if (row != grid_.Row()) grid_.SetRow(row);
}

QLineEdit* GradeGridController::OpenEditor() const {
  QLineEdit* editor = grid_.Editor();
  return grid_.EditorMode() && grid_.window()->focusWidget() == editor ? editor : nullptr;
}

bool GradeGridController::GoToCell(int col, int row) {
  return grid_.SetCurrentCell(col, row);
}

bool GradeGridController::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FontChange && watched == &grid_) wantedRowHeight_ = -1;
  return QObject::eventFilter(watched, event);
}

// ---- Following the document ----

void GradeGridController::OnBookReplaced() {
  // The table behind the grid was replaced whole: start from the name cell
  // and let the gradebook's mode set the grid up.
  grid_.setUpdatesEnabled(false);
  tidyingSuspended_ = true;
  invalidEntryAllowed_ = true;
  draggedWidths_.clear();
  grid_.TableChanged();
  ParkSelection();
  const Gradebook& book = document_.Book();
  ShowNamesMode(book.EditNamesMode);
  // No name is at risk: the first entry when there is one, else the first
  // name, and no editor until the teacher types or presses F2.
  if (book.StudentCount() > 0 && book.GradeCount() > 0)
    grid_.SetCurrentCell(Gradebook::GradeColumn(0), Gradebook::StudentRow(0));
  grid_.HideEditor();
  tidyingSuspended_ = false;
  invalidEntryAllowed_ = false;
  AutoSizeColumns();
  grid_.setUpdatesEnabled(true);
  grid_.viewport()->update();
  grid_.setFocus();
}

void GradeGridController::OnTableReset() {
  grid_.TableChanged();
  if (grid_.Row() >= grid_.RowCount())
    grid_.SetCurrentCellUnchecked(grid_.Col(), grid_.RowCount() - 1);
  if (grid_.Col() >= grid_.ColCount())
    grid_.SetCurrentCellUnchecked(grid_.ColCount() - 1, grid_.Row());
}

void GradeGridController::OnAveragesChanged(int col, int row) {
  if (col < 0 || row < 0) {
    AutoSizeColumns();
    grid_.TextsChanged();
    return;
  }
  // One entry: its student, its grade and both means.
  grid_.InvalidateCell(0, row);
  grid_.InvalidateCell(col, 0);
  grid_.InvalidateCell(0, 1);
  grid_.InvalidateCell(1, 0);
}

void GradeGridController::OnCellsChanged(int col, int row) {
  grid_.TableChanged();  // the editor shows the new text
  grid_.InvalidateCell(col, row);
  AutoSizeColumn(col);
}

// Fitting only the written columns and the averages keeps a pasted column of
// a large class quick: the other columns' texts did not change.
void GradeGridController::OnEntriesRewritten(const std::vector<int>& columns) {
  grid_.TableChanged();
  for (const int column : columns) AutoSizeColumn(column);
  AutoSizeColumn(0);
  grid_.TextsChanged();
}

void GradeGridController::OnGradeChanged(int col) {
  // A curve switched on or off changes whether the current column is edited.
  const Grade* grade = document_.Book().GradeOf(col);
  if (col == grid_.Col() && grade && grid_.HasOption(GridOption::Editing) == grade->Curve)
    SetColumnEditing(col);
}

void GradeGridController::OnNamesModeChanged(bool edit) {
  // Opening a file or starting anew sets the grid up as a whole afterwards.
  if (grid_.FixedRows() != (edit ? 1 : 2)) ShowNamesMode(edit);
}

// A step undone or redone: its cell becomes current and is shown, without the
// rules of leaving a cell (the step's cell may be one the rules refuse now).
// The step itself announced its changes, which sized the columns.
void GradeGridController::OnStepReplayed(int col, int row) {
  if (col < 0) col = grid_.Col();
  if (row < 0) row = grid_.Row();
  col = std::clamp(col, std::min(grid_.FixedCols(), grid_.ColCount() - 1), grid_.ColCount() - 1);
  row = std::clamp(row, std::min(grid_.FixedRows(), grid_.RowCount() - 1), grid_.RowCount() - 1);
  selectionIgnored_ = true;
  grid_.SetCurrentCellUnchecked(col, row);
  selectionIgnored_ = false;
  const Grade* grade = col >= 2 && row >= 2 ? document_.Book().GradeOf(col) : nullptr;
  grid_.SetOption(GridOption::Editing, !(grade && grade->Curve));
  grid_.ShowEditor();
}

// ---- Names modes and selection ----

void GradeGridController::ShowNamesMode(bool edit) {
  tidyingSuspended_ = true;
  invalidEntryAllowed_ = true;
  grid_.HideEditor();
  if (edit) {
    grid_.setStatusTip(tr("Edit names and grades, then press Tab or Enter"));
    grid_.SetOption(GridOption::RowMoving, false);
    grid_.SetOption(GridOption::ColMoving, false);
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(1);
    grid_.SetCurrentCell(1, 2);
  } else {
    grid_.SetOption(GridOption::RowMoving, true);
    grid_.SetOption(GridOption::ColMoving, true);
    grid_.SetCurrentCell(2, 2);
    grid_.SetFixedCols(2);
    grid_.SetFixedRows(2);
  }
  grid_.ShowEditor();
  tidyingSuspended_ = false;
  invalidEntryAllowed_ = false;
}

void GradeGridController::ParkSelection() {
  selectionIgnored_ = true;
  grid_.SetCurrentCellUnchecked(grid_.Col(), 1);
  grid_.SetCurrentCellUnchecked(1, 1);
  selectionIgnored_ = false;
}

bool GradeGridController::CommitCurrentCell() {
  document_.EndTyping();
  grid_.AcceptEdit();
  if (tidyingSuspended_) return true;
  const Gradebook& book = document_.Book();
  const CellTable& table = *grid_.Table();
  const int col = grid_.Col();
  const int row = grid_.Row();
  const bool edit = book.EditNamesMode;
  // An entry in the trailing blank column belongs to no grade.
  const bool result =
      !(col >= 2 && row >= 2 && !BlankCell(book, col, row) && col == table.ColCount() - 1 && edit);
  AutoSizeColumn(col);
  document_.TidyTrailingCells();
  grid_.SetOption(GridOption::RowMoving, !edit);
  grid_.SetOption(GridOption::ColMoving, !edit);
  return result;
}

void GradeGridController::ReportInvalidEntry() {
  const Gradebook& book = document_.Book();
  const int col = grid_.Col();
  const int row = grid_.Row();
  ShowError(
      tr("%1 entry of \"%2\" for student %3 is invalid")
          .arg(QString::fromStdString(
                   book.ClassAverageText(GradeGridController::GradeOfColumn(col))),
               CellText(book, col, row),
               QString::fromStdString(book.StudentName(GradeGridController::StudentOfRow(row)))),
      grid_.window());
}

bool GradeGridController::CanEnterCell(int col, int row) {
  FitRowHeight();
  if (selectionIgnored_) return true;
  const Gradebook& book = document_.Book();
  // A refused move says why in the hint panel and to a screen reader, which
  // would otherwise hear nothing move.
  if (col == 1 && row == 1) {
    RefuseMove(tr("The Name caption cannot be selected"));
    return false;
  }
  if (!CommitCurrentCell() && !invalidEntryAllowed_) {
    ReportInvalidEntry();
    return false;
  }
  if (col >= 2 && row >= 2 && !tidyingSuspended_) {
    if (IsBlank(book.GradeName(GradeGridController::GradeOfColumn(col)))) {
      RefuseMove(tr("This entry's grade has no name: name the grade first"));
      return false;
    }
    if (IsBlank(book.StudentName(GradeGridController::StudentOfRow(row)))) {
      RefuseMove(tr("This entry's student has no name: name the student first"));
      return false;
    }
  }

  const Grade* grade = row >= 2 ? book.GradeAt(GradeGridController::GradeOfColumn(col)) : nullptr;
  emit hintChanged(CellHint(col, row));
  if (grade) {
    grid_.SetOption(GridOption::Editing, !grade->Curve);
  } else {
    grid_.SetOption(GridOption::Editing, true);
  }
  return true;
}

void GradeGridController::RefuseMove(const QString& reason) {
  emit hintChanged(reason);
  emit moveRefused(reason);
}

// The keys cannot reach the averages (nor, in Move Names mode, the names):
// said like any other refused move.
void GradeGridController::OnMoveBlocked(int col, int row) {
  if (col < 0 || row < 0) return;  // the edge of the table
  if (col == 0 || row == 0)
    RefuseMove(tr("The averages are computed and cannot be selected"));
  else if (!document_.Book().EditNamesMode)
    RefuseMove(tr("Names are changed in Edit Names mode"));
}

QString GradeGridController::CellHint(int col, int row) const {
  const Grade* grade =
      row >= 2 ? document_.Book().GradeAt(GradeGridController::GradeOfColumn(col)) : nullptr;
  if (grade && grade->Curve)
    return tr(
        "This grade is curved: to change its entries, turn the curve off in "
        "Grade Properties");
  return (row == 1   ? tr("Enter a grade name")
          : col == 1 ? tr("Enter a student name")
                     : tr("Enter a grade value")) +
         tr(", then press Tab or Enter");
}

void GradeGridController::ShowCellHint() {
  emit hintChanged(CellHint(grid_.Col(), grid_.Row()));
}

void GradeGridController::SetColumnEditing(int column) {
  const Grade* grade = document_.Book().GradeOf(column);
  if (grade && grade->Curve) {
    grid_.HideEditor();
    grid_.SetOption(GridOption::Editing, false);
  } else {
    grid_.SetOption(GridOption::Editing, true);
    grid_.ShowEditor();
  }
}

void GradeGridController::OnCellTextEdited(int col, int row, const QString& text) {
  if (col != grid_.Col() || row != grid_.Row() || selectionIgnored_) {
    // Only the cell changes, as the grid would have written it.
    document_.StoreStrayEditorText(col, row, text.toStdString());
    return;
  }
  document_.SetCellText(col, row, text.toStdString());
}

bool GradeGridController::OnGridKey(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                           Qt::AltModifier | Qt::MetaModifier);
  const int key = event->key();
  const int col = grid_.Col();
  const int row = grid_.Row();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (keyboard_ == KeyboardScheme::DesktopStandard) return OnDesktopKey(key, mods);
  if (enter || (key == Qt::Key_Tab && mods == Qt::NoModifier)) {
    CommitCurrentCell();
    // The grid may have grown: a name typed into the trailing row or column
    // makes a new trailing one.
    const int newLastCol = grid_.ColCount() - 1;
    const int newLastRow = grid_.RowCount() - 1;
    if (row == 1) {
      if (col < newLastCol) {
        grid_.SetCol(col + 1);
        return true;
      }
      return false;
    }
    if (row >= 2 && row < newLastRow) {
      grid_.SetRow(row + 1);
      return true;
    }
    return false;
  }
  if ((key == Qt::Key_Backtab || key == Qt::Key_Tab) && mods == Qt::ShiftModifier) {
    if (row == 1) {
      if (col > 2) {
        grid_.SetCol(col - 1);
        return true;
      }
      return false;
    }
    if (row >= 3) {
      grid_.SetRow(row - 1);
      return true;
    }
    return false;
  }
  // Whatever a key changes in the cell is a step of the document's, which
  // marks the gradebook modified; a key that changes nothing marks nothing.
  return false;
}

// The desktop's conventions: Tab and Shift+Tab move right and left, Enter
// and Shift+Enter down and up; each commits the cell first. At the grid's
// edge the key does nothing more (Tab never wraps into the names).
bool GradeGridController::OnDesktopKey(int key, Qt::KeyboardModifiers mods) {
  // Ctrl+A selects the cell's text in the editor, and every entry outside
  // it, as a spreadsheet selects its cells.
  if (key == Qt::Key_A && mods == Qt::ControlModifier && !grid_.Editor()->hasFocus()) {
    SelectAllEntries();
    return true;
  }
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  if (!(enter && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) &&
      !(tab && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)))
    return false;
  const bool back = key == Qt::Key_Backtab || mods == Qt::ShiftModifier;
  CommitCurrentCell();
  const int col = grid_.Col();
  const int row = grid_.Row();
  if (tab) {
    const int to = back ? col - 1 : col + 1;
    if (to >= grid_.FixedCols() && to < grid_.ColCount()) grid_.SetCol(to);
  } else {
    const int to = back ? row - 1 : row + 1;
    if (to >= grid_.FixedRows() && to < grid_.RowCount()) grid_.SetRow(to);
  }
  return true;
}

void GradeGridController::SelectAllEntries() {
  const Gradebook& book = document_.Book();
  if (book.StudentCount() == 0 || book.GradeCount() == 0) return;
  CommitCurrentCell();
  grid_.SelectRange(Gradebook::GradeColumn(0), Gradebook::StudentRow(0), book.LastGradeColumn(),
                    book.LastStudentRow());
}

void GradeGridController::PaintCellOverlay(QPainter& painter, int col, int row, const QRect& rect) {
  const Gradebook& book = document_.Book();
  FitRowHeight();
  const bool threeD = !grid_.Flat();
  const QPoint textAt = rect.topLeft() + QPoint(2, 2);
  auto drawText = [&](const QString& text) {
    painter.setPen(grid_.palette().color(QPalette::ButtonText));
    painter.drawText(QRect(textAt, rect.bottomRight()), Qt::AlignLeft | Qt::AlignTop, text);
  };
  if (col == 1 && row == 1 && book.EditNamesMode) {
    StringGrid::DrawRaisedCell(painter, rect, threeD);
    drawText(tr("Name"));
    return;
  }
  if (CurvedEntry(col, row)) {
    StringGrid::DrawRaisedCell(painter, rect, threeD);
    drawText(grid_.DisplayText(col, row));
  }
}

bool GradeGridController::CurvedEntry(int col, int row) const {
  const Gradebook& book = document_.Book();
  // The trailing blank row holds no entries: it is drawn as usual.
  const int student = GradeGridController::StudentOfRow(row);
  if (student < 0 || student >= book.StudentCount()) return false;
  const Grade* grade = book.GradeAt(GradeGridController::GradeOfColumn(col));
  return grade && grade->Curve;
}

// Scrolling never opens an editor the teacher closed (Escape, or a gradebook
// just opened); the grid keeps an open one on its cell.
void GradeGridController::OnGridScrolled() {
  if (!grid_.HasOption(GridOption::Editing)) grid_.HideEditor();
}

// A width the teacher dragged stays while the column's fitted width is what
// it was at the drag: a text that makes the column fit differently (or the
// edge's double-click) fits it again.
void GradeGridController::AutoSizeColumn(int column) {
  if (column == 0 && !averagesShown_) {
    grid_.SetColWidth(0, 0);
    return;
  }
  const int fitted = FittedWidth(column);
  const auto dragged = draggedWidths_.find(column);
  if (dragged != draggedWidths_.end()) {
    if (dragged->second == fitted) return;
    draggedWidths_.erase(dragged);
  }
  grid_.SetColWidth(column, fitted);
}

void GradeGridController::OnColumnResized(int column) {
  draggedWidths_[column] = FittedWidth(column);
}

void GradeGridController::OnColumnFitRequested(int column) {
  draggedWidths_.erase(column);
  AutoSizeColumn(column);
}

int GradeGridController::FittedWidth(int column) {
  const Gradebook& book = document_.Book();
  const CellTable& table = *grid_.Table();
  const QFontMetrics metrics = grid_.fontMetrics();
  // Each text is measured once for the whole grid (textWidths_), and texts
  // that cannot be wider than the widest so far are not looked up at all.
  const int widestChar = std::max(1, metrics.maxWidth());
  // Typing many different texts only grows the cache so far.
  constexpr size_t kMostKeptWidths = 200000;
  if (textWidths_.size() > kMostKeptWidths || grid_.font() != textWidthsFont_) {
    textWidths_.clear();
    textWidthsFont_ = grid_.font();
  }
  const auto measure = [&](std::string_view text) {
    auto found = textWidths_.find(text);
    if (found == textWidths_.end())
      found = textWidths_
                  .emplace(std::string(text), metrics.horizontalAdvance(QString::fromUtf8(
                                                  text.data(), qsizetype(text.size()))))
                  .first;
    return found->second;
  };
  // A note widens its entry's column by so many characters at most; the
  // rest of it is cut at the column's edge.
  constexpr int kNoteCharacters = 12;
  const int noteRoom = kNoteCharacters * metrics.averageCharWidth();
  int width = grid_.DefaultColWidth();
  const Grade* grade = column >= 2 ? book.GradeOf(column) : nullptr;
  for (int row = 0; row < table.RowCount(); ++row) {
    // Only a curved entry needs a text of its own; others are measured in place.
    std::string curved;
    const std::string* shown = &table.Cell(column, row);
    if (CurvedEntry(column, row)) {
      curved = CurvedEntryText(*shown, grade->Points, grade->CurveAmount, book.LetterToNumber);
      shown = &curved;
    }
    const bool entry = column >= 2 && row >= 2;
    const std::string_view line = entry ? FirstLine(*shown) : std::string_view(*shown);
    if (line.empty()) continue;
    if (static_cast<int>(line.size()) * widestChar + 10 <= width) continue;
    int measured = measure(line);
    if (entry) measured = std::min(measured, measure(FirstWord(line)) + noteRoom);
    width = std::max(width, measured + 10);
  }
  return width;
}

void GradeGridController::AutoSizeColumns() {
  const Gradebook& book = document_.Book();
  for (int col = 0; col < book.PlaceCount(Axis::Grades); ++col) AutoSizeColumn(col);
}

int GradeGridController::WantedRowHeight() {
  if (wantedRowHeight_ < 0) wantedRowHeight_ = grid_.fontMetrics().height() + 4;
  return wantedRowHeight_;
}

void GradeGridController::FitRowHeight() {
  const int height = WantedRowHeight();
  if (grid_.DefaultRowHeight() == height) return;
  const bool editing = grid_.HasOption(GridOption::Editing);
  const bool shown = grid_.EditorMode();
  grid_.SetOption(GridOption::Editing, false);
  grid_.HideEditor();
  grid_.SetDefaultRowHeight(height);
  if (editing) grid_.SetOption(GridOption::Editing, true);
  // An editor the teacher had not opened stays closed.
  if (editing && shown) grid_.ShowEditor();
  if (!shown) grid_.HideEditor();
  if (!averagesShown_) grid_.SetRowHeight(0, 0);
}

void GradeGridController::OnToggleNamesMode() {
  const Gradebook& book = document_.Book();
  if (book.EditNamesMode &&
      (book.PlaceCount(Axis::Students) < 4 || book.PlaceCount(Axis::Grades) < 4))
    return;
  CommitCurrentCell();
  document_.SwitchNamesMode(!book.EditNamesMode);
  CommitCurrentCell();
  AutoSizeColumns();
  emit namesModeSwitched();
}

void GradeGridController::OnShowAverages(bool shown) {
  averagesShown_ = shown;
  if (shown) {
    grid_.SetRowHeight(0, grid_.DefaultRowHeight());
    AutoSizeColumn(0);
  } else {
    grid_.SetRowHeight(0, 0);
    grid_.SetColWidth(0, 0);
  }
}

void GradeGridController::OnGridFocusLost() {
  CommitCurrentCell();
}

void GradeGridController::OnStudentRowMoved(int from, int to) {
  document_.MoveStudent(from, to);
}

void GradeGridController::OnGradeColumnMoved(int from, int to) {
  document_.MoveGrade(from, to);
}
