#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

class StringGrid;

// Makes every StringGrid answer QAccessible as a table. Safe to call often.
void InstallStringGridAccessibleFactory();

// The grid as a table for assistive tools. Rows and columns are the grid's own,
// fixed ones included, and every cell reports its true row and column: the
// cells of the grid's header row are the column headers of the cells below and
// above them, those of its header column the row headers (so a tool asking
// the first row's cell for its column header hears the header too). Children
// are the cells, numbered row by row; the focus child is the current cell,
// whose text is the editor's while it is shown.
//
// Cell objects live as long as their position exists; for each one a tool has
// asked for, the text it was last told is kept, so that a change of shown text
// is announced for exactly those cells and typing stays cheap on big tables.
class StringGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit StringGridAccessible(StringGrid* grid);
  ~StringGridAccessible() override;

  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleInterface
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override;
  int rowCount() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  StringGrid* Grid() const;
  // Sends a name change for every held cell whose shown text changed since.
  void AnnounceChangedTexts();
  // The same for the one cell (col, row), when a tool holds it.
  void AnnounceChangedText(int col, int row);
  // After a change of counts or order: drops the cells past the table.
  void TableReset();

 private:
  struct HeldCell {
    QAccessible::Id id;
    QString told;  // the shown text as tools last heard it
  };
  void DropCells(bool all);
  void Announce(HeldCell& held);
  // Cell interfaces live in Qt's registry; this keeps their ids by position.
  mutable QHash<qint64, HeldCell> cells_;
};

// One cell of a StringGrid, addressed by its position.
class StringGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  StringGridCellAccessible(StringGrid* grid, int col, int row);

  // QAccessibleInterface
  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  QPointer<StringGrid> grid_;
  int col_;
  int row_;
};
