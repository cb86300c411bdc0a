#include "string_grid.h"

#include <QLineEdit>
#include <QPainter>

// Placeholder bodies: the full widget follows.
struct TStringGrid1::TDrag {};

TStringGrid1::TStringGrid1(QWidget* parent) : QAbstractScrollArea(parent) {
  editor_ = new QLineEdit(viewport());
  editor_->hide();
  SyncSizes();
}
TStringGrid1::~TStringGrid1() = default;
void TStringGrid1::SetTable(TTable* table) {
  table_ = table ? table : &ownTable_;
  TableChanged();
}
void TStringGrid1::TableChanged() {
  SyncSizes();
  viewport()->update();
}
int TStringGrid1::ColCount() const {
  return T().ColCount();
}
int TStringGrid1::RowCount() const {
  return T().RowCount();
}
void TStringGrid1::SetColCount(int count) {
  T().SetColCount(count);
  TableChanged();
}
void TStringGrid1::SetRowCount(int count) {
  T().SetRowCount(count);
  TableChanged();
}
QString TStringGrid1::CellText(int col, int row) const {
  return QString::fromStdString(T().Cell(col, row));
}
void TStringGrid1::SetCellText(int col, int row, const QString& text) {
  T().SetCell(col, row, text.toStdString());
  InvalidateCell(col, row);
}
void TStringGrid1::InvalidateCell(int, int) {
  viewport()->update();
}
QString TStringGrid1::DisplayText(int col, int row) const {
  return onDisplayText_ ? onDisplayText_(col, row) : CellText(col, row);
}
void TStringGrid1::SetFixedCols(int count) {
  fixedCols_ = count;
}
void TStringGrid1::SetFixedRows(int count) {
  fixedRows_ = count;
}
void TStringGrid1::SetOptions(TGridOptions options) {
  options_ = options;
}
void TStringGrid1::SetOption(TGridOption option, bool on) {
  SetOptions(on ? (options_ | option) : (options_ & ~option));
}
bool TStringGrid1::SetCol(int col) {
  return SetCurrentCell(col, row_);
}
bool TStringGrid1::SetRow(int row) {
  return SetCurrentCell(col_, row);
}
bool TStringGrid1::SetCurrentCell(int col, int row) {
  if (onSelectCell_ && !onSelectCell_(col, row)) return false;
  SetCurrentCellUnchecked(col, row);
  return true;
}
void TStringGrid1::SetCurrentCellUnchecked(int col, int row) {
  col_ = col;
  row_ = row;
}
void TStringGrid1::SetLeftCol(int col) {
  leftCol_ = col;
}
void TStringGrid1::SetTopRow(int row) {
  topRow_ = row;
}
int TStringGrid1::VisibleColCount() const {
  return 0;
}
int TStringGrid1::VisibleRowCount() const {
  return 0;
}
void TStringGrid1::SetDefaultColWidth(int width) {
  defaultColWidth_ = width;
}
void TStringGrid1::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = height;
}
int TStringGrid1::ColWidth(int) const {
  return defaultColWidth_;
}
int TStringGrid1::RowHeight(int) const {
  return defaultRowHeight_;
}
void TStringGrid1::SetColWidth(int, int) {}
void TStringGrid1::SetRowHeight(int, int) {}
void TStringGrid1::SetFlat(bool flat) {
  flat_ = flat;
}
QRect TStringGrid1::CellRect(int, int) const {
  return {};
}
bool TStringGrid1::MouseToCell(const QPoint&, int& col, int& row) const {
  col = row = -1;
  return false;
}
void TStringGrid1::MoveRow(int from, int to) {
  T().MoveRow(from, to);
  emit rowMoved(from, to);
}
void TStringGrid1::MoveColumn(int from, int to) {
  T().MoveColumn(from, to);
  emit columnMoved(from, to);
}
void TStringGrid1::ShowEditor() {}
void TStringGrid1::HideEditor() {}
bool TStringGrid1::EditorMode() const {
  return false;
}
void TStringGrid1::DrawRaisedCell(QPainter&, const QRect&, bool) {}
void TStringGrid1::paintEvent(QPaintEvent*) {}
void TStringGrid1::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
}
void TStringGrid1::scrollContentsBy(int, int) {}
void TStringGrid1::keyPressEvent(QKeyEvent* e) {
  QAbstractScrollArea::keyPressEvent(e);
}
void TStringGrid1::mousePressEvent(QMouseEvent*) {}
void TStringGrid1::mouseMoveEvent(QMouseEvent*) {}
void TStringGrid1::mouseReleaseEvent(QMouseEvent*) {}
void TStringGrid1::mouseDoubleClickEvent(QMouseEvent*) {}
void TStringGrid1::wheelEvent(QWheelEvent* e) {
  QAbstractScrollArea::wheelEvent(e);
}
void TStringGrid1::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
}
void TStringGrid1::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
}
bool TStringGrid1::eventFilter(QObject* w, QEvent* e) {
  return QAbstractScrollArea::eventFilter(w, e);
}
bool TStringGrid1::focusNextPrevChild(bool next) {
  return QAbstractScrollArea::focusNextPrevChild(next);
}
void TStringGrid1::SyncSizes() {
  colCount_ = T().ColCount();
  rowCount_ = T().RowCount();
}
