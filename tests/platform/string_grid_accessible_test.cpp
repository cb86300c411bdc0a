// The grid as assistive tools read it: headers asked the way the desktop
// bridge asks them, true positions, the focus on the cell, cell objects that
// outlive table changes and name changes of the texts they show.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

#include "accessibility_reports.h"
#include "string_grid.h"

namespace {

// A small gradebook-like table: row 0 and column 0 averages, row 1 grade
// names, column 1 student names, entries from (2, 2).
void FillBook(CellTable& table) {
  table.SetColCount(5);
  table.SetRowCount(5);
  const char* grades[] = {"86.8", "Name", "Quiz 1", "Quiz 2", "Essay"};
  const char* students[] = {"84", "Name", "Ann", "Bob", "Cy"};
  for (int c = 0; c < 5; ++c) table.SetCell(c, 1, grades[c]);
  for (int r = 0; r < 5; ++r) table.SetCell(1, r, students[r]);
  for (int r = 2; r < 5; ++r) {
    table.SetCell(0, r, std::to_string(70 + r));
    for (int c = 2; c < 5; ++c) table.SetCell(c, r, std::to_string(10 * c + r));
  }
  for (int c = 2; c < 5; ++c) table.SetCell(c, 0, std::to_string(80 + c));
  table.SetCell(0, 0, "Average");
}

constexpr GridOptions kEditing = GridOption::FixedVertLine | GridOption::FixedHorzLine |
                                 GridOption::VertLine | GridOption::HorzLine | GridOption::Editing |
                                 GridOption::Tabs | GridOption::AlwaysShowEditor;

struct Heard {
  QAccessible::Event type;
  QAccessible::Id id;
  QString name;
  int col = -1;  // -1: not a cell
  int row = -1;
};

std::vector<Heard>* heard = nullptr;

void Record(QAccessibleEvent* event) {
  if (!heard) return;
  QAccessibleInterface* iface = event->accessibleInterface();
  Heard h{event->type(), iface ? QAccessible::uniqueId(iface) : 0, QString()};
  if (iface) {
    h.name = iface->text(QAccessible::Name);
    if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
      h.col = cell->columnIndex();
      h.row = cell->rowIndex();
    }
  }
  heard->push_back(h);
}

}  // namespace

class StringGridAccessibleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void headersAsTheBridgeAsks_data();
  void headersAsTheBridgeAsks();
  void positionsAndStates();
  void focusIsReportedOnTheCell();
  void cellsOutliveTableChanges();
  void changedTextsAreAnnouncedForHeldCells();

 private:
  QAccessibleTableInterface* Table() const;
  std::vector<Heard> HeardOf(QAccessible::Event type) const;

  std::vector<Heard> heard_;
  std::unique_ptr<CellTable> table_;
  std::unique_ptr<StringGrid> grid_;
};

void StringGridAccessibleTest::initTestCase() {
  ListenToAccessibilityReports(Record);
}

void StringGridAccessibleTest::init() {
  table_ = std::make_unique<CellTable>(5, 5);
  FillBook(*table_);
  grid_ = std::make_unique<StringGrid>();
  grid_->SetTable(table_.get());
  grid_->SetOptions(kEditing);
  grid_->SetHeaderRow(1);
  grid_->SetHeaderCol(1);
  grid_->resize(400, 200);
  grid_->show();
  QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
  heard_.clear();
  heard = &heard_;
}

void StringGridAccessibleTest::cleanup() {
  heard = nullptr;
  grid_.reset();
  table_.reset();
}

QAccessibleTableInterface* StringGridAccessibleTest::Table() const {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid_.get());
  return iface ? iface->tableInterface() : nullptr;
}

std::vector<Heard> StringGridAccessibleTest::HeardOf(QAccessible::Event type) const {
  std::vector<Heard> found;
  for (const Heard& h : heard_)
    if (h.type == type) found.push_back(h);
  return found;
}

// The bridge answers "column header of column c" with the first column header
// of the cell at row 0, and "row header of row r" with the first row header
// of the cell at column 0; both must be the names, whichever rows are fixed
// (Edit Names: one fixed row and column; Move Names: two).
void StringGridAccessibleTest::headersAsTheBridgeAsks_data() {
  QTest::addColumn<int>("fixed");
  QTest::newRow("names editable") << 1;
  QTest::newRow("names fixed") << 2;
}

void StringGridAccessibleTest::headersAsTheBridgeAsks() {
  QFETCH(int, fixed);
  grid_->SetFixedRows(fixed);
  grid_->SetFixedCols(fixed);
  QAccessibleTableInterface* table = Table();
  QVERIFY(table);

  const QStringList gradeNames = {"86.8", "Name", "Quiz 1", "Quiz 2", "Essay"};
  for (int c = 0; c < 5; ++c) {
    QAccessibleInterface* top = table->cellAt(0, c);
    QVERIFY(top && top->tableCellInterface());
    const QList<QAccessibleInterface*> headers = top->tableCellInterface()->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name), gradeNames.at(c));
    QCOMPARE(table->columnDescription(c), gradeNames.at(c));
  }
  const QStringList studentNames = {"84", "Name", "Ann", "Bob", "Cy"};
  for (int r = 0; r < 5; ++r) {
    QAccessibleInterface* first = table->cellAt(r, 0);
    QVERIFY(first && first->tableCellInterface());
    const QList<QAccessibleInterface*> headers = first->tableCellInterface()->rowHeaderCells();
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name), studentNames.at(r));
    QCOMPARE(table->rowDescription(r), studentNames.at(r));
  }

  // An entry's headers are its grade and its student; so is its place.
  QAccessibleTableCellInterface* entry = table->cellAt(3, 3)->tableCellInterface();
  QCOMPARE(entry->columnHeaderCells().first()->text(QAccessible::Name), QString("Quiz 2"));
  QCOMPARE(entry->rowHeaderCells().first()->text(QAccessible::Name), QString("Bob"));
  QCOMPARE(table->cellAt(3, 3)->text(QAccessible::Description), QString("Quiz 2, Bob"));
  // A header has no header of its own in its direction.
  QVERIFY(table->cellAt(1, 3)->tableCellInterface()->columnHeaderCells().isEmpty());
  QVERIFY(table->cellAt(3, 1)->tableCellInterface()->rowHeaderCells().isEmpty());
}

// The bridge reports a cell's row and column from the child's own cell
// interface unless its role is a header role; every child must say where it is.
void StringGridAccessibleTest::positionsAndStates() {
  grid_->SetFixedRows(2);
  grid_->SetFixedCols(2);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid_.get());
  for (int index = 0; index < iface->childCount(); ++index) {
    QAccessibleInterface* cell = iface->child(index);
    QVERIFY(cell);
    QVERIFY(cell->role() != QAccessible::ColumnHeader && cell->role() != QAccessible::RowHeader);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), index / 5);
    QCOMPARE(cell->tableCellInterface()->columnIndex(), index % 5);
    QCOMPARE(iface->indexOfChild(cell), index);
  }

  // The caption where the header row and column cross is never focused or
  // edited, also where it is not fixed.
  grid_->SetFixedRows(1);
  grid_->SetFixedCols(1);
  QAccessibleInterface* caption = Table()->cellAt(1, 1);
  QVERIFY(!caption->state().focusable);
  QVERIFY(!caption->state().editable);
  QVERIFY(Table()->cellAt(2, 1)->state().focusable);

  // A scrolled-out cell is not showing but keeps its size; a hidden column's
  // cell is invisible.
  grid_->SetColWidth(2, 300);
  grid_->SetColWidth(3, 300);
  grid_->SetColWidth(0, 0);
  grid_->SetLeftCol(4);
  QAccessibleInterface* scrolled = Table()->cellAt(3, 2);
  QVERIFY(scrolled->state().offscreen);
  QVERIFY(!scrolled->state().invisible);
  QCOMPARE(scrolled->rect().size(), QSize(300, grid_->RowHeight(3)));
  QVERIFY(scrolled->rect().right() < Table()->cellAt(3, 4)->rect().left());
  QVERIFY(!Table()->cellAt(3, 4)->state().offscreen);
  QVERIFY(Table()->cellAt(3, 0)->state().invisible);
}

// Qt reports the editor as it takes the focus; the grid's report of the
// current cell must come after it, on entering, on every move and when the
// window becomes active again. The editor itself is named after its cell.
void StringGridAccessibleTest::focusIsReportedOnTheCell() {
  grid_->SetCurrentCellUnchecked(3, 3);
  grid_->setFocus();
  QTRY_VERIFY(grid_->Editor()->hasFocus());
  grid_->Editor()->clearFocus();
  QTRY_VERIFY(!grid_->Editor()->hasFocus());
  QCoreApplication::processEvents();
  heard_.clear();
  grid_->setFocus();
  QVERIFY(grid_->Editor()->hasFocus());
  QVERIFY2(HeardOf(QAccessible::Focus).empty(), "reported before Qt's report of the editor");
  QTRY_VERIFY(!HeardOf(QAccessible::Focus).empty());
  QCOMPARE(heard_.back().type, QAccessible::Focus);
  QCOMPARE(QPoint(heard_.back().col, heard_.back().row), QPoint(3, 3));
  QCOMPARE(heard_.back().name, QString("33"));
  QCOMPARE(grid_->Editor()->accessibleName(), QString("Quiz 2, Bob"));

  struct Move {
    Qt::Key key;
    QPoint cell;
    QString editorName;
  };
  const std::vector<Move> moves = {{Qt::Key_Right, {4, 3}, "Essay, Bob"},
                                   {Qt::Key_Down, {4, 4}, "Essay, Cy"},
                                   {Qt::Key_Up, {4, 3}, "Essay, Bob"}};
  for (const Move& move : moves) {
    heard_.clear();
    QTest::keyClick(grid_->Editor(), move.key);
    QTRY_VERIFY(!HeardOf(QAccessible::Focus).empty());
    const Heard focus = HeardOf(QAccessible::Focus).back();
    QCOMPARE(QPoint(focus.col, focus.row), move.cell);
    QCOMPARE(grid_->Editor()->accessibleName(), move.editorName);
  }

  // Another window takes the focus and gives it back.
  QWidget other;
  other.resize(100, 100);
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  heard_.clear();
  grid_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
  QTRY_VERIFY(!HeardOf(QAccessible::Focus).empty());
  QCoreApplication::processEvents();
  const Heard last = HeardOf(QAccessible::Focus).back();
  QCOMPARE(QPoint(last.col, last.row), QPoint(4, 3));
}

// Objects of positions that still exist live on (the focused one among them)
// through growing, shrinking and moving; those past the table go.
void StringGridAccessibleTest::cellsOutliveTableChanges() {
  QAccessibleTableInterface* table = Table();
  const QAccessible::Id entry = QAccessible::uniqueId(table->cellAt(3, 3));
  const QAccessible::Id last = QAccessible::uniqueId(table->cellAt(4, 4));

  table_->SetRowCount(6);
  grid_->TableChanged();
  QCOMPARE(QAccessible::uniqueId(table->cellAt(3, 3)), entry);
  grid_->MoveRow(2, 3);
  QCOMPARE(QAccessible::uniqueId(table->cellAt(3, 3)), entry);
  QCOMPARE(QAccessible::accessibleInterface(entry)->text(QAccessible::Name), QString("32"));

  grid_->SetRowCount(4);
  QVERIFY(!QAccessible::accessibleInterface(last));
  QCOMPARE(QAccessible::uniqueId(table->cellAt(3, 3)), entry);
  QVERIFY(QAccessible::accessibleInterface(entry)->isValid());
}

// Typing rewrites averages behind the grid; every held cell whose shown text
// changed is announced once, cells no tool asked for are not.
void StringGridAccessibleTest::changedTextsAreAnnouncedForHeldCells() {
  grid_->SetOnSetEditText([this](int col, int row, const QString& text) {
    table_->SetCell(0, row, "avg " + text.toStdString());
    table_->SetCell(col, 0, "class " + text.toStdString());
  });
  grid_->SetCurrentCellUnchecked(3, 3);
  grid_->setFocus();
  QTRY_VERIFY(grid_->Editor()->hasFocus());
  QAccessibleTableInterface* table = Table();
  const QAccessible::Id studentAverage = QAccessible::uniqueId(table->cellAt(3, 0));
  const QAccessible::Id entry = QAccessible::uniqueId(table->cellAt(3, 3));
  const QAccessible::Id unchanged = QAccessible::uniqueId(table->cellAt(2, 0));
  heard_.clear();

  QTest::keyClicks(grid_->Editor(), "9");
  std::vector<QAccessible::Id> named;
  for (const Heard& h : HeardOf(QAccessible::NameChanged)) named.push_back(h.id);
  QCOMPARE(std::count(named.begin(), named.end(), studentAverage), 1);
  QCOMPARE(std::count(named.begin(), named.end(), entry), 1);
  QCOMPARE(std::count(named.begin(), named.end(), unchanged), 0);
  for (const Heard& h : HeardOf(QAccessible::NameChanged)) {
    QVERIFY2(!(h.col == 3 && h.row == 0), "the class average cell was never asked for");
    if (h.id == studentAverage) QCOMPARE(h.name, QString("avg 9"));
  }

  // Texts changed by the host outside typing are announced when it says so.
  heard_.clear();
  table_->SetCell(0, 2, "changed");
  grid_->TextsChanged();
  QCOMPARE(HeardOf(QAccessible::NameChanged).size(), size_t(1));
  QCOMPARE(HeardOf(QAccessible::NameChanged).front().id, unchanged);
  heard_.clear();
  grid_->TextsChanged();
  QVERIFY(HeardOf(QAccessible::NameChanged).empty());
}

QTEST_MAIN(StringGridAccessibleTest)
#include "string_grid_accessible_test.moc"
