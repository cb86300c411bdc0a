/*
 * Qt Test cases for StringGrid bound to a CellTable, covering keyboard and mouse navigation,
 * checked and unchecked moves, in-cell editing, key hooks, row and column moving, scrolling,
 * painting, focus and the accessibility tree. Before each test, init builds a fresh 5 x 5 table
 * whose cells name themselves, attaches a shown and active grid to it, and gives the grid focus;
 * cleanup tears both down. The test installs host callbacks through the SetOn... setters. These
 * capture locals by reference, record what the grid reports and sometimes refuse a move or edit.
 * Data-driven cases pair a _data slot with QFETCH in the test slot.
 */
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "string_grid.h"

// Registers Qt::Key with QMetaType so it can travel inside a QVariant.
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// A table whose every cell names itself ("c,r"), with a named student per
// row and a named grade per column.
void Fill(CellTable& table) {
  // For example, column 2 of row 1 holds "2,1", so later checks can tell from a cell's text where
  // its content came from after a move.
  for (int r = 0; r < table.RowCount(); ++r) {
    for (int c = 0; c < table.ColCount(); ++c)
      table.SetCell(c, r, std::to_string(c) + "," + std::to_string(r));
    // Each Student and Grade is handed over as a unique_ptr, so the table owns it once moved in.
    auto student = std::make_unique<Student>();
    student->Name = "s" + std::to_string(r);
    table.SetStudent(r, std::move(student));
  }
  // Grades are named per column ("g0".."g4"), students per row ("s0".."s4").
  for (int c = 0; c < table.ColCount(); ++c) {
    auto grade = std::make_unique<Grade>();
    grade->Name = "g" + std::to_string(c);
    table.SetGrade(c, std::move(grade));
  }
}

// Editing together with AlwaysShowEditor makes the editor open as soon as a cell becomes current,
// which many tests rely on through EditorMode(). Tabs lets Tab move between cells instead of
// leaving the grid.
constexpr GridOptions kEditing = GridOption::FixedVertLine | GridOption::FixedHorzLine |
                                 GridOption::VertLine | GridOption::HorzLine | GridOption::Editing |
                                 GridOption::Tabs | GridOption::AlwaysShowEditor;

// The centre of a shown cell, in viewport coordinates.
QPoint Centre(const StringGrid& grid, int col, int row) {
  // Mouse events in these tests go to viewport(), so the point must be in the same coordinates
  // CellRect returns.
  return grid.CellRect(col, row).center();
}

}  // namespace

// Each private slot is one test case; Qt Test calls init before each one and cleanup after it.
class StringGridTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void navigation_data();
  void navigation();
  void programmaticMovesCheckedAndUnchecked();
  void fixedCountsKeepCurrentCellOutOfFixedArea();
  void editorReportsEveryKeystroke();
  void editingOffOrRefusedLeavesCellAlone();
  void keyDownHookComesFirst();
  void escapeTakesBackWhatWasTyped();
  void moveRowAndColumn();
  void dragFixedCellMovesRowOrColumn_data();
  void dragFixedCellMovesRowOrColumn();
  void scrollingReportsTopLeft();
  void frozenColumnsEndAtADrawnLine();
  void tableChangedBehindTheGrid();
  void paintsOnlyVisibleCells();
  void focusEntersAndLeavesOnce();
  void doubleClickReportsCell();
  void escapeInEditorReachesDialog();
  void accessibleTable();

 private:
  // The grid keeps only a raw pointer to this table, so the table must outlive the grid.
  std::unique_ptr<CellTable> table_;
  std::unique_ptr<StringGrid> grid_;
};

void StringGridTest::init() {
  // Constructor arguments are columns then rows, as CellTable(40, 200) later pairs with
  // CellRect(39, 199).
  table_ = std::make_unique<CellTable>(5, 5);
  Fill(*table_);
  grid_ = std::make_unique<StringGrid>();
  grid_->SetTable(table_.get());
  grid_->SetOptions(kEditing);
  grid_->resize(400, 200);
  grid_->show();
  // Key events and focus need an active window, so the test waits for activation before giving the
  // grid focus.
  QVERIFY(QTest::qWaitForWindowActive(grid_.get()));
  grid_->setFocus();
}

// The grid is reset first because it points at table_.
void StringGridTest::cleanup() {
  grid_.reset();
  table_.reset();
}

// Keys and clicks on a 5 x 5 grid with one fixed row and column whose
// select-cell callback refuses column 3.
void StringGridTest::navigation_data() {
  QTest::addColumn<QPoint>("start");
  // With key 0 the row is a mouse click on `target`; otherwise `target` is not read.
  QTest::addColumn<int>("key");  // 0: click on `target`
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QPoint>("target");
  QTest::addColumn<QPoint>("expected");
  QTest::addColumn<bool>("asked");  // whether the select-cell callback was consulted

  const int none = Qt::NoModifier;
  const int ctrl = Qt::ControlModifier;
  const int shift = Qt::ShiftModifier;
  const QPoint key;
  // The body cells are columns and rows 1..4, and the callback refuses column 3. Moves that are
  // refused or land in the fixed area leave the current cell at `start`.
  QTest::newRow("down") << QPoint(2, 1) << int(Qt::Key_Down) << none << key << QPoint(2, 2) << true;
  QTest::newRow("right into refused column")
      << QPoint(2, 1) << int(Qt::Key_Right) << none << key << QPoint(2, 1) << true;
  // Targets in the fixed area are rejected before the callback is asked.
  QTest::newRow("left into fixed column")
      << QPoint(1, 2) << int(Qt::Key_Left) << none << key << QPoint(1, 2) << false;
  QTest::newRow("up into fixed row")
      << QPoint(1, 1) << int(Qt::Key_Up) << none << key << QPoint(1, 1) << false;
  // Tab past column 4 of row 1 wraps to the first body cell of row 2, (1,2).
  QTest::newRow("tab wraps to next row")
      << QPoint(4, 1) << int(Qt::Key_Tab) << none << key << QPoint(1, 2) << true;
  QTest::newRow("shift+tab wraps back")
      << QPoint(1, 2) << int(Qt::Key_Backtab) << shift << key << QPoint(4, 1) << true;
  // With no cell after (4,4), Tab stays put and nothing is asked.
  QTest::newRow("tab at last cell stays")
      << QPoint(4, 4) << int(Qt::Key_Tab) << none << key << QPoint(4, 4) << false;
  QTest::newRow("home") << QPoint(4, 2) << int(Qt::Key_Home) << none << key << QPoint(1, 2) << true;
  QTest::newRow("end") << QPoint(1, 2) << int(Qt::Key_End) << none << key << QPoint(4, 2) << true;
  QTest::newRow("ctrl+end") << QPoint(1, 1) << int(Qt::Key_End) << ctrl << key << QPoint(4, 4)
                            << true;
  QTest::newRow("ctrl+home") << QPoint(4, 4) << int(Qt::Key_Home) << ctrl << key << QPoint(1, 1)
                             << true;
  // Row 4 is the last row, so page down from row 1 ends there.
  QTest::newRow("page down") << QPoint(2, 1) << int(Qt::Key_PageDown) << none << key << QPoint(2, 4)
                             << true;
  QTest::newRow("click") << QPoint(1, 1) << 0 << none << QPoint(4, 3) << QPoint(4, 3) << true;
  // Clicking (3,2) asks the callback, which refuses column 3, so the current cell stays (1,1).
  QTest::newRow("click refused cell")
      << QPoint(1, 1) << 0 << none << QPoint(3, 2) << QPoint(1, 1) << true;
  QTest::newRow("click fixed column")
      << QPoint(1, 1) << 0 << none << QPoint(0, 3) << QPoint(1, 1) << false;
  QTest::newRow("click fixed row")
      << QPoint(1, 1) << 0 << none << QPoint(2, 0) << QPoint(1, 1) << false;
}

void StringGridTest::navigation() {
  QFETCH(QPoint, start);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QPoint, target);
  QFETCH(QPoint, expected);
  QFETCH(bool, asked);

  // Empty cells: the editor's caret then never keeps Left and Right.
  table_->Clear();
  // The start is set before the callback is installed, so `targets` only records the move under
  // test.
  grid_->SetCurrentCellUnchecked(start.x(), start.y());
  std::vector<QPoint> targets;
  // Records every target the grid asks about and refuses column 3.
  grid_->SetOnSelectCell([&](int col, int row) {
    targets.emplace_back(col, row);
    return col != 3;
  });
  if (key)
    QTest::keyClick(grid_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  else
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                      Centre(*grid_, target.x(), target.y()));

  QCOMPARE(QPoint(grid_->Col(), grid_->Row()), expected);
  // `asked` only states whether the callback ran at least once, not how often.
  QCOMPARE(!targets.empty(), asked);
}

void StringGridTest::programmaticMovesCheckedAndUnchecked() {
  grid_->SetOnSelectCell([](int col, int) { return col != 3; });
  // SetCurrentCell and SetCol report the callback's answer; a refused SetCol leaves the column at
  // 2.
  QVERIFY(grid_->SetCurrentCell(2, 2));
  QVERIFY(!grid_->SetCurrentCell(3, 2));
  QVERIFY(!grid_->SetCol(3));
  QCOMPARE(grid_->Col(), 2);
  // The unchecked setter skips the callback, so the refused column 3 is still reached.
  grid_->SetCurrentCellUnchecked(3, 4);
  QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(3, 4));
  // Out of range or fixed targets are refused without asking.
  QVERIFY(!grid_->SetCurrentCell(0, 2));
  QVERIFY(!grid_->SetCurrentCell(2, 5));
  QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(3, 4));
}

void StringGridTest::fixedCountsKeepCurrentCellOutOfFixedArea() {
  // Raising both fixed counts to 2 swallows (1,1), so the current cell is pushed to the first body
  // cell (2,2). The top-left scroll position follows.
  grid_->SetCurrentCellUnchecked(1, 1);
  grid_->SetFixedCols(2);
  grid_->SetFixedRows(2);
  QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(2, 2));
  QCOMPARE(grid_->LeftCol(), 2);
  QCOMPARE(grid_->TopRow(), 2);
  // A click on the cell that was a body cell before is now on a fixed cell.
  QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, Centre(*grid_, 1, 3));
  QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(2, 2));
}

void StringGridTest::editorReportsEveryKeystroke() {
  // The cleared cell makes every reported text start from empty.
  table_->Clear();
  grid_->SetCurrentCellUnchecked(2, 3);
  QVERIFY(grid_->EditorMode());
  // Focus moves to the editor asynchronously, hence the polling check.
  QTRY_VERIFY(grid_->Editor()->hasFocus());
  QStringList reported;
  grid_->SetOnSetEditText([&](int col, int row, const QString& text) {
    QCOMPARE(QPoint(col, row), QPoint(2, 3));
    // The cell holds the text before the host hears of it.
    QCOMPARE(QString::fromStdString(table_->Cell(col, row)), text);
    reported << text;
  });
  // Each keystroke is reported with the whole text: "B", then "B+", then "B" after Backspace, then
  // "Bé" from the key sent to the grid.
  QTest::keyClicks(grid_->Editor(), "B+");
  QTest::keyClick(grid_->Editor(), Qt::Key_Backspace);
  // Keys sent to the grid reach the editor as well.
  QTest::sendKeyEvent(QTest::Click, grid_.get(), Qt::Key_Eacute, QString::fromUtf8("é"),
                      Qt::NoModifier);
  QCOMPARE(reported, QStringList({"B", "B+", "B", QString::fromUtf8("Bé")}));
  // The cell stores the editor's text as UTF-8 bytes in a std::string.
  QCOMPARE(table_->Cell(2, 3), std::string("B\xC3\xA9"));

  // Entering a cell loads its text into the editor, all selected, so typing replaces it.
  QTest::keyClick(grid_.get(), Qt::Key_Down);
  QCOMPARE(grid_->Row(), 4);
  grid_->SetCellText(2, 3, "90");
  QTest::keyClick(grid_.get(), Qt::Key_Up);
  QCOMPARE(grid_->Editor()->text(), QString("90"));
  // The loaded "90" was all selected, so typing "7" replaces it instead of appending.
  QTest::keyClicks(grid_->Editor(), "7");
  QCOMPARE(table_->Cell(2, 3), std::string("7"));
}

void StringGridTest::editingOffOrRefusedLeavesCellAlone() {
  int reports = 0;
  grid_->SetOnSetEditText([&](int, int, const QString&) { ++reports; });
  // Column 4 refuses editing, so at (4,2) the editor does not open and the typed "x" leaves the
  // filled text "4,2" alone.
  grid_->SetOnCanEditCell([](int col, int) { return col != 4; });
  grid_->SetCurrentCellUnchecked(4, 2);
  QVERIFY(!grid_->EditorMode());
  QTest::keyClicks(grid_.get(), "x");
  QCOMPARE(table_->Cell(4, 2), std::string("4,2"));

  grid_->SetCurrentCellUnchecked(2, 2);
  QVERIFY(grid_->EditorMode());
  // Turning Editing off closes an editor that is already open on an editable cell.
  grid_->SetOption(GridOption::Editing, false);
  QVERIFY(!grid_->EditorMode());
  QTest::keyClicks(grid_.get(), "x");
  QCOMPARE(table_->Cell(2, 2), std::string("2,2"));
  QCOMPARE(reports, 0);

  // Switching editing on again shows the editor; HideEditor lasts until the next cell.
  grid_->SetOption(GridOption::Editing, true);
  QVERIFY(grid_->EditorMode());
  // HideEditor only closes it for this cell; moving down reopens it because of AlwaysShowEditor.
  grid_->HideEditor();
  QVERIFY(!grid_->EditorMode());
  QTest::keyClick(grid_.get(), Qt::Key_Down);
  QVERIFY(grid_->EditorMode());
}

void StringGridTest::keyDownHookComesFirst() {
  table_->Clear();
  grid_->SetCurrentCellUnchecked(2, 1);
  // The host takes Enter (down a column) and swallows 'q'.
  std::vector<int> seen;
  // The hook sees each key before the grid or editor, and a true result consumes it.
  grid_->SetOnKeyDown([&](QKeyEvent* event) {
    seen.push_back(event->key());
    // The comma operator runs SetRow and then returns true, so Return moves down one row and goes
    // no further.
    if (event->key() == Qt::Key_Return) return grid_->SetRow(grid_->Row() + 1), true;
    return event->key() == Qt::Key_Q;
  });
  // Return reaches the hook whether sent to the editor or to the grid; the two presses move from
  // row 1 to row 3.
  QTest::keyClick(grid_->Editor(), Qt::Key_Return);
  QTest::keyClick(grid_.get(), Qt::Key_Return);
  QCOMPARE(grid_->Row(), 3);
  // The hook swallows 'q' and 'a' reaches the editor; 'b' sent to the grid is forwarded to the
  // editor, giving "ab" in (2,3).
  QTest::keyClicks(grid_->Editor(), "qa");
  QTest::keyClicks(grid_.get(), "b");
  QCOMPARE(table_->Cell(2, 3), std::string("ab"));
  // A key the editor leaves unused goes on to the window without a second
  // call (Escape, once the host accepted what was typed).
  grid_->AcceptEdit();
  QTest::keyClick(grid_->Editor(), Qt::Key_Escape);
  QCOMPARE(seen, std::vector<int>({Qt::Key_Return, Qt::Key_Return, Qt::Key_Q, Qt::Key_A, Qt::Key_B,
                                   Qt::Key_Escape}));
  // Tab is not taken by the focus chain.
  QTest::keyClick(grid_->Editor(), Qt::Key_Tab);
  QCOMPARE(grid_->Col(), 3);
}

// Escape puts back the text the editor began with (as an edit the host
// hears) and closes the editor; typing opens it again.
void StringGridTest::escapeTakesBackWhatWasTyped() {
  table_->Clear();
  table_->SetCell(2, 2, "80");
  grid_->SetCurrentCellUnchecked(2, 2);
  std::vector<QString> edits;
  grid_->SetOnSetEditText([&](int, int, const QString& text) { edits.push_back(text); });
  // Typing "7" replaces the selected "80" and is reported. Escape restores "80", reports that too,
  // and closes the editor.
  QTest::keyClicks(grid_->Editor(), "7");
  QTest::keyClick(grid_->Editor(), Qt::Key_Escape);
  QCOMPARE(table_->Cell(2, 2), std::string("80"));
  QCOMPARE(edits, std::vector<QString>({"7", "80"}));
  QVERIFY(!grid_->EditorMode());
  // Typing on the grid reopens the editor with the text selected, so "9" replaces "80".
  QTest::keyClicks(grid_.get(), "9");
  QVERIFY(grid_->EditorMode());
  QCOMPARE(table_->Cell(2, 2), std::string("9"));
}

void StringGridTest::moveRowAndColumn() {
  QSignalSpy rows(grid_.get(), &StringGrid::rowMoved);
  QSignalSpy cols(grid_.get(), &StringGrid::columnMoved);
  grid_->SetRowHeight(1, 30);
  grid_->SetCurrentCellUnchecked(2, 3);

  // Moving row 1 to index 3 shifts rows 2 and 3 up one. Its cells, its student s1 and its height
  // of 30 go with it, and the current row 3 becomes 2.
  grid_->MoveRow(1, 3);
  QCOMPARE(rows.count(), 1);
  QCOMPARE(rows.at(0), QVariantList({1, 3}));
  QCOMPARE(table_->Cell(2, 3), std::string("2,1"));
  QCOMPARE(table_->Cell(2, 1), std::string("2,2"));
  QCOMPARE(table_->StudentAt(3)->Name, std::string("s1"));
  QCOMPARE(table_->StudentAt(2)->Name, std::string("s3"));
  QCOMPARE(grid_->RowHeight(3), 30);
  QCOMPARE(grid_->Row(), 2);  // the current cell stays on its row, now one up

  // Moving column 4 to index 2 shifts columns 2 and 3 right, so the current column 2 becomes 3.
  // The column order is now 0,1,4,2,3 and the row order 0,2,3,1,4, so the editor's cell (3,2)
  // holds "2,3".
  grid_->MoveColumn(4, 2);
  QCOMPARE(cols.count(), 1);
  QCOMPARE(cols.at(0), QVariantList({4, 2}));
  QCOMPARE(table_->Cell(2, 0), std::string("4,0"));
  QCOMPARE(table_->Cell(3, 0), std::string("2,0"));
  QCOMPARE(table_->GradeAt(2)->Name, std::string("g4"));
  QCOMPARE(grid_->Col(), 3);
  QCOMPARE(grid_->Editor()->text(), QString("2,3"));

  // Out of range and no-op moves change nothing and say nothing.
  grid_->MoveRow(1, 5);
  grid_->MoveColumn(2, 2);
  QCOMPARE(rows.count() + cols.count(), 2);
}

void StringGridTest::dragFixedCellMovesRowOrColumn_data() {
  QTest::addColumn<bool>("moving");
  QTest::addColumn<QPoint>("press");
  QTest::addColumn<QPoint>("release");
  QTest::addColumn<int>("rowsMoved");
  QTest::addColumn<int>("colsMoved");
  QTest::addColumn<QString>("cell_2_3");

  // Dragging fixed cell (0,1) to row 3 repeats MoveRow(1, 3), so (2,3) ends up with "2,1".
  QTest::newRow("row down") << true << QPoint(0, 1) << QPoint(0, 3) << 1 << 0 << "2,1";
  // Row 4 dropped at row 2 pushes rows 2 and 3 down, so (2,3) shows the old row 2.
  QTest::newRow("row up") << true << QPoint(0, 4) << QPoint(0, 2) << 1 << 0 << "2,2";
  // Column 1 dropped at column 3 pulls columns 2 and 3 left, so (2,3) shows the old column 3,
  // "3,3".
  QTest::newRow("column right") << true << QPoint(1, 0) << QPoint(3, 0) << 0 << 1 << "3,3";
  QTest::newRow("dropped on itself") << true << QPoint(0, 2) << QPoint(0, 2) << 0 << 0 << "2,3";
  QTest::newRow("moving off") << false << QPoint(0, 1) << QPoint(0, 3) << 0 << 0 << "2,3";
  QTest::newRow("body cell does not drag")
      << true << QPoint(2, 1) << QPoint(2, 3) << 0 << 0 << "2,3";
}

void StringGridTest::dragFixedCellMovesRowOrColumn() {
  QFETCH(bool, moving);
  QFETCH(QPoint, press);
  QFETCH(QPoint, release);
  QFETCH(int, rowsMoved);
  QFETCH(int, colsMoved);
  QFETCH(QString, cell_2_3);

  grid_->SetOption(GridOption::RowMoving, moving);
  grid_->SetOption(GridOption::ColMoving, moving);
  QSignalSpy rows(grid_.get(), &StringGrid::rowMoved);
  QSignalSpy cols(grid_.get(), &StringGrid::columnMoved);
  QWidget* view = grid_->viewport();
  // A drag is a press at one cell centre, a move to another and a release there, all in viewport
  // coordinates.
  QTest::mousePress(view, Qt::LeftButton, {}, Centre(*grid_, press.x(), press.y()));
  QTest::mouseMove(view, Centre(*grid_, release.x(), release.y()));
  QTest::mouseRelease(view, Qt::LeftButton, {}, Centre(*grid_, release.x(), release.y()));
  QCOMPARE(rows.count(), rowsMoved);
  QCOMPARE(cols.count(), colsMoved);
  QCOMPARE(QString::fromStdString(table_->Cell(2, 3)), cell_2_3);
}

void StringGridTest::scrollingReportsTopLeft() {
  // A 40-column, 200-row table lives on the stack, so the grid is detached at the end before it
  // goes away.
  CellTable big(40, 200);
  grid_->SetTable(&big);
  grid_->SetCurrentCellUnchecked(1, 1);
  QSignalSpy spy(grid_.get(), &StringGrid::topLeftChanged);
  const int page = grid_->VisibleRowCount();
  QVERIFY(page > 2);

  // Page down moves the current cell and the top row by one visible page, with one topLeftChanged.
  QTest::keyClick(grid_.get(), Qt::Key_PageDown);
  QCOMPARE(grid_->Row(), 1 + page);
  QCOMPARE(grid_->TopRow(), 1 + page);
  QCOMPARE(spy.count(), 1);

  QTest::keyClick(grid_.get(), Qt::Key_PageDown);
  QCOMPARE(grid_->TopRow(), 1 + 2 * page);
  // Dragging the scroll bar to 0 brings the top row back to 1, the first row after the fixed one.
  // That is the third report: two pages plus this scroll.
  grid_->verticalScrollBar()->setValue(0);
  QCOMPARE(grid_->TopRow(), 1);
  QCOMPARE(spy.count(), 3);
  // The current cell is left out of view by the scroll bar, so its editor is hidden.
  QVERIFY(!grid_->EditorMode());  // its cell scrolled out of view

  // Moving to the far corner scrolls both ways; the current cell is shown in full.
  QTest::keyClick(grid_.get(), Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(spy.count(), 4);
  QVERIFY(grid_->LeftCol() > 1);
  const QRect cell = grid_->CellRect(39, 199);
  QVERIFY(grid_->viewport()->rect().contains(cell));
  QVERIFY(grid_->EditorMode());

  // The wheel scrolls the view and leaves the current cell alone.
  QWheelEvent wheel(QPointF(50, 50), grid_->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  const int top = grid_->TopRow();
  QApplication::sendEvent(grid_->viewport(), &wheel);
  QVERIFY(grid_->TopRow() < top);
  QCOMPARE(grid_->Row(), 199);
  grid_->SetTable(nullptr);
}

// The edge of frozen columns that are not fixed is drawn darker than the
// lines between ordinary columns, scrolled or not; fixed columns need none.
void StringGridTest::frozenColumnsEndAtADrawnLine() {
  // A 40-column table leaves room to scroll horizontally while frozen columns stay.
  CellTable wide(40, 5);
  grid_->SetTable(&wide);
  // The lightness is read at x, at the height of the centre of row 3.
  const auto lineAt = [&](int x) {
    const QImage image = grid_->viewport()->grab().toImage();
    return image.pixelColor(x, grid_->CellRect(2, 3).center().y()).lightness();
  };
  // QRect::right() is the last pixel inside the cell, so +1 is the first pixel after it, where a
  // grid line falls.
  const auto rightEdge = [&](int col) { return grid_->CellRect(col, 3).right() + 1; };
  const int ordinary = lineAt(rightEdge(3));
  // Two pixels inside column 1 match when nothing is frozen, so no extra line is drawn there.
  QCOMPARE(lineAt(rightEdge(1) - 1), lineAt(rightEdge(1) - 3));  // nothing frozen: no line
  grid_->SetFrozenCols(2);
  // The frozen edge after column 1 is darker than an ordinary line both at the boundary and one
  // pixel to its left.
  QVERIFY(lineAt(rightEdge(1)) < ordinary);
  QVERIFY(lineAt(rightEdge(1) - 1) < ordinary);
  // After scrolling, the body starts past column 2, yet the frozen edge stays at the same place.
  grid_->horizontalScrollBar()->setValue(5);
  QVERIFY(grid_->LeftCol() > 2);
  QVERIFY(lineAt(rightEdge(1) - 1) < ordinary);
  grid_->SetTable(nullptr);
}

void StringGridTest::tableChangedBehindTheGrid() {
  // The table loses row 4 and shrinks to 3 columns without the grid hearing. TableChanged clamps
  // the current cell (3,4) to the last body cell (2,3) and reloads the editor.
  grid_->SetCurrentCellUnchecked(3, 4);
  DeleteGridRow(*table_, 4);
  table_->SetColCount(3);
  grid_->TableChanged();
  QCOMPARE(QPoint(grid_->Col(), grid_->Row()), QPoint(2, 3));
  QCOMPARE(grid_->Editor()->text(), QString("2,3"));
  // The grid's own table when none is given.
  grid_->SetTable(nullptr);
  QCOMPARE(grid_->ColCount(), 5);
  grid_->SetRowCount(8);
  QCOMPARE(grid_->RowCount(), 8);
  QCOMPARE(table_->RowCount(), 4);
}

void StringGridTest::paintsOnlyVisibleCells() {
  // The table holds 600,000 cells, yet fewer than 200 draws show that only visible cells are
  // painted.
  CellTable big(300, 2000);
  grid_->SetTable(&big);
  grid_->SetOnDisplayText([](int col, int row) { return QString("%1/%2").arg(col).arg(row); });
  int drawn = 0;
  QString seen;
  // The draw hook gets each painted cell with its state; the current cell carries Selected.
  grid_->SetOnDrawCell([&](QPainter&, int col, int row, const QRect&, GridDrawStates state) {
    ++drawn;
    if (col == 2 && row == 1) seen = state.testFlag(GridDrawState::Selected) ? "current" : "other";
  });
  grid_->SetCurrentCellUnchecked(2, 1);
  // grab() forces a full paint.
  grid_->grab();
  QVERIFY(drawn > 0);
  QVERIFY(drawn < 200);
  QCOMPARE(seen, QString("current"));
  grid_->SetTable(nullptr);
}

void StringGridTest::accessibleTable() {
  // Accessible names use the display text, so column 4 gets the "curved " prefix.
  grid_->SetOnDisplayText([this](int col, int row) {
    return col == 4 ? QString("curved ") + grid_->CellText(col, row) : grid_->CellText(col, row);
  });
  grid_->SetCurrentCellUnchecked(2, 3);
  grid_->setFocus();
  QTRY_VERIFY(grid_->Editor()->hasFocus());

  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid_.get());
  QVERIFY(iface);
  QCOMPARE(iface->role(), QAccessible::Table);
  QAccessibleTableInterface* table = iface->tableInterface();
  QVERIFY(table);
  QCOMPARE(table->rowCount(), 5);
  QCOMPARE(table->columnCount(), 5);
  QCOMPARE(iface->childCount(), 25);

  // cellAt(1, 2) is column 2 of row 1, so its name is "2,1". Its child index is row * 5 + column,
  // 7.
  QAccessibleInterface* cell = table->cellAt(1, 2);  // (row, column)
  QVERIFY(cell);
  QCOMPARE(cell->text(QAccessible::Name), QString("2,1"));
  QCOMPARE(cell->role(), QAccessible::Cell);
  QCOMPARE(iface->indexOfChild(cell), 1 * 5 + 2);
  QCOMPARE(iface->child(1 * 5 + 2), cell);
  QCOMPARE(table->cellAt(2, 4)->text(QAccessible::Name), QString("curved 4,2"));
  // Fixed cells are cells at their true place; their headers say what they are.
  QCOMPARE(table->cellAt(0, 2)->role(), QAccessible::Cell);
  QCOMPARE(table->cellAt(2, 0)->tableCellInterface()->columnIndex(), 0);
  QVERIFY(!table->cellAt(2, 0)->state().focusable);

  QAccessibleTableCellInterface* cellInfo = cell->tableCellInterface();
  QVERIFY(cellInfo);
  QCOMPARE(cellInfo->rowIndex(), 1);
  QCOMPARE(cellInfo->columnIndex(), 2);
  // The fixed row and column supply the headers: "2,0" above cell (2,1) and "0,1" beside it.
  const QList<QAccessibleInterface*> colHeaders = cellInfo->columnHeaderCells();
  QCOMPARE(colHeaders.size(), 1);
  QCOMPARE(colHeaders.at(0)->text(QAccessible::Name), QString("2,0"));
  QCOMPARE(cellInfo->rowHeaderCells().at(0)->text(QAccessible::Name), QString("0,1"));

  // The focus child is the current cell; while the editor is open its text is the editor's.
  QAccessibleInterface* focus = iface->focusChild();
  QVERIFY(focus);
  QCOMPARE(focus->tableCellInterface()->rowIndex(), 3);
  QCOMPARE(focus->tableCellInterface()->columnIndex(), 2);
  QVERIFY(focus->state().focused);
  QVERIFY(focus->state().editable);
  // "88" replaces the selected "2,3", and the cell's accessible value follows the editor.
  QTest::keyClicks(grid_->Editor(), "88");
  QCOMPARE(focus->text(QAccessible::Value), QString("88"));
  QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>({focus}));

  // A cell past the shrunken table is no longer valid.
  const QAccessible::Id last = QAccessible::uniqueId(table->cellAt(4, 4));
  grid_->SetRowCount(3);
  QAccessibleInterface* gone = QAccessible::accessibleInterface(last);
  QVERIFY(!gone || !gone->isValid());
  QCOMPARE(table->rowCount(), 3);
}

// Moving between cells hands the focus between the grid and its editor; only
// leaving both for another control is an exit.
void StringGridTest::focusEntersAndLeavesOnce() {
  QWidget window;
  // The window owns the grid and the line edit through the layout. The grid is given no table, so
  // it uses its own.
  auto* layout = new QHBoxLayout(&window);
  auto* grid = new StringGrid;
  auto* other = new QLineEdit;
  layout->addWidget(grid);
  layout->addWidget(other);
  grid->SetOptions(kEditing);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  // The spies are created after the line edit has focus, so only the moves below are counted.
  QSignalSpy entered(grid, &StringGrid::entered);
  QSignalSpy exited(grid, &StringGrid::exited);

  grid->setFocus();
  QTRY_VERIFY(grid->Editor()->hasFocus());
  grid->SetOnCanEditCell([](int col, int) { return col != 2; });
  // Right lands on column 2, where editing is refused, so focus passes from the editor to the
  // grid. The next Right returns it to an editor, and none of these hand-offs counts as entering
  // or leaving.
  QTest::keyClick(grid->Editor(), Qt::Key_Right);  // onto a cell without the editor
  QVERIFY(grid->hasFocus() && !grid->EditorMode());
  QTest::keyClick(grid, Qt::Key_Right);  // and back onto one with it
  QVERIFY(grid->Editor()->hasFocus());
  QCOMPARE(entered.count(), 1);
  QCOMPARE(exited.count(), 0);

  // Only focus leaving for another control is an exit.
  other->setFocus();
  QCOMPARE(exited.count(), 1);
  QCOMPARE(entered.count(), 1);
}

void StringGridTest::escapeInEditorReachesDialog() {
  QDialog dialog;
  auto* layout = new QHBoxLayout(&dialog);
  auto* grid = new StringGrid;
  layout->addWidget(grid);
  grid->SetOptions(kEditing);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  grid->setFocus();
  QTRY_VERIFY(grid->Editor()->hasFocus());
  // With nothing typed, the editor leaves Escape unused and QDialog rejects and hides itself.
  QTest::keyClick(grid->Editor(), Qt::Key_Escape);
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void StringGridTest::doubleClickReportsCell() {
  QSignalSpy spy(grid_.get(), &StringGrid::cellDoubleClicked);
  grid_->SetCurrentCellUnchecked(2, 2);
  // A double click on the editor reports the current cell (2,2); one on fixed cell (0,3) is also
  // reported, in that order.
  QTest::mouseDClick(grid_->Editor(), Qt::LeftButton);  // on the current cell's editor
  QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, Centre(*grid_, 0, 3));
  QCOMPARE(spy.count(), 2);
  QCOMPARE(spy.at(0), QVariantList({2, 2}));
  QCOMPARE(spy.at(1), QVariantList({0, 3}));
}

// Creates the QApplication and runs every private slot, with init and cleanup around each test.
QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
