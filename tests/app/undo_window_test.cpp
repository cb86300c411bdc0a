// Undo and redo in the main window, driven as a teacher drives them: the Edit
// menu, the keys, the tool buttons and the pop-up menu, the cell editor's own
// Ctrl+Z, and what the grid and the status bar show afterwards.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>
#include <QUndoStack>

#include "file_commands.h"
#include "gradebook_document.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "window_fixture.h"

class UndoWindowTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  StringGrid& Grid() { return *Form().Grid(); }
  const Gradebook& Book() { return Form().Document().Book(); }
  const MainActions& Actions() { return Form().Actions(); }
  QString Cell(int col, int row) { return QString::fromStdString(Book().CellText(col, row)); }
  QString Panel(int i) { return Form().StatusPanel(i)->text(); }
  QPoint Current() { return {Grid().Col(), Grid().Row()}; }

  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
  void Click(int col, int row) {
    Grid().SetLeftCol(Grid().FixedCols());
    Grid().SetTopRow(Grid().FixedRows());
    const QRect rect = Grid().CellRect(col, row);
    QVERIFY2(!rect.isEmpty(), "cell not shown");
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }
  // Names down column 1 with Enter, grade names across row 1 with Tab.
  void TypeClass(const QStringList& students, const QStringList& grades) {
    Click(1, 2);
    for (const QString& name : students) {
      Type(name);
      Press(Qt::Key_Return);
    }
    Click(2, 1);
    for (const QString& name : grades) {
      Type(name);
      Press(Qt::Key_Tab);
    }
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }

  void init() { QVERIFY(window_.StartActive()); }

  void cleanup() {
    window_.Stop();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  // The commands name their step, everywhere they stand, and are enabled
  // only when there is a step to take.
  void theCommandsNameTheStep() {
    QVERIFY(!Actions().Undo->isEnabled());
    QVERIFY(!Actions().Redo->isEnabled());
    QCOMPARE(Form().Menus().EditMenu->actions().mid(0, 2),
             (QList<QAction*>{Actions().Undo, Actions().Redo}));
    const QList<QAction*> tools = Form().Menus().MainToolBar->actions();
    QVERIFY(tools.contains(Actions().Undo) && tools.contains(Actions().Redo));
    QCOMPARE(Form().Menus().GridPopup->actions().mid(0, 2),
             (QList<QAction*>{Actions().PopupUndo, Actions().PopupRedo}));

    TypeClass({"Ann", "Bob & Co"}, {"Q1"});
    QCOMPARE(Actions().Undo->text(), QStringLiteral("&Undo New Grade \"Q1\""));
    Click(1, 3);
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Actions().DeleteStudent->trigger();
    // A "&" of the name stays a "&" in the menu.
    QCOMPARE(Actions().Undo->text(), QStringLiteral("&Undo Delete Student \"Bob && Co\""));
    QCOMPARE(Actions().PopupUndo->text(), Actions().Undo->text());
    QCOMPARE(Actions().Undo->toolTip(), QStringLiteral("Undo Delete Student \"Bob & Co\""));
    QVERIFY(Actions().PopupUndo->isEnabled());

    Actions().PopupUndo->trigger();
    QCOMPARE(Cell(1, 3), QStringLiteral("Bob & Co"));
    QCOMPARE(Actions().Redo->text(), QStringLiteral("&Redo Delete Student \"Bob && Co\""));
    QVERIFY(Actions().PopupRedo->isEnabled());
    Actions().PopupRedo->trigger();
    QCOMPARE(Grid().RowCount(), 4);
    QVERIFY(!Actions().Redo->isEnabled());
    QCOMPARE(Actions().Redo->text(), QStringLiteral("&Redo"));
  }

  // After an undo the changed cell is current and shown, the averages and
  // the column widths are those of the state undone to.
  void theGridFollowsUndoAndRedo() {
    TypeClass({"Ann", "Bob"}, {"Q1"});
    const int nameWidth = Grid().ColWidth(1);
    Click(2, 2);
    Type(QStringLiteral("90"));
    Press(Qt::Key_Return);
    Type(QStringLiteral("70"));
    Press(Qt::Key_Return);
    QCOMPARE(Cell(2, 0), QStringLiteral("80"));
    Click(1, 3);
    Type(QStringLiteral("Bartholomew Montgomery-Fitzwilliam"));
    Press(Qt::Key_Return);
    QVERIFY(Grid().ColWidth(1) > nameWidth);

    Actions().Undo->trigger();
    QCOMPARE(Cell(1, 3), QStringLiteral("Bob"));
    QCOMPARE(Grid().ColWidth(1), nameWidth);
    QCOMPARE(Current(), QPoint(1, 3));

    Grid().SetTopRow(2);
    Actions().Undo->trigger();
    QCOMPARE(Cell(2, 3), QString());
    QCOMPARE(Current(), QPoint(2, 3));
    QVERIFY(!Grid().CellRect(2, 3).isEmpty());
    QCOMPARE(Cell(2, 0), QStringLiteral("90"));
    QCOMPARE(Cell(0, 3), QString());
    QCOMPARE(Grid().Editor()->text(), QString());

    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Cell(2, 3), QStringLiteral("70"));
    QCOMPARE(Cell(2, 0), QStringLiteral("80"));
    QCOMPARE(Grid().Editor()->text(), QStringLiteral("70"));
    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(2, 3), QString());
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Cell(2, 3), QStringLiteral("70"));
  }

  // While the editor has a change of its own, Ctrl+Z undoes in the editor;
  // then the steps before.
  void theEditorsOwnUndoComesFirst() {
    TypeClass({"Ann", "Bob"}, {"Q1"});
    Click(2, 2);
    Type(QStringLiteral("90"));
    Press(Qt::Key_Return);
    QCOMPARE(Current(), QPoint(2, 3));
    const int steps = Form().Document().History().count();
    Type(QStringLiteral("7"));
    QCOMPARE(Cell(2, 3), QStringLiteral("7"));
    QCOMPARE(Form().Document().History().count(), steps + 1);

    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(2, 3), QString());
    QCOMPARE(Grid().Editor()->text(), QString());
    // Undone in the editor, the typing left no step behind, not even one to redo.
    QCOMPARE(Form().Document().History().count(), steps);
    QVERIFY(!Actions().Redo->isEnabled());
    QCOMPARE(Current(), QPoint(2, 3));
    QVERIFY(Grid().CellRect(2, 3).isValid());

    Press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(2, 2), QString());
    QCOMPARE(Current(), QPoint(2, 2));
    // The editor of the cell moved to keeps nothing of the other cell's typing.
    QVERIFY(!Grid().Editor()->isUndoAvailable());
  }

  // Undone back to the state saved, the gradebook is no longer modified.
  void undoToTheSavedState() {
    TypeClass({"Ann"}, {"Q1"});
    QVERIFY(Form().Files().SaveToFile(window_.Path("class.gbd")));
    QCOMPARE(Panel(0), QString());
    Click(2, 2);
    Type(QStringLiteral("5"));
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
    Click(1, 2);
    Actions().Undo->trigger();
    QCOMPARE(Panel(0), QString());
    QVERIFY(!Form().Document().IsModified());
    Actions().Redo->trigger();
    QCOMPARE(Panel(0), QStringLiteral("Modified"));
  }

  // A sort from the menu, undone: the rows and the Sort submenu's check come
  // back, and the current cell stays with its student.
  void aSortComesBack() {
    TypeClass({"Zoe", "Ann", "Bob"}, {"Q1"});
    const bool userInputChecked = Actions().SortStudentsByUserInput->isChecked();
    Click(1, 3);  // Ann
    Actions().SortStudentsByName->trigger();
    QCOMPARE(Cell(1, 2), QStringLiteral("Ann"));
    QCOMPARE(Actions().Undo->text(), QStringLiteral("&Undo Sort Students"));
    QVERIFY(Actions().SortStudentsByName->isChecked());
    QCOMPARE(Current(), QPoint(1, 2));

    Actions().Undo->trigger();
    QCOMPARE(Cell(1, 2), QStringLiteral("Zoe"));
    QCOMPARE(Cell(1, 3), QStringLiteral("Ann"));
    QVERIFY(!Actions().SortStudentsByName->isChecked());
    QCOMPARE(Actions().SortStudentsByUserInput->isChecked(), userInputChecked);
    QCOMPARE(Current(), QPoint(1, 3));
    Actions().Redo->trigger();
    QCOMPARE(Cell(1, 4), QStringLiteral("Zoe"));
    QVERIFY(Actions().SortStudentsByName->isChecked());
  }

  // An undone move puts the cursor where the student or grade returned to;
  // a redone one, where it went.
  void anUndoneMoveTakesTheCursorBack() {
    TypeClass({"Ann", "Bob", "Cy"}, {"Q1", "Q2"});
    Press(Qt::Key_T, Qt::ControlModifier);
    Form().Document().MoveStudent(2, 4);
    Click(3, 3);
    Actions().Undo->trigger();
    QCOMPARE(Cell(1, 2), QStringLiteral("Ann"));
    QCOMPARE(Current(), QPoint(3, 2));
    Actions().Redo->trigger();
    QCOMPARE(Cell(1, 4), QStringLiteral("Ann"));
    QCOMPARE(Current(), QPoint(3, 4));

    Form().Document().MoveGrade(3, 2);
    Click(2, 3);
    Actions().Undo->trigger();
    QCOMPARE(Cell(3, 1), QStringLiteral("Q2"));
    QCOMPARE(Current(), QPoint(3, 3));
  }

  // A switch of the names mode undone puts the grid back in the other mode.
  void theNamesModeComesBack() {
    TypeClass({"Ann"}, {"Q1"});
    Press(Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(Panel(1), QStringLiteral("Move Names"));
    QCOMPARE(Grid().RowCount(), 3);
    Actions().Undo->trigger();
    QVERIFY(Book().EditNamesMode);
    QCOMPARE(Panel(1), QStringLiteral("Edit Names"));
    QVERIFY(Actions().EditNamesMode->isChecked());
    QCOMPARE(Grid().FixedRows(), 1);
    QCOMPARE(Grid().RowCount(), 4);
    QCOMPARE(Grid().ColCount(), 4);
    QVERIFY(!Grid().HasOption(GridOption::RowMoving));
    Actions().Redo->trigger();
    QCOMPARE(Grid().FixedRows(), 2);
    QVERIFY(Grid().HasOption(GridOption::RowMoving));
  }
};

QTEST_MAIN(UndoWindowTest)
#include "gradebook_table.h"
#include "undo_window_test.moc"
