/*
 * A scrollable grid widget that draws and edits the texts of a CellTable. The grid keeps its own
 * column widths and row heights, the current cell, the anchor of a range selection, and the scroll
 * position. The table owns the counts and texts. After a change to it, callers notify the grid
 * through TableChanged, TextsChanged or a Follow method, and SyncSizes then resizes the size
 * vectors and clamps the current cell, anchor and scroll bars. The scroll bar values count columns
 * and rows past the first scrolling index, and ReadScrollPosition copies them into leftCol_ and
 * topRow_. All geometry adds sizes plus one pixel for each grid line.
 */
#include "string_grid.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>

#include "accessibility_reports.h"
#include "string_grid_accessible.h"

namespace {

// A column or row of zero size is hidden together with its grid line.
int Extent(int size) {
  // For example, width 60 takes 61 pixels, and width 0 takes none.
  return size > 0 ? size + 1 : 0;
}

void MoveSize(std::vector<int>& sizes, int from, int to) {
  // Out-of-range or equal indexes leave the sizes unchanged.
  if (from < 0 || to < 0 || from >= static_cast<int>(sizes.size()) ||
      to >= static_cast<int>(sizes.size()) || from == to)
    return;
  const int size = sizes[from];
  // For example, [10, 20, 30] with from 0 and to 2 becomes [20, 30, 10].
  sizes.erase(sizes.begin() + from);
  sizes.insert(sizes.begin() + to, size);
}

// Where the current index goes when the item at `from` moves to `to`.
int FollowMove(int current, int from, int to) {
  if (current == from) return to;
  // For example, when the item at 1 moves to 4, current 3 becomes 2, because the items in between
  // shift back by one.
  if (from < current && current <= to) return current - 1;
  if (to <= current && current < from) return current + 1;
  return current;
}

// Sizes from `first` on in a new order; `order` as the table was given it.
void ReorderSizes(std::vector<int>& sizes, int first, const std::vector<int>& order) {
  // New offset k takes the size at old offset order[k]. For example, first 2 and order [1, 0] swap
  // sizes 2 and 3.
  if (first < 0 || first + order.size() > sizes.size()) return;
  std::vector<int> moved(order.size());
  for (size_t k = 0; k < order.size(); ++k) moved[k] = sizes[first + order[k]];
  std::copy(moved.begin(), moved.end(), sizes.begin() + first);
}

// Where the current index goes when the items from `first` take `order`.
int FollowOrder(int current, int first, const std::vector<int>& order) {
  if (current < first || current >= first + static_cast<int>(order.size())) return current;
  // Returns the new offset of the old one. For example, first 2, order [2, 0, 1] and current 2
  // (old offset 0) give position 1, so the result is 3.
  const auto at = std::find(order.begin(), order.end(), current - first);
  return at == order.end() ? current : first + static_cast<int>(at - order.begin());
}

}  // namespace

StringGrid::StringGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  InstallStringGridAccessibleFactory();
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  viewport()->setMouseTracking(true);  // the pointer changes over a column's edge
  // The default row height is the font's line height plus 4.
  defaultRowHeight_ = fontMetrics().height() + 4;
  // The scroll bar values count columns and rows, not pixels, so one step moves one of them.
  horizontalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setSingleStep(1);

  editor_ = new QLineEdit(viewport());
  editor_->setObjectName(QStringLiteral("gridEditor"));
  editor_->setFrame(false);
  editor_->hide();
  // Lets this grid's eventFilter see the editor's events.
  editor_->installEventFilter(this);
  connect(editor_, &QLineEdit::textEdited, this, &StringGrid::EditorEdited);
  SyncSizes();
}

StringGrid::~StringGrid() = default;

// ---- Table and counts ----

void StringGrid::SetTable(CellTable* table) {
  // A null table falls back to the grid's own ownTable_.
  table_ = table ? table : &ownTable_;
  TableChanged();
}

void StringGrid::TableChanged() {
  // Keeps the old current cell so that, after SyncSizes, a move caused only by the table shrinking
  // can still be detected.
  const int col = col_;
  const int row = row_;
  SyncSizes();
  if (editor_->isVisible()) {
    const QString text = CellText(col_, row_);
    // Reloads the editor only when the text differs, so an unchanged cell leaves the editor as it
    // is.
    if (editor_->text() != text) LoadEditorText(text);
  }
  viewport()->update();
  if (AccessibilityReportsWanted()) {
    if (StringGridAccessible* table = Accessible()) table->TableReset();
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    SendAccessibilityReport(&event);
    UpdateEditorName();
    // The table's shrinking may have moved the current cell without a move.
    if (col != col_ || row != row_) NotifyAccessibleFocus();
  }
}

void StringGrid::TextsChanged() {
  viewport()->update();
  if (editor_->isVisible()) {
    const QString text = CellText(col_, row_);
    if (editor_->text() != text) LoadEditorText(text);
  }
  AnnounceTextChanges();
}

int StringGrid::ColCount() const {
  return T().ColCount();
}
int StringGrid::RowCount() const {
  return T().RowCount();
}

void StringGrid::SetColCount(int count) {
  // A negative or unchanged count does nothing.
  if (count < 0 || count == ColCount()) return;
  T().SetColCount(count);
  TableChanged();
}

void StringGrid::SetRowCount(int count) {
  if (count < 0 || count == RowCount()) return;
  T().SetRowCount(count);
  TableChanged();
}

// Brings the sizes, the fixed counts, the current cell and the scroll position
// in line with the table's counts.
void StringGrid::SyncSizes() {
  colCount_ = T().ColCount();
  rowCount_ = T().RowCount();
  // Existing columns keep their widths, and new ones get the default width.
  colWidths_.resize(colCount_, defaultColWidth_);
  rowHeights_.resize(rowCount_, defaultRowHeight_);
  const int fc = std::min(fixedCols_, colCount_);
  const int fr = std::min(fixedRows_, rowCount_);
  // Clamps col_ to between min(fixed, last) and the last column. With no columns, the last column
  // counts as 0, so col_ becomes 0.
  col_ = std::clamp(col_, std::min(fc, std::max(colCount_ - 1, 0)), std::max(colCount_ - 1, 0));
  row_ = std::clamp(row_, std::min(fr, std::max(rowCount_ - 1, 0)), std::max(rowCount_ - 1, 0));
  // For example, with one fixed column and five columns, col_ 0 becomes 1.
  if (col_ < fc && fc < colCount_) col_ = fc;
  if (row_ < fr && fr < rowCount_) row_ = fr;
  // An anchor outside the table or inside the fixed area collapses onto the current cell.
  if (anchorCol_ < fc || anchorCol_ >= colCount_ || anchorRow_ < fr || anchorRow_ >= rowCount_) {
    anchorCol_ = col_;
    anchorRow_ = row_;
  }
  UpdateScrollBars();
  UpdateEditor();
}

// ---- Texts ----

QString StringGrid::CellText(int col, int row) const {
  return QString::fromStdString(T().Cell(col, row));
}

void StringGrid::SetCellText(int col, int row, const QString& text) {
  T().SetCell(col, row, text.toStdString());
  if (col == col_ && row == row_ && editor_->isVisible() && editor_->text() != text)
    LoadEditorText(text);
  InvalidateCell(col, row);
}

void StringGrid::InvalidateCell(int col, int row) {
  const QRect rect = CellRect(col, row);
  // The rectangle is widened by one pixel on each side so the grid lines around the cell repaint.
  // An empty rectangle, for a scrolled-out or zero-size cell, skips the repaint.
  if (!rect.isEmpty()) viewport()->update(rect.adjusted(-1, -1, 1, 1));
  AnnounceTextChange(col, row);
}

QString StringGrid::DisplayText(int col, int row) const {
  // When set, the onDisplayText_ callback supplies the shown text instead of the stored one.
  // SelectionText uses this as well.
  return onDisplayText_ ? onDisplayText_(col, row) : CellText(col, row);
}

// ---- Fixed cells and options ----

void StringGrid::SetFixedCols(int count) {
  count = std::max(count, 0);
  if (count == fixedCols_) return;
  fixedCols_ = count;
  SyncSizes();
  viewport()->update();
}

void StringGrid::SetFrozenCols(int count) {
  count = std::max(count, 0);
  if (count == frozenCols_) return;
  frozenCols_ = count;
  SyncSizes();
  viewport()->update();
}

void StringGrid::SetFixedRows(int count) {
  count = std::max(count, 0);
  if (count == fixedRows_) return;
  fixedRows_ = count;
  SyncSizes();
  viewport()->update();
}

void StringGrid::SetOptions(GridOptions options) {
  if (options == options_) return;
  options_ = options;
  // Like switching the option on, setting options shows the editor again.
  if (HasOption(GridOption::AlwaysShowEditor)) editorHidden_ = false;
  UpdateEditor();
  viewport()->update();
}

void StringGrid::SetOption(GridOption option, bool on) {
  // Sets the flag on a copy, and SetOptions then compares the copy with the current options and
  // applies it.
  SetOptions(GridOptions(options_).setFlag(option, on));
}

void StringGrid::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  viewport()->update();
}

// ---- The current cell ----

bool StringGrid::SetCol(int col) {
  return SetCurrentCell(col, row_);
}
bool StringGrid::SetRow(int row) {
  return SetCurrentCell(col_, row);
}

bool StringGrid::SetCurrentCell(int col, int row) {
  return MoveCurrent(col, row, true);
}

void StringGrid::SetCurrentCellUnchecked(int col, int row) {
  MoveCurrent(col, row, false);
}

bool StringGrid::TrySelect(int col, int row) {
  // Without a callback, every cell is accepted.
  return !onSelectCell_ || onSelectCell_(col, row);
}

// Any cell in range may be made current by the program, except fixed ones.
bool StringGrid::MoveCurrent(int col, int row, bool checked, bool extend) {
  // A cell is valid when it is inside the table and at or past the fixed columns and rows.
  auto valid = [this](int c, int r) {
    return c >= std::min(fixedCols_, ColCount()) && c < ColCount() &&
           r >= std::min(fixedRows_, RowCount()) && r < RowCount() &&
           (c >= fixedCols_ || ColCount() <= fixedCols_) &&
           (r >= fixedRows_ || RowCount() <= fixedRows_);
  };
  if (!valid(col, row)) return false;
  // As with the user's moves, the callback is asked even for the cell that is
  // current already: hosts tidy the cell they leave there.
  if (checked && !TrySelect(col, row)) return false;
  if (colCount_ != ColCount() || rowCount_ != RowCount()) SyncSizes();  // the callback may resize
  // Checked again because the callback may have shrunk the table.
  if (!valid(col, row)) return false;
  const bool changed = col != col_ || row != row_;
  const bool hadRange = HasRange();
  // Repaints the cell being left, before the move.
  InvalidateCell(col_, row_);
  col_ = col;
  row_ = row;
  // With `extend`, the anchor stays put, so Selection grows from the anchor to the new cell.
  if (!extend) {
    anchorCol_ = col_;
    anchorRow_ = row_;
  }
  // The whole viewport repaints when a range existed before the move or exists after it.
  if (hadRange || HasRange()) viewport()->update();
  if (changed) {
    editorHidden_ = false;
    editorRequested_ = false;
  }
  ScrollInView(col_, row_);
  UpdateEditor();
  if (changed && editor_->isVisible()) {
    const QuietAccessibility quiet(editor_);  // the program selects, not the user
    editor_->selectAll();
  }
  InvalidateCell(col_, row_);
  if (changed) {
    NotifyAccessibleFocus();
    // The signal fires only on a real change. Selecting the current cell again returns true
    // without it.
    emit currentCellChanged(col_, row_);
  }
  return true;
}

QRect StringGrid::Selection() const {
  // Anchor and current cell may be any opposite corners. For example, anchor (5, 2) and current
  // (3, 4) give columns 3 to 5 and rows 2 to 4.
  return QRect(QPoint(std::min(anchorCol_, col_), std::min(anchorRow_, row_)),
               QPoint(std::max(anchorCol_, col_), std::max(anchorRow_, row_)));
}

QString StringGrid::SelectionText() const {
  const QRect cells = Selection();
  QString text;
  for (int row = cells.top(); row <= cells.bottom(); ++row) {
    for (int col = cells.left(); col <= cells.right(); ++col) {
      QString shown = DisplayText(col, row);
      // Tabs and line breaks become spaces, so every row stays one line of tab-separated cells.
      shown.replace(QLatin1Char('\t'), QLatin1Char(' '));
      shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
      shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
      text += shown;
      // A tab goes between cells, and a newline follows each row's last cell, including the final
      // row's.
      text += col < cells.right() ? QLatin1Char('\t') : QLatin1Char('\n');
    }
  }
  return text;
}

// ---- Scrolling ----

int StringGrid::FixedWidth() const {
  int width = 0;
  // The min covers tables with fewer columns than fixed ones.
  for (int c = 0; c < std::min(fixedCols_, ColCount()); ++c) width += Extent(ColWidth(c));
  return width;
}

int StringGrid::FrozenWidth() const {
  int width = 0;
  for (int c = 0; c < FirstScrollingCol(); ++c) width += Extent(ColWidth(c));
  return width;
}

int StringGrid::FixedHeight() const {
  int height = 0;
  for (int r = 0; r < std::min(fixedRows_, RowCount()); ++r) height += Extent(RowHeight(r));
  return height;
}

// The largest first column that still fills the view, so the last column ends
// at the right edge when scrolled fully.
int StringGrid::MaxLeftCol() const {
  const int fixed = FirstScrollingCol();
  const int room = viewport()->width() - FrozenWidth();
  int used = 0;
  int first = ColCount();
  while (first > fixed) {
    const int extent = Extent(ColWidth(first - 1));
    // The walk runs back from the last column. The `first < ColCount()` test always admits the
    // last column, even one wider than the room.
    if (used + extent > room && first < ColCount()) break;
    used += extent;
    --first;
    // For example, with room 100 and extents of 41, two columns use 82 and a third would make 123.
    // The walk stops with first = count - 2.
    if (used >= room) break;
  }
  // The result is kept at or before the last column and at or past the first scrolling column.
  return std::max(std::min(first, ColCount() - 1), fixed);
}

int StringGrid::MaxTopRow() const {
  const int fixed = std::min(fixedRows_, RowCount());
  const int room = viewport()->height() - FixedHeight();
  int used = 0;
  int first = RowCount();
  while (first > fixed) {
    const int extent = Extent(RowHeight(first - 1));
    if (used + extent > room && first < RowCount()) break;
    used += extent;
    --first;
    if (used >= room) break;
  }
  return std::max(std::min(first, RowCount() - 1), fixed);
}

void StringGrid::UpdateScrollBars() {
  // setRange and setValue call scrollContentsBy, which skips ReadScrollPosition while this flag is
  // set. The guard also stops re-entrance.
  if (updatingScrollBars_) return;
  updatingScrollBars_ = true;
  const int fc = FirstScrollingCol();
  const int fr = std::min(fixedRows_, RowCount());
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  h->setRange(0, std::max(MaxLeftCol() - fc, 0));
  v->setRange(0, std::max(MaxTopRow() - fr, 0));
  h->setPageStep(std::max(VisibleColCount(), 1));
  v->setPageStep(std::max(VisibleRowCount(), 1));
  // QScrollBar clamps the value to the new range, and ReadScrollPosition then picks up the clamped
  // value.
  h->setValue(leftCol_ - fc);
  v->setValue(topRow_ - fr);
  updatingScrollBars_ = false;
  ReadScrollPosition();
}

void StringGrid::ReadScrollPosition() {
  const int left = FirstScrollingCol() + horizontalScrollBar()->value();
  const int top = std::min(fixedRows_, RowCount()) + verticalScrollBar()->value();
  if (left == leftCol_ && top == topRow_) return;
  leftCol_ = left;
  topRow_ = top;
  viewport()->update();
  UpdateEditor();
  // Inside a ScrollBatch, the signal is only noted, so it can be sent once later.
  if (scrollBatch_ > 0)
    topLeftPending_ = true;
  else
    emit topLeftChanged();
}

// Scrolling both ways in one step is one change of the top-left cell.
StringGrid::ScrollBatch::ScrollBatch(StringGrid* grid) : grid_(grid) {
  ++grid_->scrollBatch_;
}

StringGrid::ScrollBatch::~ScrollBatch() {
  // The last batch to end sends a single topLeftChanged for all the moves made within it.
  if (--grid_->scrollBatch_ == 0 && grid_->topLeftPending_) {
    grid_->topLeftPending_ = false;
    emit grid_->topLeftChanged();
  }
}

void StringGrid::scrollContentsBy(int, int) {
  // The pixel offsets are ignored; the position is always read back from the scroll bars.
  if (!updatingScrollBars_) ReadScrollPosition();
}

void StringGrid::SetLeftCol(int col) {
  const int fc = FirstScrollingCol();
  // A column before the first scrolling one is clamped to it.
  horizontalScrollBar()->setValue(std::max(col, fc) - fc);
}

void StringGrid::SetTopRow(int row) {
  const int fr = std::min(fixedRows_, RowCount());
  verticalScrollBar()->setValue(std::max(row, fr) - fr);
}

int StringGrid::VisibleColCount() const {
  const int room = viewport()->width() - FrozenWidth();
  int used = 0;
  int count = 0;
  for (int c = leftCol_; c < ColCount(); ++c) {
    used += Extent(ColWidth(c));
    // A cell that is only partly shown is not counted.
    if (used > room) break;
    ++count;
  }
  return count;
}

int StringGrid::VisibleRowCount() const {
  const int room = viewport()->height() - FixedHeight();
  int used = 0;
  int count = 0;
  for (int r = topRow_; r < RowCount(); ++r) {
    used += Extent(RowHeight(r));
    if (used > room) break;
    ++count;
  }
  return count;
}

// Scrolls the least needed to show the cell in full (or from its start when it
// is wider than the view).
void StringGrid::ScrollInView(int col, int row) {
  // The batch makes a horizontal and a vertical scroll send topLeftChanged only once.
  const ScrollBatch batch(this);
  if (col >= FirstScrollingCol() && col < ColCount()) {
    if (col < leftCol_) {
      SetLeftCol(col);
    } else {
      const int room = viewport()->width() - FrozenWidth();
      int first = col;
      int used = Extent(ColWidth(col));
      // Adds columns to the left while they still fit. For example, with room 100, extents of 41,
      // col 10 and leftCol_ 5, it stops at 9. A column wider than the room stays first.
      while (first > leftCol_ && used + Extent(ColWidth(first - 1)) <= room) {
        used += Extent(ColWidth(first - 1));
        --first;
      }
      if (first > leftCol_) SetLeftCol(first);
    }
  }
  if (row >= fixedRows_ && row < RowCount()) {
    if (row < topRow_) {
      SetTopRow(row);
    } else {
      const int room = viewport()->height() - FixedHeight();
      int first = row;
      int used = Extent(RowHeight(row));
      while (first > topRow_ && used + Extent(RowHeight(first - 1)) <= room) {
        used += Extent(RowHeight(first - 1));
        --first;
      }
      if (first > topRow_) SetTopRow(first);
    }
  }
}

void StringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
  UpdateEditor();
}

// ---- Sizes ----

void StringGrid::SetDefaultColWidth(int width) {
  width = std::max(width, 0);
  defaultColWidth_ = width;
  // Resets every existing column, not just new ones.
  std::fill(colWidths_.begin(), colWidths_.end(), width);
  SizesChanged();
}

void StringGrid::SetDefaultRowHeight(int height) {
  height = std::max(height, 0);
  defaultRowHeight_ = height;
  std::fill(rowHeights_.begin(), rowHeights_.end(), height);
  SizesChanged();
}

int StringGrid::ColWidth(int col) const {
  // An index outside the vector gives the default width.
  return col >= 0 && col < static_cast<int>(colWidths_.size()) ? colWidths_[col] : defaultColWidth_;
}

int StringGrid::RowHeight(int row) const {
  return row >= 0 && row < static_cast<int>(rowHeights_.size()) ? rowHeights_[row]
                                                                : defaultRowHeight_;
}

void StringGrid::SetColWidth(int col, int width) {
  // Syncing first makes the vector cover columns the table has gained since the last sync.
  if (colCount_ != ColCount()) SyncSizes();
  if (col < 0 || col >= static_cast<int>(colWidths_.size())) return;
  width = std::max(width, 0);
  if (colWidths_[col] == width) return;
  colWidths_[col] = width;
  SizesChanged();
}

void StringGrid::SetRowHeight(int row, int height) {
  if (rowCount_ != RowCount()) SyncSizes();
  if (row < 0 || row >= static_cast<int>(rowHeights_.size())) return;
  height = std::max(height, 0);
  if (rowHeights_[row] == height) return;
  rowHeights_[row] = height;
  SizesChanged();
}

void StringGrid::SizesChanged() {
  UpdateScrollBars();
  UpdateEditor();
  viewport()->update();
}

// ---- Geometry ----

int StringGrid::ColumnX(int col) const {
  // Returns -1 when the column is out of range, scrolled out before leftCol_, or starts at or past
  // the viewport's right edge.
  if (col < 0 || col >= ColCount()) return -1;
  const int fixed = FirstScrollingCol();
  int x = 0;
  if (col < fixed) {
    // Columns before the first scrolling one start at x = 0 and sit there whatever the scroll
    // position.
    for (int c = 0; c < col; ++c) x += Extent(ColWidth(c));
    return x;
  }
  if (col < leftCol_) return -1;
  x = FrozenWidth();
  const int limit = viewport()->width();
  for (int c = leftCol_; c < col; ++c) {
    x += Extent(ColWidth(c));
    if (x >= limit) return -1;
  }
  return x < limit ? x : -1;
}

int StringGrid::RowY(int row) const {
  if (row < 0 || row >= RowCount()) return -1;
  const int fixed = std::min(fixedRows_, RowCount());
  int y = 0;
  if (row < fixed) {
    for (int r = 0; r < row; ++r) y += Extent(RowHeight(r));
    return y;
  }
  if (row < topRow_) return -1;
  y = FixedHeight();
  const int limit = viewport()->height();
  for (int r = topRow_; r < row; ++r) {
    y += Extent(RowHeight(r));
    if (y >= limit) return -1;
  }
  return y < limit ? y : -1;
}

QRect StringGrid::CellRect(int col, int row) const {
  const int x = ColumnX(col);
  const int y = RowY(row);
  // Hidden cells, whether scrolled out or of zero size, give an empty rectangle.
  if (x < 0 || y < 0 || ColWidth(col) <= 0 || RowHeight(row) <= 0) return {};
  return QRect(x, y, ColWidth(col), RowHeight(row));
}

// Scrolled-out cells lie before the fixed area or past the viewport's edge.
QRect StringGrid::CellPlacement(int col, int row) const {
  if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
  if (ColWidth(col) <= 0 || RowHeight(row) <= 0) return {};
  auto start = [this](int index, int fixed, int first, int fixedExtent, auto extent) {
    int pos = 0;
    if (index < fixed) {
      for (int i = 0; i < index; ++i) pos += extent(i);
      return pos;
    }
    pos = fixedExtent;
    for (int i = first; i < index; ++i) pos += extent(i);
    // A cell before `first` gets a position before fixedExtent. For example, fixedExtent 50, first
    // 5, index 3 and extents of 41 give 50 - 82 = -32.
    for (int i = index; i < first; ++i) pos -= extent(i);
    return pos;
  };
  const int x = start(col, FirstScrollingCol(), leftCol_, FrozenWidth(),
                      [this](int c) { return Extent(ColWidth(c)); });
  const int y = start(row, std::min(fixedRows_, RowCount()), topRow_, FixedHeight(),
                      [this](int r) { return Extent(RowHeight(r)); });
  return QRect(x, y, ColWidth(col), RowHeight(row));
}

std::vector<StringGrid::Span> StringGrid::VisibleCols() const {
  std::vector<Span> spans;
  const int fixed = FirstScrollingCol();
  const int limit = viewport()->width();
  int x = 0;
  for (int c = 0; c < fixed && x < limit; ++c) {
    spans.push_back({c, x, ColWidth(c)});
    x += Extent(ColWidth(c));
  }
  // Scrolling columns follow the non-scrolling ones. The last span may extend past the edge of the
  // viewport.
  for (int c = std::max(leftCol_, fixed); c < ColCount() && x < limit; ++c) {
    spans.push_back({c, x, ColWidth(c)});
    x += Extent(ColWidth(c));
  }
  return spans;
}

std::vector<StringGrid::Span> StringGrid::VisibleRows() const {
  std::vector<Span> spans;
  const int fixed = std::min(fixedRows_, RowCount());
  const int limit = viewport()->height();
  int y = 0;
  for (int r = 0; r < fixed && y < limit; ++r) {
    spans.push_back({r, y, RowHeight(r)});
    y += Extent(RowHeight(r));
  }
  for (int r = std::max(topRow_, fixed); r < RowCount() && y < limit; ++r) {
    spans.push_back({r, y, RowHeight(r)});
    y += Extent(RowHeight(r));
  }
  return spans;
}

bool StringGrid::MouseToCell(const QPoint& point, int& col, int& row) const {
  col = row = -1;
  for (const Span& span : VisibleCols())
    if (span.size > 0 && point.x() >= span.start && point.x() <= span.start + span.size) {
      col = span.index;
      break;
    }
  for (const Span& span : VisibleRows())
    if (span.size > 0 && point.y() >= span.start && point.y() <= span.start + span.size) {
      row = span.index;
      break;
    }
  // The point must hit both a column and a row; otherwise both come back as -1.
  if (col < 0 || row < 0) {
    col = row = -1;
    return false;
  }
  return true;
}

// ---- Moving rows and columns ----

void StringGrid::MoveRow(int from, int to) {
  if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount() || from == to) return;
  T().MoveRow(from, to);
  FollowRowMove(from, to);
  emit rowMoved(from, to);
}

// Does not touch the table. It brings the sizes, the current cell and the editor's cell in line
// with a move already made there, as MoveRow does after moving the table.
void StringGrid::FollowRowMove(int from, int to) {
  if (from < 0 || to < 0 || from >= RowCount() || to >= RowCount() || from == to) return;
  // Syncs first so rowHeights_ covers every row before the move.
  if (rowCount_ != RowCount()) SyncSizes();
  MoveSize(rowHeights_, from, to);
  row_ = FollowMove(row_, from, to);
  editorRow_ = FollowMove(editorRow_, from, to);
  // Any range selection collapses onto the current cell.
  anchorCol_ = col_;
  anchorRow_ = row_;
  TableChanged();
}

void StringGrid::MoveColumn(int from, int to) {
  if (from < 0 || to < 0 || from >= ColCount() || to >= ColCount() || from == to) return;
  T().MoveColumn(from, to);
  FollowColumnMove(from, to);
  emit columnMoved(from, to);
}

void StringGrid::FollowColumnMove(int from, int to) {
  if (from < 0 || to < 0 || from >= ColCount() || to >= ColCount() || from == to) return;
  if (colCount_ != ColCount()) SyncSizes();
  MoveSize(colWidths_, from, to);
  col_ = FollowMove(col_, from, to);
  editorCol_ = FollowMove(editorCol_, from, to);
  anchorCol_ = col_;
  anchorRow_ = row_;
  TableChanged();
}

// The table's rows from `first` are expected to already be in `order`. Only the grid's own sizes
// and positions follow here.
void StringGrid::FollowRowOrder(int first, const std::vector<int>& order) {
  if (rowCount_ != RowCount()) SyncSizes();
  ReorderSizes(rowHeights_, first, order);
  row_ = FollowOrder(row_, first, order);
  editorRow_ = FollowOrder(editorRow_, first, order);
  anchorCol_ = col_;
  anchorRow_ = row_;
  TableChanged();
}

// The column counterpart of FollowRowOrder: widths, current column and the editor's column follow
// the new order, and any range collapses.
void StringGrid::FollowColumnOrder(int first, const std::vector<int>& order) {
  if (colCount_ != ColCount()) SyncSizes();
  ReorderSizes(colWidths_, first, order);
  col_ = FollowOrder(col_, first, order);
  editorCol_ = FollowOrder(editorCol_, first, order);
  anchorCol_ = col_;
  anchorRow_ = row_;
  TableChanged();
}
