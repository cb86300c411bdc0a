// The main window driven as a user drives it: key presses and mouse clicks on
// the grid, the message boxes and file dialogs answered through their hooks.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include "book_builder.h"
#include "file_chooser.h"
#include "file_commands.h"
#include "file_io.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "help.h"
#include "help_map.h"
#include "help_viewer.h"
#include "letter_table_file.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "user_letter_tables.h"
#include "window_fixture.h"
#include "writable_book.h"

// Qt Test runs each private slot below as one test function, in the order declared. init and
// cleanup wrap every test, so each one starts from a freshly started window with empty dialog
// hooks. Each test must also use up every dialog answer and file path it queued.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Owns the window under test. The helpers below reach the form, grid, book and folder only
  // through this fixture, so they are meant for use between init's StartActive and cleanup's Stop.
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  StringGrid& Grid() { return *Form().Grid(); }
  // Writable access to the document's gradebook. It lets a test set defaults, letters, IDs or
  // places directly, without typing. A change the grid cannot see needs Grid().TableChanged()
  // afterwards, as the trailing-column test does.
  Gradebook& Book() { return WritableBook(Form().Document()); }
  // Takes the column first, then the row, like every grid call here. It reads the book's stored
  // text, not what the grid shows. In a curved column Cell gives "80 late" while DisplayText gives
  // "85 late".
  QString Cell(int col, int row) { return QString::fromStdString(Book().CellText(col, row)); }
  QString Path(const QString& name) { return window_.Path(name); }
  // The tests read panel 0 as the Modified mark, panel 1 as the names mode, panel 2 as the hint
  // and panel 3 as the file's character set.
  QString Panel(int i) { return Form().StatusPanel(i)->text(); }

  // Keys go to whichever widget has focus. Once a cell is edited, that is the grid's in-place
  // editor, so one helper types names, grades and entries alike. Window shortcuts pressed through
  // it are tested to win over the editor.
  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
  // Scrolls back to the first movable column and row before measuring. CellRect is empty for a
  // cell scrolled out of view, and the check below would then fail with "cell not shown".
  void Click(int col, int row) {
    Grid().SetLeftCol(Grid().FixedCols());
    Grid().SetTopRow(Grid().FixedRows());
    const QRect rect = Grid().CellRect(col, row);
    QVERIFY2(!rect.isEmpty(), "cell not shown");
    // The click goes to the viewport, not the grid itself, and at the rect's centre, so it lands
    // inside the cell whatever the border width.
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }
  // x is the grid column and y the row, matching the QPoint cells used in the expectations.
  QPoint Current() { return {Grid().Col(), Grid().Row()}; }
  // Drags a row (by its fixed cell in column 0) or a column (by row 0).
  void Drag(QPoint from, QPoint to) {
    // Both rects are taken before the press, while nothing has moved. The press, move and release
    // then act as one drag from the start cell's centre to the end cell's centre.
    const QRect start = Grid().CellRect(from.x(), from.y());
    const QRect end = Grid().CellRect(to.x(), to.y());
    QVERIFY2(!start.isEmpty() && !end.isEmpty(), "cell not shown");
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, start.center());
    QTest::mouseMove(Grid().viewport(), end.center());
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, end.center());
  }

  // Types a class the way a teacher does: names down column 1 with Enter,
  // grade names across row 1 with Tab.
  void TypeClass(const QStringList& students, const QStringList& grades) {
    // The first student's name cell. Each name typed there adds a row, so Enter always finds a new
    // blank row below.
    Click(1, 2);
    for (const QString& name : students) {
      Type(name);
      Press(Qt::Key_Return);
    }
    // With no grades the current cell stays in the names column. The save-prompt and key tests
    // depend on this: the editor there must hold focus.
    if (grades.isEmpty()) return;
    // The first grade's name cell. Tab moves right along row 1, and each typed name adds a column.
    Click(2, 1);
    for (const QString& name : grades) {
      Type(name);
      Press(Qt::Key_Tab);
    }
  }

  // Writes a gradebook file with the given students and grades.
  QString WriteBook(const QString& name, int students, int grades, bool editNames = true) {
    // Students are named S1..Sn and grades G1..Gn, with no entries. WriteBook("x", 2, 3) gives two
    // students and three grades. The file goes in the fixture's folder, and its path is returned.
    Gradebook book;
    NewBook(book, editNames);
    for (int g = 0; g < grades; ++g) book.AppendGrade("G" + std::to_string(g + 1));
    for (int s = 0; s < students; ++s) book.AppendStudent("S" + std::to_string(s + 1));
    return window_.WriteFile(name, WriteGradebook(book));
  }

 private slots:
  // Runs once, before the first test.
  void initTestCase() { WindowFixture::PrepareRun(); }

  void init() {
    // Removes the user data folder before each test. Letter tables written on close cannot then
    // carry into later tests, and letterEntriesWorkOnFirstStart finds only the defaults.
    QDir(UserDataFolder()).removeRecursively();
    FileChooserHook::Reset();
    // Key presses are sent to QApplication::focusWidget(), so the window is started with
    // StartActive.
    QVERIFY(window_.StartActive());
  }

  void cleanup() {
    window_.Stop();
    // An answer or path still queued means an expected dialog never came. The test fails here
    // instead of passing silently.
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
    QCOMPARE(FileChooserHook::QueuedPaths(), 0);
  }

  // A new book in Edit Names mode is 3 x 3. Row and column 0 hold averages, row and column 1 hold
  // names, and one trailing blank row and column remain. The current cell is the first name cell.
  void startsEmptyAndUntitled() {
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));
    QCOMPARE(Cell(0, 0), QStringLiteral("Average"));
    QCOMPARE(Cell(1, 1), QStringLiteral("Name"));
    QCOMPARE(Grid().ColCount(), 3);
    QCOMPARE(Grid().RowCount(), 3);
    QCOMPARE(Current(), QPoint(1, 2));
    QCOMPARE(Panel(0), QString());
    QCOMPARE(Panel(1), QStringLiteral("Edit Names"));
    QCOMPARE(Panel(2), QStringLiteral("Enter a student name, then press Tab or Enter"));
    QVERIFY(Form().Actions().EditNamesMode->isChecked());
    QVERIFY(!Form().Document().IsModified());
  }

  void typingANameAddsAStudentAtOnce() {
    // One letter is enough to make a student: the grid grows from 3 to 4 rows. The new trailing
    // row 3 has no record.
    Type(QStringLiteral("A"));
    QCOMPARE(Grid().RowCount(), 4);
    QVERIFY(Book().StudentOf(2) != nullptr);
    QVERIFY(Book().StudentOf(3) == nullptr);
    QCOMPARE(Cell(1, 2), QStringLiteral("A"));
    QVERIFY(Book().StudentsInUserOrder);
    QVERIFY(Form().Document().IsModified());
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
  }

  void typingAGradeNameAddsAGradeWithDefaults() {
    // The defaults are set before the name is typed, because the grade takes them when it is
    // created: 50 points, weight 2.
    Book().Settings.DefaultPoints = 50;
    Book().Settings.DefaultWeight = 2;
    Click(2, 1);
    QCOMPARE(Current(), QPoint(2, 1));
    QCOMPARE(Panel(2), QStringLiteral("Enter a grade name, then press Tab or Enter"));
    Type(QStringLiteral("Quiz"));
    QCOMPARE(Grid().ColCount(), 4);
    const Grade* grade = Book().GradeOf(2);
    QVERIFY(grade != nullptr);
    QCOMPARE(grade->Points, 50.0);
    QCOMPARE(grade->Weight, 2.0);
    QVERIFY(Book().GradeOf(3) == nullptr);
  }

  // Three names fill rows 2 to 4, plus the blank row 5, giving 6 rows. Two grades fill columns 2
  // and 3, plus the blank column 4, giving 5 columns.
  void enterRunsDownAColumnAndTabAcrossTheNames() {
    TypeClass({"Ann", "Bob", "Cy"}, {"Q1", "Q2"});
    QCOMPARE(Grid().RowCount(), 6);
    QCOMPARE(Grid().ColCount(), 5);
    QCOMPARE(Current(), QPoint(4, 1));  // Tab left the last grade name for the blank one
    Click(2, 2);
    Type(QStringLiteral("90"));
    Press(Qt::Key_Return);
    QCOMPARE(Current(), QPoint(2, 3));
    Type(QStringLiteral("80"));
    Press(Qt::Key_Enter);
    QCOMPARE(Current(), QPoint(2, 4));
    // The averages followed every keystroke.
    QCOMPARE(Cell(0, 2), QStringLiteral("90"));
    QCOMPARE(Cell(0, 3), QStringLiteral("80"));
    QCOMPARE(Cell(2, 0), QStringLiteral("85"));
    // Enter on the last row is the grid's own: our rule does not move down.
    Click(1, 5);
    // Row 5 is the trailing blank name row. Only its staying within the grid is checked, since the
    // move there is left to the grid.
    Press(Qt::Key_Return);
    QVERIFY(Grid().Row() <= 5);
    // Tab on a student's entry runs down too.
    Click(3, 2);
    // From an entry, Tab moves down to the next student like Enter, not right to the next grade.
    Press(Qt::Key_Tab);
    QCOMPARE(Current(), QPoint(3, 3));
  }

  void shiftTabRunsUpAndLeft() {
    TypeClass({"Ann", "Bob"}, {"Q1", "Q2"});
    // The second student's Q2 entry. Shift+Tab goes up one row to the first student's.
    Click(3, 3);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Current(), QPoint(3, 2));
    // Row 2 is left to the grid: it does not move up into the names.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Row 2 is the first student's row. Only the row is checked, since the grid handles Shift+Tab
    // here.
    QVERIFY(Grid().Row() == 2);
    // In the grade names row, Shift+Tab moves left to the previous grade name. At column 2 it is
    // the grid's move, so only staying in row 1, no further right than column 2, is checked.
    Click(3, 1);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Current(), QPoint(2, 1));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Grid().Row(), 1);
    QVERIFY(Grid().Col() <= 2);
  }

  void cellsThatCannotBeSelected() {
    TypeClass({"Ann"}, {"Q1"});
    struct Case {
      QPoint cell;
      const char* why;
    };
    // With one student and one grade, column 3 and row 3 are the trailing blanks. Their entries,
    // and the caption at (1,1), must refuse a click.
    const Case cases[] = {
        {{1, 1}, "the Name caption"},
        {{3, 2}, "an entry under the blank grade name"},
        {{2, 3}, "an entry of the blank student name"},
    };
    for (const Case& c : cases) {
      // Clicking the entry again before each case puts every refusal back at (2,2), whatever the
      // previous case did.
      Click(2, 2);
      QCOMPARE(Current(), QPoint(2, 2));
      Click(c.cell.x(), c.cell.y());
      QVERIFY2(Current() == QPoint(2, 2), c.why);
    }
    // Keys cannot reach them either.
    Click(2, 2);
    // Right from (2,2) would land under the blank grade name. The move is refused without any
    // message box.
    Press(Qt::Key_Right);
    QCOMPARE(Current(), QPoint(2, 2));
    QVERIFY(MessageBoxHook::Shown().isEmpty());
  }

  void anEntryInTheTrailingColumnBlocksLeaving() {
    TypeClass({"Ann"}, {"Q1"});
    Click(2, 2);
    Type(QStringLiteral("90"));
    // The last grade is gone (as after deleting it): its entry stands in the
    // trailing blank column.
    Book().SetCellText(2, 0, "");
    // Clears the grade's average and name cells, takes its record and sets the grade places back
    // to 3. Column 2 thus becomes the trailing blank column while its entry "90" stays.
    // TableChanged makes the grid take up the new shape.
    Book().SetCellText(2, 1, "");
    Book().TakeGradeOf(2);
    Book().SetPlaceCount(Axis::Grades, 3);
    Grid().TableChanged();
    QCOMPARE(Current(), QPoint(2, 2));
    // The error box is modal, so its answer is queued before the click that raises it.
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Click(1, 2);
    QCOMPARE(Current(), QPoint(2, 2));
    // The text starts with a space, before "entry". The current cell stays put, because the entry
    // cannot stay where no grade is.
    QCOMPARE(MessageBoxHook::LastText(),
             QStringLiteral(" entry of \"90\" for student Ann is invalid"));
    QCOMPARE(MessageBoxHook::Shown().first().kind, MessageKind::Error);
    // Clearing the entry lets the cell go.
    Grid().Editor()->selectAll();
    // Select all and then Backspace empties the editor. The empty entry no longer holds the cell,
    // so the click on the name cell moves it.
    Press(Qt::Key_Backspace);
    QCOMPARE(Cell(2, 2), QString());
    Click(1, 2);
    QCOMPARE(Current(), QPoint(1, 2));
  }

  // In Move Names mode the last column is a grade's: an entry typed there is
  // kept and the cell can be left.
  void anEntryInTheLastGradeOfMoveNamesModeIsKept() {
    TypeClass({"Ann"}, {"Q1", "Q2"});
    // Ctrl+T switches to Move Names. The trailing blank column goes, so 5 columns become 4 and
    // column 3 is the last grade's.
    Press(Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(Grid().ColCount(), 4);
    Click(3, 2);
    Type(QStringLiteral("90"));
    // An answer ready for a refusal, so that one fails the test, not blocks it.
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Click(2, 2);
    // Shown is copied before Reset, because Reset clears it. Reset also drops the unused answer,
    // so cleanup's check of queued answers passes.
    const QList<ShownMessage> shown = MessageBoxHook::Shown();
    MessageBoxHook::Reset();
    QVERIFY(shown.isEmpty());
    QCOMPARE(Current(), QPoint(2, 2));
    QCOMPARE(Cell(3, 2), QStringLiteral("90"));
    QCOMPARE(Grid().ColCount(), 4);
  }

  void togglingTheNamesMode() {
    // No grade yet: nothing happens.
    TypeClass({"Ann"}, {});
    // Clears the Modified mark, so the later check shows whether the refused switch changed
    // anything.
    Form().Document().SetModified(false);
    // Neither Ctrl+T nor the Move Names item switches modes without a grade, and the Edit Names
    // item stays checked.
    Press(Qt::Key_T, Qt::ControlModifier);
    QVERIFY(Book().EditNamesMode);
    Form().Actions().MoveNamesMode->trigger();
    QVERIFY(Book().EditNamesMode);
    QVERIFY(Form().Actions().EditNamesMode->isChecked());
    QVERIFY(!Form().Document().IsModified());

    TypeClass({}, {"Q1"});
    Form().Document().SetModified(false);
    // With one student and one grade in Move Names, the grid is 3 x 3 with two fixed columns and
    // rows. The trailing blanks are gone, and the current cell is the only entry at (2,2).
    Press(Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!Book().EditNamesMode);
    QCOMPARE(Grid().ColCount(), 3);
    QCOMPARE(Grid().RowCount(), 3);
    QCOMPARE(Grid().FixedCols(), 2);
    QCOMPARE(Grid().FixedRows(), 2);
    QCOMPARE(Current(), QPoint(2, 2));
    QCOMPARE(Panel(1), QStringLiteral("Move Names"));
    QVERIFY(Form().Actions().MoveNamesMode->isChecked());
    QVERIFY(Grid().HasOption(GridOption::RowMoving));
    QVERIFY(Form().Document().IsModified());

    // Back through the radio item.
    Form().Actions().EditNamesMode->trigger();
    QVERIFY(Book().EditNamesMode);
    QCOMPARE(Grid().ColCount(), 4);
    QCOMPARE(Grid().RowCount(), 4);
    QCOMPARE(Grid().FixedCols(), 1);
    QCOMPARE(Current(), QPoint(1, 2));
    QCOMPARE(Panel(1), QStringLiteral("Edit Names"));
    QVERIFY(!Grid().HasOption(GridOption::RowMoving));
  }

  void movedRowsAndColumnsBecomeTheUsersOrder() {
    TypeClass({"Ann", "Bob"}, {"Q1", "Q2"});
    Press(Qt::Key_T, Qt::ControlModifier);
    // Sorting by name first means the drags below move away from a sort order, so the switch to
    // user order can be seen.
    Form().Actions().SortStudentsByName->trigger();
    Form().Actions().SortGradesByName->trigger();
    QVERIFY(!Book().StudentsInUserOrder);
    QVERIFY(!Book().GradesInUserOrder);
    Form().Document().SetModified(false);
    // Drags row 3 by its fixed cell onto row 2. The second student now comes first, which is shown
    // by the name in column 1 of row 2.
    Drag({0, 3}, {0, 2});
    QCOMPARE(Cell(1, 2), QStringLiteral("Bob"));
    // The file keeps the new order: it must not be lost without the prompt.
    QVERIFY(Form().Document().IsModified());
    Form().Document().SetModified(false);
    QVERIFY(Book().StudentsInUserOrder);
    QVERIFY(Form().Actions().SortStudentsByUserInput->isChecked());
    QVERIFY(!Form().Actions().SortGradesByUserInput->isChecked());
    // Drags a column by its row 0 cell, so the second grade's name ends up in column 2.
    Drag({3, 0}, {2, 0});
    QCOMPARE(Cell(2, 1), QStringLiteral("Q2"));
    QVERIFY(Form().Document().IsModified());
    QVERIFY(Book().GradesInUserOrder);
    QVERIFY(Form().Actions().SortGradesByUserInput->isChecked());
  }

  void sortingThroughTheViewMenu() {
    const MainActions& actions = Form().Actions();
    QVERIFY(actions.SortStudentsByUserInput->isChecked());
    QVERIFY(actions.SortGradesByUserInput->isChecked());
    TypeClass({"Zoe", "Adam", "Bob"}, {"Q1"});
    // The entry of the second typed student, who comes first by name. After the sort, the current
    // cell and its "80" are found in row 2.
    Click(2, 3);
    Type(QStringLiteral("80"));
    Form().Document().SetModified(false);
    // The Modified mark is cleared before sorting, so panel 0's "Modified" shows that a sort
    // counts as a change.
    actions.SortStudentsByName->trigger();
    QCOMPARE((QStringList{Cell(1, 2), Cell(1, 3), Cell(1, 4), Cell(1, 5)}),
             (QStringList{"Adam", "Bob", "Zoe", ""}));
    // The current cell went with Adam; the blank row of Edit Names stays last.
    QCOMPARE(Current(), QPoint(2, 2));
    QCOMPARE(Grid().CellText(2, 2), QStringLiteral("80"));
    QCOMPARE(Grid().RowCount(), 6);
    QVERIFY(actions.SortStudentsByName->isChecked());
    QVERIFY(!actions.SortStudentsByUserInput->isChecked());
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
    // A click on the checked item leaves it checked.
    actions.SortStudentsByName->trigger();
    QVERIFY(actions.SortStudentsByName->isChecked());

    // User order brings back the order in which the names were typed.
    actions.SortStudentsByUserInput->trigger();
    QCOMPARE((QStringList{Cell(1, 2), Cell(1, 3), Cell(1, 4)}),
             (QStringList{"Zoe", "Adam", "Bob"}));
    QVERIFY(actions.SortStudentsByUserInput->isChecked());

    // Opened sorted by date: no item of Sort Grades is checked.
    actions.SortGradesByDate->trigger();
    QVERIFY(actions.SortGradesByDate->isChecked());
    const QString path = Path(QStringLiteral("sorted.gbd"));
    // Writes the book straight to disk, not through Save. No dialog is shown, so nothing needs to
    // be queued.
    SaveFileAtomically(QFile::encodeName(path).toStdString(), WriteGradebook(Book()));
    Form().Document().SetModified(false);
    // The book was marked unmodified first, so New asks nothing.
    actions.New->trigger();
    QVERIFY(actions.SortGradesByDate->isChecked());
    QVERIFY(Form().Files().OpenFile(path));
    // Every item of the Sort Grades menu is unchecked after opening the file, while students keep
    // their user order.
    for (QAction* item : Form().Menus().SortGradesMenu->actions()) QVERIFY(!item->isChecked());
    QVERIFY(actions.SortStudentsByUserInput->isChecked());
  }

  void aCurvedColumnIsShownCurvedAndNotEditable() {
    TypeClass({"Ann"}, {"Q1"});
    Click(2, 2);
    Type(QStringLiteral("80 late"));
    QVERIFY(Book().GradeOf(2) != nullptr);
    // Starts from a copy of the grade, so only the name and curve change when the properties are
    // applied.
    Grade grade = *Book().GradeOf(2);
    grade.Name = "Q1";
    grade.Curve = true;
    grade.CurveAmount = 5;
    Form().Document().ApplyGradeProperties(2, grade);
    // A curve of 5 shows "80 late" as "85 late", and the student's average becomes 85. The stored
    // text stays "80 late".
    QCOMPARE(Grid().DisplayText(2, 2), QStringLiteral("85 late"));
    QCOMPARE(Cell(0, 2), QStringLiteral("85"));
    Click(1, 2);
    QCOMPARE(Panel(2), QStringLiteral("Enter a student name, then press Tab or Enter"));
    Click(2, 2);
    QCOMPARE(Current(), QPoint(2, 2));
    // The curved entry can be the current cell but opens no editor, and a typed key leaves the
    // stored text as it was.
    QVERIFY(!Grid().EditorMode());
    QCOMPARE(Panel(2), QStringLiteral("This grade is curved: to change its entries, turn the curve "
                                      "off in Grade Properties"));
    Type(QStringLiteral("9"));
    QCOMPARE(Cell(2, 2), QStringLiteral("80 late"));
    // Other columns stay editable.
    Click(1, 2);
    QVERIFY(Grid().EditorMode());
  }

  void whatMarksTheGradebookModified() {
    TypeClass({"Ann"}, {"Q1"});
    Click(2, 2);
    Form().Document().SetModified(false);
    // The cell is empty, so Backspace changes nothing and does not set Modified. Typing "5" does.
    Press(Qt::Key_Backspace);  // nothing to rub out
    QVERIFY(!Form().Document().IsModified());
    Press(Qt::Key_5);
    QVERIFY(Form().Document().IsModified());
    Form().Document().SetModified(false);
    // Rubbing out an entry is a change too, although no letter was typed.
    Press(Qt::Key_Backspace);
    QCOMPARE(Cell(2, 2), QString());
    QVERIFY(Form().Document().IsModified());
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
    Form().Document().SetModified(false);
    // Moving down and back up is not a change.
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    QVERIFY(!Form().Document().IsModified());
  }

  void theWindowsKeysComeBeforeTheEditors() {
    TypeClass({"Ann"}, {});
    // A precondition: only with the editor focused does Ctrl+A test that the window's shortcut
    // beats the editor's select-all.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid().Editor()));
    // An empty path answers the Save As dialog as cancelled, so the dialog is used once and
    // nothing is saved.
    FileChooserHook::QueuePath(QString());
    Press(Qt::Key_A, Qt::ControlModifier);  // Save As, not "select all"
    QCOMPARE(FileChooserHook::Shown().size(), 1);
    QVERIFY(FileChooserHook::Shown().first().save);
    // The menu key opens the grid's pop-up menu, also from the editor.
    // (The window system turns the key into this event.)
    QWidget* editor = Grid().Editor();
    const QPoint centre = editor->rect().center();
    // A keyboard-reason context menu event sent straight to the editor, at its centre in both
    // local and global coordinates.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, centre, editor->mapToGlobal(centre));
    QApplication::sendEvent(editor, &menuKey);
    // QTRY_VERIFY waits for the pop-up to appear. It is hidden afterwards, so no open menu is left
    // for cleanup.
    QTRY_VERIFY(Form().Menus().GridPopup->isVisible());
    Form().Menus().GridPopup->hide();
  }

  void f1OpensTheHelpOfTheWindow() {
    Press(Qt::Key_F1);
    // F1 is compared against the help target for the main window's context, and the help viewer
    // must be open and visible.
    QCOMPARE(LastHelpTarget(), HelpTargetForContext(HelpContext::MainWindow));
    QVERIFY(HelpViewer::Current() && HelpViewer::Current()->isVisible());
    HelpViewer::Current()->close();
  }

  void hidingAveragesCollapsesRowAndColumnZero() {
    // Averages start shown, so this trigger hides them: row 0 gets height 0 and column 0 width 0.
    // A view setting does not mark the book modified.
    Form().Actions().ShowAverages->trigger();
    QCOMPARE(Grid().RowHeight(0), 0);
    QCOMPARE(Grid().ColWidth(0), 0);
    QVERIFY(!Form().Document().IsModified());
    // A new font refits the rows and keeps row 0 collapsed.
    QFont bigger = Grid().font();
    bigger.setPointSize(bigger.pointSize() + 6);
    Form().setFont(bigger);
    Click(1, 2);
    // The default row height is the font's height plus 4. Row 0 stays at 0 after the refit, and
    // the editor still opens on a click.
    QCOMPARE(Grid().DefaultRowHeight(), QFontMetrics(bigger).height() + 4);
    QCOMPARE(Grid().RowHeight(0), 0);
    QVERIFY(Grid().EditorMode());
    Form().Actions().ShowAverages->trigger();
    // Showing averages again gives row 0 the default height, not the height it had before hiding.
    QCOMPARE(Grid().RowHeight(0), Grid().DefaultRowHeight());
    QVERIFY(Grid().ColWidth(0) > 0);
  }

  void theToolAndStatusBarsFollowTheirItems() {
    // Each item is triggered twice, hiding and then showing its bar. Panel 0 stands for the status
    // bar's visibility.
    Form().Actions().ShowToolBar->trigger();
    QVERIFY(!Form().Menus().MainToolBar->isVisible());
    Form().Actions().ShowStatusBar->trigger();
    QVERIFY(!Form().StatusPanel(0)->isVisible());
    Form().Actions().ShowToolBar->trigger();
    Form().Actions().ShowStatusBar->trigger();
    QVERIFY(Form().Menus().MainToolBar->isVisible());
    QVERIFY(Form().StatusPanel(0)->isVisible());
    QVERIFY(!Form().Document().IsModified());
  }

  // Made as small as it goes, with a long hint shown, the window keeps its
  // status panels side by side within the bar; the hint is cut.
  void theStatusPanelsNeverOverlap() {
    Form().StatusPanel(2)->setText(
        QStringLiteral("Enter a grade value, then press Tab or Enter, or choose a command from "
                       "the menus to change the grade or the student"));
    // Width 1 asks for less than the window allows, so it ends at its smallest size. processEvents
    // lets the layout settle before measuring.
    for (const int width : {900, 500, 1}) {
      Form().resize(width, 400);
      QApplication::processEvents();
      const QRect bar = Form().statusBar()->rect();
      for (int i = 0; i < 4; ++i) {
        const QRect panel = Form().StatusPanel(i)->geometry();
        QVERIFY2(bar.contains(panel), qPrintable(QString("width %1, panel %2").arg(width).arg(i)));
        // Compares each pair once, j after i: six pairs for four panels.
        for (int j = i + 1; j < 4; ++j)
          QVERIFY2(!panel.intersects(Form().StatusPanel(j)->geometry()),
                   qPrintable(QString("width %1, panels %2 and %3").arg(width).arg(i).arg(j)));
      }
    }
  }

  void theAboutBoxShowsTheVersion() {
    QString shown;
    // The About box is modal, so trigger does not return until it closes. A zero-time single shot
    // runs inside its event loop, collects every label's text and closes the box.
    QTimer::singleShot(0, this, [&shown] {
      QWidget* box = QApplication::activeModalWidget();
      // If no modal box is up, nothing is collected and the checks below fail instead of waiting.
      if (!box) return;
      for (QLabel* label : box->findChildren<QLabel*>()) shown += label->text();
      box->close();
    });
    Form().Actions().About->trigger();
    QVERIFY(shown.contains(QCoreApplication::applicationVersion()));
    QVERIFY(shown.contains(QStringLiteral("Quillmark")));
  }

  void letterEntriesWorkOnFirstStart() {
    TypeClass({"Ann"}, {"Q1"});
    Click(2, 2);
    // On first start the letter tables are the defaults, with "B" worth 85. init removed the user
    // folder.
    Type(QStringLiteral("B"));
    QCOMPARE(Cell(0, 2), QStringLiteral("85"));
    Form().Actions().ShowLetterAverages->trigger();
    QVERIFY(Book().ShowLetters);
    // Letter averages append the letter after the number: "85=B".
    QCOMPARE(Cell(0, 2), QStringLiteral("85=B"));
  }

  // Each row gives the answer to the save prompt, the file name for the save dialog, whether a new
  // book results, and whether a file was written.
  void theSavePrompt_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("savePath");  // the save dialog's answer after Yes
    QTest::addColumn<bool>("newMade");
    QTest::addColumn<bool>("fileWritten");
    // Cancel keeps the old book. No discards it. Yes with a name saves and then makes a new book.
    // Yes with an empty name cancels the save dialog, which also cancels New.
    QTest::newRow("Cancel") << int(MessageButton::Cancel) << QString() << false << false;
    QTest::newRow("No") << int(MessageButton::No) << QString() << true << false;
    QTest::newRow("Yes, saved") << int(MessageButton::Yes) << QStringLiteral("class") << true
                                << true;
    QTest::newRow("Yes, save dialog cancelled")
        << int(MessageButton::Yes) << QStringLiteral("") << false << false;
  }

  void theSavePrompt() {
    QFETCH(int, answer);
    QFETCH(QString, savePath);
    QFETCH(bool, newMade);
    QFETCH(bool, fileWritten);
    TypeClass({"Ann"}, {});
    QVERIFY(Form().Document().IsModified());
    MessageBoxHook::QueueAnswer(MessageButton(answer));
    // An empty name leaves target empty, and queuing an empty path makes the save dialog return as
    // cancelled.
    const QString target = savePath.isEmpty() ? QString() : Path(savePath + ".gbd");
    // A path is queued only after Yes, since only then does the save dialog open. cleanup would
    // fail on an unused path.
    if (answer == int(MessageButton::Yes)) FileChooserHook::QueuePath(target);
    Press(Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Save Changes to Untitled"));
    QCOMPARE(MessageBoxHook::Shown().first().buttons, MessageButtons::YesNoCancel);
    // An empty first name cell means New went through. Modified is then cleared, and before that
    // it stays set.
    QCOMPARE(Cell(1, 2) == QString(), newMade);
    QCOMPARE(Form().Document().IsModified(), !newMade);
    QCOMPARE(!target.isEmpty() && QFileInfo::exists(target), fileWritten);
    // The title is Untitled in every row: after a successful save, New still replaces the book.
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));
  }

  void newOnAnUnmodifiedGradebookAsksNothing() {
    Form().Actions().New->trigger();
    QVERIFY(MessageBoxHook::Shown().isEmpty());
  }

  // The expected title "Period" is only the part of "Period.1.gbd" before its first dot.
  void saveSetsTheTitleAndClearsModified() {
    TypeClass({"Ann"}, {"Q1"});
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
    const QString path = Path("Period.1.gbd");
    FileChooserHook::QueuePath(path);
    Form().Actions().Save->trigger();  // untitled: through the save dialog
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Period"));
    QCOMPARE(Panel(0), QString());
    QVERIFY(!Form().Document().IsModified());
    // The saved file heads the recent list, but the Reopen menu is hidden, because the only recent
    // file is the open one.
    QCOMPARE(Form().Files().RecentFiles(), QStringList{path});
    QVERIFY(!Form().Menus().ReopenMenu->menuAction()->isVisible());  // the open file is not listed
    // Save on a named, unmodified gradebook writes again without asking.
    QFile::remove(path);
    Press(Qt::Key_S, Qt::AltModifier);
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(FileChooserHook::Shown().size(), 1);
  }

  void openingShowsTheFile_data() {
    QTest::addColumn<bool>("editNames");
    QTest::addColumn<int>("students");
    QTest::addColumn<int>("grades");
    QTest::addColumn<QPoint>("current");
    // The first entry in both modes (a name only when there is no entry).
    QTest::newRow("Edit Names") << true << 2 << 3 << QPoint(2, 2);
    QTest::newRow("Edit Names, no grade") << true << 2 << 0 << QPoint(1, 2);
    QTest::newRow("Move Names") << false << 2 << 3 << QPoint(2, 2);
    QTest::newRow("Move Names, empty") << false << 0 << 0 << QPoint(-1, -1);
  }

  void openingShowsTheFile() {
    QFETCH(bool, editNames);
    QFETCH(int, students);
    QFETCH(int, grades);
    QFETCH(QPoint, current);
    // Typing a name marks the book modified, so Ctrl+O first asks to save. No skips saving, and
    // the queued path answers the open dialog.
    TypeClass({"Ann"}, {});
    const QString path = WriteBook("Period.2.gbd", students, grades, editNames);
    MessageBoxHook::QueueAnswer(MessageButton::No);
    FileChooserHook::QueuePath(path);
    Press(Qt::Key_O, Qt::ControlModifier);  // asks to save, then for the file
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    QCOMPARE(FileChooserHook::Shown().size(), 1);
    QVERIFY(!FileChooserHook::Shown().first().save);
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Period"));
    QCOMPARE(Form().Document().FilePath(), path);
    // Two fixed rows or columns plus the places, plus one trailing blank in Edit Names. Two
    // students and three grades give 5 rows and 6 columns in Edit Names, and 4 and 5 in Move
    // Names.
    const int trailing = editNames ? 1 : 0;
    QCOMPARE(Grid().RowCount(), students + 2 + trailing);
    QCOMPARE(Grid().ColCount(), grades + 2 + trailing);
    QCOMPARE(Grid().FixedCols(), editNames ? 1 : 2);
    QCOMPARE(Panel(1), editNames ? QStringLiteral("Edit Names") : QStringLiteral("Move Names"));
    if (current.x() >= 0) QCOMPARE(Current(), current);
    if (students > 0) {
      QCOMPARE(Cell(1, 3), QStringLiteral("S2"));
      // The names column fits its widest text plus 10 pixels.
      QVERIFY(Grid().ColWidth(1) >= Grid().fontMetrics().horizontalAdvance("S2") + 10);
    }
    QVERIFY(!Form().Document().IsModified());
    // Paints the newly opened grid at once within the test.
    Grid().viewport()->repaint();
  }

  void recentFilesHoldSixWithoutDuplicates() {
    QStringList paths;
    // Seven files, each opened in turn. The recent list keeps six, newest first, so book7 is on
    // top and book1 has dropped out.
    for (int i = 1; i <= 7; ++i) paths << WriteBook(QStringLiteral("book%1.gbd").arg(i), 1, 1);
    for (const QString& path : paths) QVERIFY(Form().Files().OpenFile(path));
    QCOMPARE(Form().Files().RecentFiles().size(), 6);
    QCOMPARE(Form().Files().RecentFiles().first(), paths[6]);
    QVERIFY(!Form().Files().RecentFiles().contains(paths[0]));
    // The same file under another spelling keeps one entry, now on top.
    QVERIFY(Form().Files().OpenFile(window_.Folder() + "/./book4.gbd"));
    QCOMPARE(Form().Files().RecentFiles().size(), 6);
    QCOMPARE(Form().Files().RecentFiles().count(paths[3]) +
                 Form().Files().RecentFiles().count(window_.Folder() + "/./book4.gbd"),
             1);
    // The Reopen submenu lists the others, not the open file.
    const QList<QAction*> items = Form().Menus().ReopenMenu->actions();
    // Six recent files minus the open one leave five Reopen items.
    QCOMPARE(items.size(), 5);
    for (QAction* item : items) QVERIFY(!item->text().contains("book4"));
    // Reopen opens the chosen one; a file that has gone is skipped silently.
    items.first()->trigger();
    QCOMPARE(Form().Document().FilePath(), paths[6]);
    // Rebuilding after the removal drops book6 from the menu, giving 4 items. Reopening it by its
    // index leaves the open file unchanged and shows no message.
    QFile::remove(paths[5]);
    Form().Files().RebuildReopenMenu();
    QCOMPARE(Form().Menus().ReopenMenu->actions().size(), 4);
    Form().Files().OnReopen(Form().Files().RecentFiles().indexOf(paths[5]));
    QCOMPARE(Form().Document().FilePath(), paths[6]);
    QVERIFY(MessageBoxHook::Shown().isEmpty());
  }

  void aFailedOpenChangesNothing_data() {
    // An empty array means nothing is written, so the open finds no file.
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<bool>("errorShown");
    QTest::newRow("missing file") << QByteArray() << true;
    QTest::newRow("cut short") << QByteArray(
                                      "\x00\x03"
                                      "2.0\x02",
                                      6)
                               << true;
    QTest::newRow("other version") << QByteArray(
                                          "\x00\x03"
                                          "3.0",
                                          5)
                                   << true;
    QTest::newRow("password refused") << QByteArray(
                                             "\x01\xbe\x03"
                                             "2.0",
                                             6)
                                      << false;
  }

  void aFailedOpenChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, errorShown);
    TypeClass({"Ann"}, {"Q1"});
    const QString previous = Path("previous.gbd");
    FileChooserHook::QueuePath(previous);
    // Saving first gives the window a named file. The typed "77" then makes it modified, so a
    // failed open can be seen to keep the path, title, text, mark and recent list.
    Form().Actions().SaveAs->trigger();
    Click(2, 2);
    Type(QStringLiteral("77"));
    const QString path = Path("broken.gbd");
    if (!bytes.isEmpty()) {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
    }
    bool asked = false;
    // The callback records that it was asked and then returns false, refusing to give a password.
    Form().Files().SetAskPassword([&asked](const std::string&) { return !(asked = true); });
    // An answer is queued only where an error box is expected. The refused-password row shows
    // none.
    if (errorShown) MessageBoxHook::QueueAnswer(MessageButton::Ok);
    QVERIFY(!Form().Files().OpenFile(path));
    QCOMPARE(MessageBoxHook::Shown().size(), errorShown ? 1 : 0);
    QCOMPARE(asked, QTest::currentDataTag() == QLatin1String("password refused"));
    QCOMPARE(Form().Document().FilePath(), previous);
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - previous"));
    QVERIFY(Form().Document().IsModified());
    QCOMPARE(Cell(1, 2), QStringLiteral("Ann"));
    QCOMPARE(Cell(2, 2), QStringLiteral("77"));
    QCOMPARE(Form().Files().RecentFiles(), QStringList{previous});
    QVERIFY(Grid().isVisible());
  }

  void aFailedSaveKeepsModifiedAndTitle() {
    TypeClass({"Ann"}, {});
    // The folder does not exist, so writing fails with an error box.
    const QString path = Path("missing-folder/class.gbd");
    FileChooserHook::QueuePath(path);
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().SaveAs->trigger();
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    QCOMPARE(MessageBoxHook::Shown().first().kind, MessageKind::Error);
    QVERIFY(!MessageBoxHook::LastText().isEmpty());
    QVERIFY(Form().Document().IsModified());
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));
    QVERIFY(Form().Files().RecentFiles().isEmpty());
    // The save prompt does not drop changes that could not be saved.
    MessageBoxHook::QueueAnswer(MessageButton::Yes);
    FileChooserHook::QueuePath(path);
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    QVERIFY(!Form().Files().QuerySaveChanges());
  }

  // Text the file's character set cannot keep is shown before anything is
  // written; Cancel writes nothing and keeps the changes.
  void savingTextTheCharacterSetCannotKeepAsksFirst() {
    TypeClass({QStringLiteral("Lukasz"), QStringLiteral("Ann")}, {});
    // Set directly on the document, because these letters cannot be typed with the test's keys.
    Form().Document().SetCellText(1, 2, "Łukasz Dąbrowski");  // beyond what keys can type here
    const QString path = Path("polish.gbd");
    FileChooserHook::QueuePath(path);
    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    Form().Actions().SaveAs->trigger();
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    const ShownMessage asked = MessageBoxHook::Shown().first();
    QCOMPARE(asked.kind, MessageKind::Warning);
    QCOMPARE(asked.buttons, MessageButtons::OkCancel);
    // The warning names the file's set, and shows what each affected text will read after saving,
    // with lost letters as "?".
    QVERIFY2(asked.text.contains(QStringLiteral("windows-1252")), qPrintable(asked.text));
    QVERIFY2(
        asked.text.contains(QStringLiteral("the name of student 1: \u201cŁukasz Dąbrowski\u201d "
                                           "will read \u201c?ukasz D?browski\u201d")),
        qPrintable(asked.text));
    // Cancel at the warning writes no file and keeps the book modified and untitled.
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(Form().Document().IsModified());
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));

    // OK saves anyway, as the message said it would read.
    FileChooserHook::QueuePath(path);
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().SaveAs->trigger();
    QVERIFY(!Form().Document().IsModified());
    Gradebook saved;
    // Reading the file back shows the lost letters stored as "?".
    QVERIFY(TryReadGradebook(saved, ReadFileBytes(QFile::encodeName(path).toStdString()), nullptr));
    QCOMPARE(saved.StudentName(0), std::string("?ukasz D?browski"));

    // In Central European nothing is lost: no question, and the names come
    // back whole.
    MessageBoxHook::Reset();
    // Switches the document to windows-1250 and marks it modified, so Save writes to the named
    // file without a dialog. No warning appears, and reopening gives the full name.
    Form().Document().SetFileCharset(*FileCharset::FromName("windows-1250"));
    Form().Document().SetModified(true);
    Form().Actions().Save->trigger();
    QCOMPARE(MessageBoxHook::Shown().size(), 0);
    QVERIFY(Form().Files().OpenFile(path));
    QCOMPARE(Cell(1, 2), QStringLiteral("Łukasz Dąbrowski"));
  }

  // The save warning offers UTF-8, which keeps every letter; such a file is
  // read as UTF-8 whatever the setting, and the status bar tells the set.
  void savingInUtf8InsteadKeepsEveryLetter() {
    TypeClass({QStringLiteral("Yildiz"), QStringLiteral("Ann")}, {});
    Form().Document().SetCellText(1, 2, "Yıldız Çelik");
    Form().Document().SetCellText(1, 3, "Łukasz Dąbrowski");
    // New books start in windows-1252.
    QCOMPARE(Panel(3), QStringLiteral("windows-1252"));
    const QString path = Path("class.gbd");
    FileChooserHook::QueuePath(path);
    // Other picks the warning's extra button, which saves in UTF-8 instead.
    MessageBoxHook::QueueAnswer(MessageButton::Other);
    Form().Actions().SaveAs->trigger();
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    QCOMPARE(MessageBoxHook::Shown().first().otherButton, QStringLiteral("Save in UTF-8 instead"));
    QVERIFY(!Form().Document().IsModified());
    QCOMPARE(Panel(3), QStringLiteral("UTF-8"));
    // After the save the book is unmodified, so OnNew asks nothing. It resets the set to
    // windows-1252, and opening the file brings UTF-8 back.
    Form().Files().OnNew();
    QCOMPARE(Panel(3), QStringLiteral("windows-1252"));
    QVERIFY(Form().Files().OpenFile(path));
    QCOMPARE(Cell(1, 2), QStringLiteral("Yıldız Çelik"));
    QCOMPARE(Cell(1, 3), QStringLiteral("Łukasz Dąbrowski"));
    QCOMPARE(Panel(3), QStringLiteral("UTF-8"));

    // Save As offers a file type a set, the gradebook's own chosen at first;
    // a set that cannot keep the names asks, and Cancel keeps UTF-8.
    MessageBoxHook::Reset();
    const QString central = Path("central.gbd");
    // The second argument is the file type the chooser returns as chosen.
    FileChooserHook::QueuePath(central, QStringLiteral("Grade Book Files, Central European "
                                                       "(windows-1250) (*.GBD)"));
    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    Form().Actions().SaveAs->trigger();
    // The dialog first offered the UTF-8 type, the book's own set. The choice of windows-1250 then
    // triggers the warning, and Cancel writes nothing.
    QVERIFY2(FileChooserHook::Shown().last().selectedFilter.contains(
                 QStringLiteral("UTF-8 (every language)")),
             qPrintable(FileChooserHook::Shown().last().selectedFilter));
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    QVERIFY(MessageBoxHook::Shown().first().text.contains(QStringLiteral("windows-1250")));
    QVERIFY(!QFileInfo::exists(central));
    QCOMPARE(Panel(3), QStringLiteral("UTF-8"));
  }

  // Two letters that would read the same after saving would change the
  // averages: refused, with nothing written.
  void lettersThatWouldBecomeOneAreRefusedOnSave() {
    TypeClass({QStringLiteral("Ann")}, {});
    // Two letters, 95 and 85, that would both be stored as "?". Their values would then be mixed
    // up, so the save is refused with an error and no file.
    Book().LetterToNumber.Add("Ą", 95);
    Book().LetterToNumber.Add("Ę", 85);
    const QString path = Path("letters.gbd");
    FileChooserHook::QueuePath(path);
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().SaveAs->trigger();
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    QCOMPARE(MessageBoxHook::Shown().first().kind, MessageKind::Error);
    QVERIFY2(MessageBoxHook::LastText().contains(
                 QStringLiteral("\u201cĄ\u201d and \u201cĘ\u201d would both read \u201c?\u201d")),
             qPrintable(MessageBoxHook::LastText()));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(Form().Document().IsModified());
  }

  // A curved letter shows in the grade's points, as it counts: "B" (85 %)
  // under 50 points curved by 5 is 47.5 points, 95 %.
  void aCurvedLetterShowsWhatItCounts() {
    TypeClass({"Ann"}, {"Essay"});
    Click(2, 2);
    Type(QStringLiteral("B"));
    Press(Qt::Key_Return);
    // Copies the grade's record, so that name, 50 points and a curve of 5 are applied together.
    Grade grade = *Book().GradeOf(2);
    grade.Name = "Essay";
    grade.Points = 50;
    grade.Curve = true;
    grade.CurveAmount = 5;
    Form().Document().ApplyGradeProperties(2, grade);
    // "B" is 85% of 50 points, which is 42.5. The curve adds 5, giving 47.5, which is 95% of 50.
    QCOMPARE(Grid().DisplayText(2, 2), QStringLiteral("47.5"));
    QCOMPARE(Cell(0, 2), QStringLiteral("95"));
    // ShownEntryText counts students and grades from 0, so (0,0) is the grid's (2,2).
    QCOMPARE(Book().ShownEntryText(0, 0), std::string("47.5"));
  }

  // In Edit Names mode the trailing blank row and column never carry a
  // record: a last student or grade whose name was blanked stays one.
  void aBlankedLastNameKeepsItsRecord_data() {
    // Each row blanks the last names a different way before ending in Edit Names mode.
    QTest::addColumn<int>("how");
    QTest::newRow("blanked, then Ctrl+T twice") << 0;
    QTest::newRow("blanked in Move Names mode, then Edit Names") << 1;
    QTest::newRow("a Move Names file whose last names are blank") << 2;
  }
  void aBlankedLastNameKeepsItsRecord() {
    QFETCH(int, how);
    // A Move Names file with a blank grade name and a blank second student. Points and ID are set
    // after opening, so they show whether the same records survive the mode switch.
    if (how == 2) {
      Gradebook book;
      NewBook(book, false);
      book.AppendGrade("");
      book.AppendStudent("Ann");
      book.AppendStudent("");
      book.SetEntry(0, 0, "90");
      book.SetEntry(1, 0, "80");
      const QString path = Path("blank-last.gbd");
      SaveFileAtomically(QFile::encodeName(path).toStdString(), WriteGradebook(book));
      QVERIFY(Form().Files().OpenFile(path));
      Book().GradeOf(2)->Points = 50;
      Book().StudentOf(3)->ID = "B7";
      Form().Actions().EditNamesMode->trigger();
    } else {
      TypeClass({"Ann", "Bob"}, {"Quiz"});
      Click(2, 2);
      Type("90");
      Press(Qt::Key_Return);
      Type("80");
      Press(Qt::Key_Return);
      Book().GradeOf(2)->Points = 50;
      Book().StudentOf(3)->ID = "B7";
      if (how == 0) {
        // Blanks the second student's name and the grade's name in Edit Names, then switches to
        // Move Names and back with two Ctrl+T presses.
        Form().Document().SetCellText(1, 3, "");
        Form().Document().SetCellText(2, 1, "");
        Click(1, 2);
        Press(Qt::Key_T, Qt::ControlModifier);
        Press(Qt::Key_T, Qt::ControlModifier);
      } else {
        // Switches to Move Names first, then clears both names through the properties, keeping the
        // other fields of the records.
        Press(Qt::Key_T, Qt::ControlModifier);
        Student student = *Book().StudentOf(3);
        student.Name.clear();
        Form().Document().ApplyStudentProperties(3, student);
        Grade grade = *Book().GradeOf(2);
        grade.Name.clear();
        Form().Document().ApplyGradeProperties(2, grade);
        Form().Actions().EditNamesMode->trigger();
      }
    }
    QVERIFY(Book().EditNamesMode);
    // Both records remain and the entry "80" is kept. The places past the end of the class, the
    // trailing blanks, have no record.
    QCOMPARE(Book().StudentCount(), 2);
    QCOMPARE(Book().GradeCount(), 1);
    QCOMPARE(Book().EntryText(1, 0), std::string("80"));
    QVERIFY(!Book().StudentOf(Book().PlaceCount(Axis::Students) - 1));
    QVERIFY(!Book().GradeOf(Book().PlaceCount(Axis::Grades) - 1));
    // Saved with its entries.
    Gradebook saved;
    // A round trip in memory, to check that the entries are written too.
    QVERIFY(TryReadGradebook(saved, WriteGradebook(Book()), nullptr));
    QCOMPARE(saved.StudentCount(), 2);
    QCOMPARE(saved.EntryText(1, 0), std::string("80"));
    // Typing the names back keeps the records.
    Click(1, 3);
    Type("Bob");
    Press(Qt::Key_Return);
    Click(2, 1);
    Type("Quiz");
    Press(Qt::Key_Tab);
    // The ID "B7" and 50 points show these are the same records, not new ones made by typing.
    QCOMPARE(Book().StudentAt(1)->ID, std::string("B7"));
    QCOMPARE(Book().GradeAt(0)->Points, 50.0);
    QCOMPARE(Book().StudentCount(), 2);
    QCOMPARE(Book().GradeCount(), 1);
    // And the student can be deleted.
    Click(1, 3);
    // Answers the delete confirmation.
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().DeleteStudent->trigger();
    QCOMPARE(Book().StudentCount(), 1);
  }

  void readErrorsSayWhichFileAndWhy() {
    const QString good = WriteBook("good.gbd", 2, 2);
    const std::string data = ReadFileBytes(QFile::encodeName(good).toStdString());
    const QString cut = Path("cut.gbd");
    // Cuts a valid file by 7 bytes and by 40 bytes. The expected texts show that each cut gives a
    // different reason.
    SaveFileAtomically(QFile::encodeName(cut).toStdString(), data.substr(0, data.size() - 7));
    const QString shortened = Path("shortened.gbd");
    SaveFileAtomically(QFile::encodeName(shortened).toStdString(),
                       data.substr(0, data.size() - 40));
    struct Case {
      QString path;
      QString text;
    };
    const Case cases[] = {
        {cut, QStringLiteral("File Read Error: cut.gbd\nthe file ends too early.")},
        {shortened, QStringLiteral("shortened.gbd\nthe file declares more students, grades "
                                   "or texts than it holds.")},
        {window_.Folder(), QStringLiteral("Is a directory")},
    };
    for (const Case& c : cases) {
      // Reset per case, so Shown holds only this case's error box.
      MessageBoxHook::Reset();
      MessageBoxHook::QueueAnswer(MessageButton::Ok);
      QVERIFY(!Form().Files().OpenFile(c.path));
      QCOMPARE(MessageBoxHook::Shown().size(), 1);
      QCOMPARE(MessageBoxHook::Shown().first().title, QStringLiteral("File Read Error"));
      QVERIFY2(MessageBoxHook::LastText().contains(c.text), qPrintable(MessageBoxHook::LastText()));
    }
  }

  // Each menu item with a hint shows it in the hint panel; the grid carries
  // the hint of Edit Names mode.
  void menuHintsGoToTheHintPanel() {
    const std::pair<QAction*, QString> hints[] = {
        {Form().Actions().New, QStringLiteral("New File")},
        {Form().Actions().Open, QStringLiteral("Open a file")},
        {Form().Actions().Save, QStringLiteral("Save current file")},
        {Form().Actions().Password, QStringLiteral("Change/Set password")},
        {Form().Actions().Exit, QStringLiteral("Exit application")},
        {Form().Actions().OptionsDescription, QStringLiteral("Description")},
    };
    // Saved so that the hint the grid puts there can be compared after the menu hints are gone.
    const QString cellHint = Panel(2);
    QVERIFY(!cellHint.isEmpty());
    for (const auto& [action, hint] : hints) {
      QCOMPARE(action->statusTip(), hint);
      // Sends the action's hint to the form as a status tip, and returns true once it has been
      // sent.
      QVERIFY(action->showStatusText(&Form()));
      QCOMPARE(Panel(2), hint);
    }
    // An empty status tip, as when the pointer leaves a menu, brings back the cell's hint. The
    // status bar's own message stays empty, because hints go only to panel 2.
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(&Form(), &leave);
    QCOMPARE(Panel(2), cellHint);
    QVERIFY(Form().statusBar()->currentMessage().isEmpty());
    QCOMPARE(Grid().statusTip(), QStringLiteral("Edit names and grades, then press Tab or Enter"));
  }

  // The first window shows a class of 30 students and 10 grades on a
  // 1366 x 768 screen, and never more than the screen; it is centred.
  void theFirstWindowShowsAClassAndFitsTheScreen() {
    const QRect area = Form().screen()->availableGeometry();
    // The window frame lies within the screen's free area and is centred within one pixel.
    QVERIFY(area.contains(Form().frameGeometry()));
    QVERIFY(qAbs(Form().frameGeometry().center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(Form().frameGeometry().center().y() - area.center().y()) <= 1);

    // FirstSize is given a 1366 x 728 free area and must stay within it.
    const QSize laptop = MainWindow::FirstSize(Form().fontMetrics(), QSize(1366, 728));
    QVERIFY(laptop.width() <= 1366 && laptop.height() <= 728);
    MainWindow window;
    window.resize(laptop);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Resized again after showing, because the window system may change the size on show.
    // QTRY_COMPARE waits for it to settle.
    window.resize(laptop);
    QTRY_COMPARE(window.size(), laptop);
    const StringGrid& grid = *window.findChild<StringGrid*>();
    // 32 rows of the default height: 30 students plus the averages and names rows. 12 columns: 10
    // grades plus the same two.
    QTRY_VERIFY(grid.viewport()->height() >= 32 * (window.fontMetrics().height() + 4));
    QVERIFY2(grid.viewport()->width() >= 12 * grid.DefaultColWidth(),
             qPrintable(QString::number(grid.viewport()->width())));
  }

  // Every column is exactly as wide as its widest shown text (plus 10), or
  // the default width: over a varied class, and again in another font.
  void columnWidthsAreThoseOfThePlainMeasure() {
    Gradebook book;
    const int students = 40, grades = 6;
    NewBook(book, false);
    const char* samples[] = {"87",   "92.5", "B+", "100", "W", "7 late",     "absent all week",
                             "Łódź", "ﬁnal", "AV", "1e3", "",  "WWWWWWWWWW", "iiiiiiiiiiii"};
    for (int g = 0; g < grades; ++g) {
      auto grade = book.NewGrade();
      // The fourth grade is curved, so its shown texts differ from the stored ones.
      grade->Curve = g == 3;
      grade->CurveAmount = 2.5;
      book.AppendGrade("Grade " + std::to_string(g + 1), *grade);
    }
    for (int s = 0; s < students; ++s) {
      // Names are s % 17 + 1 copies of one letter. Student 0 is "A", and student 18 is "SS".
      book.AppendStudent(std::string(static_cast<size_t>(s % 17 + 1), 'A' + s % 26));
      for (int g = 0; g < grades; ++g)
        book.SetEntry(s, g, samples[(s * 7 + g * 3) % std::size(samples)]);
    }
    const QString path = Path("varied.gbd");
    SaveFileAtomically(QFile::encodeName(path).toStdString(), WriteGradebook(book));
    // The file is reopened after each font change, so the widths are measured in the new font.
    for (const QString& family : {QString(), QStringLiteral("Liberation Serif")}) {
      if (!family.isEmpty()) {
        QFont font(family, 14);
        Form().setFont(font);
      }
      QVERIFY(Form().Files().OpenFile(path));
      const QFontMetrics metrics = Grid().fontMetrics();
      for (int col = 0; col < Grid().ColCount(); ++col) {
        // Expected width: the default, or the widest non-empty shown text plus 10 if that is
        // larger.
        int plain = Grid().DefaultColWidth();
        for (int row = 0; row < Grid().RowCount(); ++row) {
          const QString text = Grid().DisplayText(col, row);
          if (!text.isEmpty()) plain = std::max(plain, metrics.horizontalAdvance(text) + 10);
        }
        QCOMPARE(Grid().ColWidth(col), plain);
      }
    }
  }

  void closingWritesTheLetterTablesUnlessCancelled() {
    const QString tables = QDir(UserDataFolder()).filePath("default.ltd");
    TypeClass({"Ann"}, {});
    // Cancel at the save prompt stops the close, so the window stays open and no letter tables are
    // written.
    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    QVERIFY(!Form().close());
    QVERIFY(Form().isVisible());
    QVERIFY(!QFileInfo::exists(tables));

    // Adds a letter so there is something to write. No discards the gradebook, but the close still
    // writes the tables.
    Book().LetterToNumber.Add("Z", 42);
    MessageBoxHook::QueueAnswer(MessageButton::No);
    QVERIFY(Form().close());
    QVERIFY(QFileInfo::exists(tables));

    // The next start reads them back from the user's folder.
    QVERIFY(window_.Start());
    QCOMPARE(Book().LetterToNumber.NumberForLetter("Z"), 42.0);
  }

  void theCommandsOfOtherWindowsAreEnabled() {
    // These commands open other windows, and must be enabled on a fresh start.
    QVERIFY(Form().Actions().CheckGradebook->isEnabled());
    QVERIFY(Form().Actions().Print->isEnabled());
    QVERIFY(Form().Actions().PopupPrint->isEnabled());
    QVERIFY(Form().Actions().PopupSave->isEnabled());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
