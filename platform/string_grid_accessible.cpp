#include "string_grid_accessible.h"

#include <QLineEdit>

#include <algorithm>
#include <utility>

#include "string_grid.h"

namespace {

QAccessibleInterface* StringGridFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("StringGrid") && object && object->isWidgetType())
    return new StringGridAccessible(static_cast<StringGrid*>(object));
  return nullptr;
}

qint64 Key(int col, int row) {
  return (static_cast<qint64>(row) << 32) | static_cast<quint32>(col);
}

bool GridHasFocus(const StringGrid* grid) {
  return grid->hasFocus() || (grid->Editor() && grid->Editor()->hasFocus());
}

}  // namespace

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

StringGridAccessible::~StringGridAccessible() {
  ClearCells();
}

StringGrid* StringGridAccessible::Grid() const {
  return static_cast<StringGrid*>(widget());
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int StringGridAccessible::childCount() const {
  return Grid()->ColCount() * Grid()->RowCount();
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
  const int cols = Grid()->ColCount();
  if (index < 0 || cols <= 0 || index >= childCount()) return nullptr;
  return cellAt(index / cols, index % cols);
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child || child->parent() == nullptr) return -1;
  auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  if (!cell || cell->table() != this) return -1;
  return cell->rowIndex() * Grid()->ColCount() + cell->columnIndex();
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
  const QPoint point = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
  int col = -1;
  int row = -1;
  if (!Grid()->MouseToCell(point, col, row)) return nullptr;
  return cellAt(row, col);
}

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

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
  const qint64 key = Key(column, row);
  const auto found = cells_.constFind(key);
  if (found != cells_.constEnd()) {
    if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found.value())) return cell;
  }
  auto* cell = new StringGridCellAccessible(Grid(), column, row);
  cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
  return cell;
}

int StringGridAccessible::selectedCellCount() const {
  return selectedCells().size();
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
  const StringGrid* grid = Grid();
  if (grid->Col() < grid->FixedCols() || grid->Row() < grid->FixedRows()) return {};
  if (QAccessibleInterface* cell = cellAt(grid->Row(), grid->Col())) return {cell};
  return {};
}

// Columns and rows are described by their fixed cells, nearest the body last.
QString StringGridAccessible::columnDescription(int column) const {
  const int fixed = std::min(Grid()->FixedRows(), Grid()->RowCount());
  return fixed > 0 ? Grid()->DisplayText(column, fixed - 1) : QString();
}

QString StringGridAccessible::rowDescription(int row) const {
  const int fixed = std::min(Grid()->FixedCols(), Grid()->ColCount());
  return fixed > 0 ? Grid()->DisplayText(fixed - 1, row) : QString();
}

void StringGridAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  ClearCells();
}

void StringGridAccessible::ClearCells() {
  for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
  cells_.clear();
}

// ---- A cell ----

StringGridCellAccessible::StringGridCellAccessible(StringGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

bool StringGridCellAccessible::isValid() const {
  return grid_ && col_ >= 0 && row_ >= 0 && col_ < grid_->ColCount() && row_ < grid_->RowCount();
}

QWindow* StringGridCellAccessible::window() const {
  return grid_ && grid_->window() ? grid_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* StringGridCellAccessible::parent() const {
  return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
}

QAccessibleInterface* StringGridCellAccessible::table() const {
  return parent();
}

QString StringGridCellAccessible::text(QAccessible::Text t) const {
  if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value)) return {};
  // While the editor is open on this cell its text is what the user sees.
  if (grid_->EditorMode() && grid_->Col() == col_ && grid_->Row() == row_)
    return grid_->Editor()->text();
  return grid_->DisplayText(col_, row_);
}

void StringGridCellAccessible::setText(QAccessible::Text t, const QString& text) {
  if (isValid() && t == QAccessible::Value && (state().editable))
    grid_->SetCellText(col_, row_, text);
}

QRect StringGridCellAccessible::rect() const {
  if (!isValid()) return {};
  const QRect rect = grid_->CellRect(col_, row_);
  if (rect.isEmpty()) return {};
  return QRect(grid_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

QAccessible::Role StringGridCellAccessible::role() const {
  if (!isValid()) return QAccessible::Cell;
  if (row_ < grid_->FixedRows()) return QAccessible::ColumnHeader;
  if (col_ < grid_->FixedCols()) return QAccessible::RowHeader;
  return QAccessible::Cell;
}

QAccessible::State StringGridCellAccessible::state() const {
  QAccessible::State state;
  if (!isValid()) {
    state.invalid = true;
    return state;
  }
  const bool fixed = col_ < grid_->FixedCols() || row_ < grid_->FixedRows();
  const bool current = col_ == grid_->Col() && row_ == grid_->Row();
  if (grid_->CellRect(col_, row_).isEmpty()) {
    state.invisible = true;
    state.offscreen = true;
  }
  if (!fixed) {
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

void* StringGridCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  return nullptr;
}

bool StringGridCellAccessible::isSelected() const {
  return state().selected;
}

QList<QAccessibleInterface*> StringGridCellAccessible::columnHeaderCells() const {
  QList<QAccessibleInterface*> headers;
  if (!isValid() || row_ < grid_->FixedRows()) return headers;
  QAccessibleInterface* grid = parent();
  QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
  for (int r = 0; table && r < std::min(grid_->FixedRows(), grid_->RowCount()); ++r)
    headers.append(table->cellAt(r, col_));
  return headers;
}

QList<QAccessibleInterface*> StringGridCellAccessible::rowHeaderCells() const {
  QList<QAccessibleInterface*> headers;
  if (!isValid() || col_ < grid_->FixedCols()) return headers;
  QAccessibleInterface* grid = parent();
  QAccessibleTableInterface* table = grid ? grid->tableInterface() : nullptr;
  for (int c = 0; table && c < std::min(grid_->FixedCols(), grid_->ColCount()); ++c)
    headers.append(table->cellAt(row_, c));
  return headers;
}
