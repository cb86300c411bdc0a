/*
 * Wraps each StringGrid widget as an accessible table whose children are cell interfaces, made on
 * demand by position and registered in Qt's registry. The table keeps each held cell's registry id
 * and the name last reported for it, so Announce sends NameChanged only when the shown text
 * differs. TableReset and the destructor drop held cells. Cells keep only a QPointer to the grid
 * and their position, and read text, geometry and state from the grid on every query. The
 * grid-side methods derive header rows, columns and names, keep the editor's accessible name in
 * step, and push text changes and a deferred focus event when reports are wanted.
 */
#include "string_grid_accessible.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "accessibility_reports.h"
#include "string_grid.h"

namespace {

// Only a widget whose class name is StringGrid gets an interface; any other object gets nullptr.
QAccessibleInterface* StringGridFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("StringGrid") && object && object->isWidgetType())
    return new StringGridAccessible(static_cast<StringGrid*>(object));
  return nullptr;
}

// The row goes in the high 32 bits and the column, as unsigned, in the low 32, so each
// non-negative pair gets its own key; e.g. col 3, row 2 gives 0x200000003. DropCells unpacks the
// same layout.
qint64 Key(int col, int row) {
  return (static_cast<qint64>(row) << 32) | static_cast<quint32>(col);
}

// The editor counts as the grid here because it acts as the grid's focus proxy while shown.
bool GridHasFocus(const StringGrid* grid) {
  return grid->hasFocus() || (grid->Editor() && grid->Editor()->hasFocus());
}

}  // namespace

// The function-local static runs the lambda once, so repeated calls install the factory a single
// time.
void InstallStringGridAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(StringGridFactory);
    return true;
  }();
  (void)installed;
}

// ---- The table ----

StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

// Deletes every held cell still registered. DropCells copes with Grid() returning null here.
StringGridAccessible::~StringGridAccessible() {
  DropCells(true);
}

StringGrid* StringGridAccessible::Grid() const {
  return static_cast<StringGrid*>(widget());
}

// Qt's tableInterface() reaches cellAt and the rest through this cast; other types go to the
// widget base.
void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// Fixed and header cells are children too; e.g. 4 columns by 3 rows give 12 children.
int StringGridAccessible::childCount() const {
  return Grid()->ColCount() * Grid()->RowCount();
}

// Children go row by row: with 4 columns, index 9 is row 2, column 1. Zero columns returns before
// the division.
QAccessibleInterface* StringGridAccessible::child(int index) const {
  const int cols = Grid()->ColCount();
  if (index < 0 || cols <= 0 || index >= childCount()) return nullptr;
  return cellAt(index / cols, index % cols);
}

// Only a cell of this table gets an index, the inverse of child(): row * columns + column.
int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child || child->parent() == nullptr) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (!cell || cell->table() != this) return -1;
  return cell->rowIndex() * Grid()->ColCount() + cell->columnIndex();
}

// x and y are global coordinates, so they are mapped into the viewport before the grid's hit test.
QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
  const QPoint point = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
  int col = -1;
  int row = -1;
  if (!Grid()->MouseToCell(point, col, row)) return nullptr;
  return cellAt(row, col);
}

// With the focus outside both grid and editor there is no focus child.
QAccessibleInterface* StringGridAccessible::focusChild() const {
  if (!GridHasFocus(Grid())) return nullptr;
  return cellAt(Grid()->Row(), Grid()->Col());
}

int StringGridAccessible::columnCount() const {
  return Grid()->ColCount();
}
int StringGridAccessible::rowCount() const {
  return Grid()->RowCount();
}

// Reuses the held cell while the registry still knows its id. Otherwise it makes a new cell and
// replaces the entry. The name at creation is stored as told, so the first announcement only comes
// after a later change.
QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  const qint64 key = Key(column, row);
  const auto found = cells_.constFind(key);
  if (found != cells_.constEnd()) {
    if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->id)) return cell;
  }
  auto* cell = new StringGridCellAccessible(Grid(), column, row);
  const QAccessible::Id id = QAccessible::registerAccessibleInterface(cell);
  cells_.insert(key, HeldCell{id, cell->text(QAccessible::Name)});
  return cell;
}

int StringGridAccessible::selectedCellCount() const {
  return selectedCells().size();
}

// Only the current cell is reported, and only outside the fixed rows and columns; a selected
// rectangle is not listed.
QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
  const StringGrid* grid = Grid();
  if (grid->Col() < grid->FixedCols() || grid->Row() < grid->FixedRows()) return {};
  if (QAccessibleInterface* cell = cellAt(grid->Row(), grid->Col())) return {cell};
  return {};
}

// Columns and rows are described by their headers.
QString StringGridAccessible::columnDescription(int column) const {
  // Without a header row no column has a description, even a named one.
  if (Grid()->HeaderRow() < 0 || column < 0 || column >= columnCount()) return {};
  return Grid()->ColumnHeaderName(column);
}

QString StringGridAccessible::rowDescription(int row) const {
  if (Grid()->HeaderCol() < 0 || row < 0 || row >= rowCount()) return {};
  return Grid()->RowHeaderName(row);
}

// The grid calls TableReset itself before it sends the reset.
void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

// Cells are addressed by position, so those whose position still exists stay
// alive and valid (the focused one among them); their texts may have changed.
void StringGridAccessible::TableReset() {
  // Dropping first keeps cells past the new counts out of the announcements.
  DropCells(false);
  AnnounceChangedTexts();
}

// The cost grows with the number of cells tools have asked for, not with the table's size.
void StringGridAccessible::AnnounceChangedTexts() {
  for (HeldCell& held : cells_) Announce(held);
}

// A cell no tool holds sends nothing.
void StringGridAccessible::AnnounceChangedText(int col, int row) {
  const auto found = cells_.find(Key(col, row));
  if (found != cells_.end()) Announce(*found);
}

// A cell that is gone or invalid is skipped and keeps its old told text. Otherwise, a changed name
// is stored before the event goes out.
void StringGridAccessible::Announce(HeldCell& held) {
  QAccessibleInterface* cell = QAccessible::accessibleInterface(held.id);
  if (!cell || !cell->isValid()) return;
  QString shown = cell->text(QAccessible::Name);
  if (shown == held.told) return;
  held.told = std::move(shown);
  QAccessibleEvent event(cell, QAccessible::NameChanged);
  SendAccessibilityReport(&event);
}

// With all false, it keeps cells still inside the counts and still registered. Entries past the
// last row or column, or whose id Qt already released, are erased. Only ids still registered are
// deleted.
void StringGridAccessible::DropCells(bool all) {
  const int cols = Grid() ? Grid()->ColCount() : 0;
  const int rows = Grid() ? Grid()->RowCount() : 0;
  for (auto it = cells_.begin(); it != cells_.end();) {
    const int col = static_cast<int>(static_cast<quint32>(it.key()));
    const int row = static_cast<int>(it.key() >> 32);
    if (all || col >= cols || row >= rows || !QAccessible::accessibleInterface(it->id)) {
      if (QAccessible::accessibleInterface(it->id)) QAccessible::deleteAccessibleInterface(it->id);
      it = cells_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---- A cell ----

StringGridCellAccessible::StringGridCellAccessible(StringGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

// Validity follows the grid's current counts, so a cell goes invalid when its row or column is
// removed. It stays invalid once the grid is destroyed.
bool StringGridCellAccessible::isValid() const {
  return grid_ && col_ >= 0 && row_ >= 0 && col_ < grid_->ColCount() && row_ < grid_->RowCount();
}

QWindow* StringGridCellAccessible::window() const {
  return grid_ && grid_->window() ? grid_->window()->windowHandle() : nullptr;
}

// The interface is queried again on each call, and is null once the QPointer has cleared.
QAccessibleInterface* StringGridCellAccessible::parent() const {
  return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QAccessibleInterface* StringGridCellAccessible::table() const {
  return parent();
}

// Description is the place given by the other headers (CellPlace). Text types other than Name and
// Value are empty.
QString StringGridCellAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Description) return grid_->CellPlace(col_, row_);
  if (t != QAccessible::Name && t != QAccessible::Value) return {};
  // A header named for tools is heard by that name; its value stays the text.
  if (t == QAccessible::Name && row_ == grid_->HeaderRow() && col_ != grid_->HeaderCol())
    return grid_->ColumnHeaderName(col_);
  // The corner shared by the header row and the header column falls through to its shown text.
  if (t == QAccessible::Name && col_ == grid_->HeaderCol() && row_ != grid_->HeaderRow())
    return grid_->RowHeaderName(row_);
  // While the editor is open on this cell its text is what the user sees.
  const QString shown = grid_->EditorMode() && grid_->Col() == col_ && grid_->Row() == row_
                            ? grid_->Editor()->text()
                            : grid_->DisplayText(col_, row_);
  // A cell one can move to says that it is blank: silence would sound like
  // nothing happened.
  const bool fixed = col_ < grid_->FixedCols() || row_ < grid_->FixedRows();
  // Whitespace-only counts as blank, but only for Name on body cells; Value stays the real text.
  if (t == QAccessible::Name && !fixed && shown.trimmed().isEmpty())
    return QCoreApplication::translate("StringGrid", "blank");
  return shown;
}

// Editable requires the Editing option and a cell outside the fixed rows and columns.
void StringGridCellAccessible::setText(QAccessible::Text t, const QString& text) {
  if (isValid() && t == QAccessible::Value && (state().editable))
    grid_->SetCellText(col_, row_, text);
}

// A scrolled-out cell keeps its size, placed where it would be.
QRect StringGridCellAccessible::rect() const {
  // An empty placement gives an empty rect. Otherwise the viewport position is mapped to global
  // coordinates.
  if (!isValid()) return {};
  const QRect rect = grid_->CellPlacement(col_, row_);
  if (rect.isEmpty()) return {};
  return QRect(grid_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

// Header cells are cells too: tools read headers through the cells' header
// lists, and a header role would make them report a position outside the table.
QAccessible::Role StringGridCellAccessible::role() const {
  return QAccessible::Cell;
}

// An invalid cell reports only the invalid flag.
QAccessible::State StringGridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const bool fixed = col_ < grid_->FixedCols() || row_ < grid_->FixedRows();
  const bool caption = col_ == grid_->HeaderCol() && row_ == grid_->HeaderRow();
  const bool current = col_ == grid_->Col() && row_ == grid_->Row();
  // An empty placement marks the cell invisible and offscreen; a placement with an empty visible
  // rect marks it offscreen only.
  if (grid_->CellPlacement(col_, row_).isEmpty()) {
    state.invisible = true;
    state.offscreen = true;
  } else if (grid_->CellRect(col_, row_).isEmpty()) {
    state.offscreen = true;  // scrolled out of view
  }
  // Fixed cells and the header corner are read-only, and never focusable or selected.
  if (!fixed && !caption) {
    state.focusable = true;
    state.selectable = true;
    state.selected = current;
    state.focused = current && GridHasFocus(grid_);
    const bool editable = grid_->HasOption(GridOption::Editing);
    state.editable = editable;
    state.readOnly = !editable;
  } else {
    state.readOnly = true;
  }
  return state;
}

// Any other interface type gives nullptr, so the cell offers no text or value interface.
void* StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool StringGridCellAccessible::isSelected() const {
  return state().selected;
}

QList<QAccessibleInterface*> StringGridCellAccessible::columnHeaderCells() const {
  if (!isValid()) return {};
  const int header = grid_->HeaderRow();
  QAccessibleInterface* grid = parent();
  QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
  // The header row's own cells get no column header. The header comes from the table's cellAt, so
  // it is the same held cell tools already see.
  if (!table || header < 0 || header == row_ || header >= grid_->RowCount()) return {};
  return {table->cellAt(header, col_)};
}

QList<QAccessibleInterface*> StringGridCellAccessible::rowHeaderCells() const {
  if (!isValid()) return {};
  const int header = grid_->HeaderCol();
  QAccessibleInterface* grid = parent();
  QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
  // Mirror of columnHeaderCells for the header column.
  if (!table || header < 0 || header == col_ || header >= grid_->ColCount()) return {};
  return {table->cellAt(row_, header)};
}

// ---- The grid's side ----

void StringGrid::SetHeaderRow(int row) {
  // Any negative value becomes -1, which means the header row is taken from the fixed rows.
  headerRow_ = std::max(row, -1);
  UpdateEditorName();
}

void StringGrid::SetHeaderCol(int col) {
  headerCol_ = std::max(col, -1);
  UpdateEditorName();
}

int StringGrid::HeaderRow() const {
  // With no header row set, the last fixed row serves: 2 fixed rows give row 1, none gives -1. A
  // set row at or past the row count also gives -1.
  const int row = headerRow_ >= 0 ? headerRow_ : std::min(fixedRows_, RowCount()) - 1;
  return row < RowCount() ? row : -1;
}

int StringGrid::HeaderCol() const {
  const int col = headerCol_ >= 0 ? headerCol_ : std::min(fixedCols_, ColCount()) - 1;
  return col < ColCount() ? col : -1;
}

void StringGrid::SetColumnHeaderName(int col, const QString& name) {
  columnHeaderNames_.insert(col, name);
  UpdateEditorName();
}

void StringGrid::SetRowHeaderName(int row, const QString& name) {
  rowHeaderNames_.insert(row, name);
  UpdateEditorName();
}

// An empty or unset name falls back to the header cell's shown text.
QString StringGrid::ColumnHeaderName(int col) const {
  const QString name = columnHeaderNames_.value(col);
  return name.isEmpty() ? DisplayText(col, HeaderRow()) : name;
}

QString StringGrid::RowHeaderName(int row) const {
  const QString name = rowHeaderNames_.value(row);
  return name.isEmpty() ? DisplayText(HeaderCol(), row) : name;
}

// E.g. column header "Price" and row header "Apples" give "Price, Apples". Empty names are removed
// before the join, so a missing one leaves no stray comma. A header cell gets only the other
// axis's name.
QString StringGrid::CellPlace(int col, int row) const {
  QStringList names;
  const int headerRow = HeaderRow();
  const int headerCol = HeaderCol();
  if (headerRow >= 0 && row != headerRow) names << ColumnHeaderName(col).trimmed();
  if (headerCol >= 0 && col != headerCol) names << RowHeaderName(row).trimmed();
  names.removeAll(QString());
  return names.join(QStringLiteral(", "));
}

// The editor stands on a cell: tools hear it named after the cell's place.
void StringGrid::UpdateEditorName() {
  // Returns while the editor has no cell inside the counts. The name is set only when it differs,
  // which avoids redundant changes.
  if (editorCol_ < 0 || editorRow_ < 0 || editorCol_ >= ColCount() || editorRow_ >= RowCount())
    return;
  const QString name = CellPlace(editorCol_, editorRow_);
  if (editor_->accessibleName() != name) editor_->setAccessibleName(name);
}

StringGridAccessible* StringGrid::Accessible() {
  return dynamic_cast<StringGridAccessible*>(QAccessible::queryAccessibleInterface(this));
}

// Refreshes the editor's name first, since headers may have changed with the texts.
void StringGrid::AnnounceTextChanges() {
  if (!AccessibilityReportsWanted()) return;
  UpdateEditorName();
  if (StringGridAccessible* table = Accessible()) table->AnnounceChangedTexts();
}

// Only a header change can alter the editor's name, so other cells skip that step.
void StringGrid::AnnounceTextChange(int col, int row) {
  if (!AccessibilityReportsWanted()) return;
  // A header's text names the cells of its row or column, the editor's too.
  if (row == HeaderRow() || col == HeaderCol()) UpdateEditorName();
  if (StringGridAccessible* table = Accessible()) table->AnnounceChangedText(col, row);
}

// While one send is queued, further calls return at once. The queued call reports whichever cell
// is current when it runs.
void StringGrid::NotifyAccessibleFocus() {
  if (!AccessibilityReportsWanted() || accessibleFocusPending_) return;
  accessibleFocusPending_ = true;
  QMetaObject::invokeMethod(this, &StringGrid::SendAccessibleFocus, Qt::QueuedConnection);
}

// The flag is cleared first so later moves can queue again. Focus is checked again because it may
// have left while the call waited.
void StringGrid::SendAccessibleFocus() {
  accessibleFocusPending_ = false;
  if (!AccessibilityReportsWanted() || !GridHasFocus(this)) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleInterface* cell =
      table && table->tableInterface() ? table->tableInterface()->cellAt(row_, col_) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, QAccessible::Focus);
  SendAccessibilityReport(&event);
}
