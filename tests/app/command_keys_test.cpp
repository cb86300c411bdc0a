// The keys of both keyboards, "Classic" and "Desktop standard", pressed in the
// window: each reaches its one command (the shortcut itself is caught before
// the command runs), keys a keyboard leaves free reach none, and the grid's
// Tab and Enter move as the keyboard says.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QTest>

#include <map>

#include "class_bytes.h"
#include "command_keys.h"
#include "grade_grid_controller.h"
#include "gradebook_document.h"
#include "main_window.h"
#include "string_grid.h"
#include "window_fixture.h"

namespace {

// Catches the shortcut events the window's actions receive, so that pressing
// a key shows which command it reaches without running it.
class ShortcutCatcher : public QObject {
 public:
  QList<QAction*> reached;
  bool ambiguous = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return false;
    auto* action = qobject_cast<QAction*>(watched);
    if (!action) return false;
    reached << action;
    ambiguous = ambiguous || static_cast<QShortcutEvent*>(event)->isAmbiguous();
    return true;
  }
};

const std::map<QString, QAction * MainActions::*>& Commands() {
  using A = MainActions;
  static const std::map<QString, QAction* A::*> commands = {
      {"New", &A::New},
      {"Open", &A::Open},
      {"Save", &A::Save},
      {"SaveAs", &A::SaveAs},
      {"Password", &A::Password},
      {"Print", &A::Print},
      {"Exit", &A::Exit},
      {"Undo", &A::Undo},
      {"Redo", &A::Redo},
      {"CopyAverages", &A::CopyAverages},
      {"CopyStudents", &A::CopyStudents},
      {"CopyEntries", &A::CopyEntries},
      {"Paste", &A::Paste},
      {"PasteEntries", &A::PasteEntries},
      {"StudentProperties", &A::StudentProperties},
      {"GradeProperties", &A::GradeProperties},
      {"ToggleNamesMode", &A::ToggleNamesMode},
      {"CheckGradebook", &A::CheckGradebook},
      {"OptionsCategories", &A::OptionsCategories},
      {"OptionsLetters", &A::OptionsLetters},
      {"OptionsDescription", &A::OptionsDescription},
  };
  return commands;
}

}  // namespace

class CommandKeysTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  StringGrid& Grid() { return *Form().Grid(); }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }
  void init() {
    QVERIFY(window_.StartActive());
    QCOMPARE(
        Form().Document().Load(ClassBytes({{"Ann", "", "80"}, {"Bob", "", "70"}}), kNoPassword),
        LoadResult::Loaded);
    // Two students and two grades, a step each way, the current cell an
    // entry: every command with a key is enabled.
    Form().Document().SetCellText(3, 1, "Quiz 2");
    Form().GridController().CommitCurrentCell();
    Form().Document().SetCellText(2, 2, "81");
    Form().Document().Undo();  // one step to undo, one to redo
    Grid().SetCurrentCell(2, 3);
  }
  void cleanup() { window_.Stop(); }

  void eachKeyReachesItsCommand_data() {
    QTest::addColumn<KeyboardScheme>("keyboard");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("command");  // empty: no command
    const auto classic = KeyboardScheme::Classic;
    const auto desktop = KeyboardScheme::DesktopStandard;
    struct Row {
      KeyboardScheme keyboard;
      QKeyCombination key;
      const char* command;
    };
    const Row rows[] = {
        {classic, Qt::CTRL | Qt::Key_N, "New"},
        {classic, Qt::CTRL | Qt::Key_O, "Open"},
        {classic, Qt::ALT | Qt::Key_S, "Save"},
        {classic, Qt::CTRL | Qt::Key_A, "SaveAs"},
        {classic, Qt::CTRL | Qt::Key_W, "Password"},
        {classic, Qt::CTRL | Qt::Key_P, "Print"},
        {classic, Qt::ALT | Qt::Key_X, "Exit"},
        {classic, Qt::CTRL | Qt::Key_Z, "Undo"},
        {classic, Qt::CTRL | Qt::Key_Y, "Redo"},
        {classic, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "Redo"},
        {classic, Qt::ALT | Qt::Key_A, "CopyAverages"},
        {classic, Qt::ALT | Qt::Key_N, "CopyStudents"},
        {classic, Qt::CTRL | Qt::Key_C, "CopyEntries"},
        {classic, Qt::CTRL | Qt::Key_V, "Paste"},
        {classic, Qt::CTRL | Qt::SHIFT | Qt::Key_V, "PasteEntries"},
        {classic, Qt::CTRL | Qt::Key_S, "StudentProperties"},
        {classic, Qt::CTRL | Qt::Key_G, "GradeProperties"},
        {classic, Qt::CTRL | Qt::Key_T, "ToggleNamesMode"},
        {classic, Qt::ALT | Qt::Key_C, "CheckGradebook"},
        {classic, Qt::CTRL | Qt::Key_5, "OptionsCategories"},
        {classic, Qt::CTRL | Qt::Key_L, "OptionsLetters"},
        {classic, Qt::CTRL | Qt::Key_D, "OptionsDescription"},
        {classic, Qt::CTRL | Qt::Key_Q, ""},
        {classic, Qt::CTRL | Qt::Key_I, ""},
        {desktop, Qt::CTRL | Qt::Key_N, "New"},
        {desktop, Qt::CTRL | Qt::Key_O, "Open"},
        {desktop, Qt::CTRL | Qt::Key_S, "Save"},
        {desktop, Qt::CTRL | Qt::SHIFT | Qt::Key_S, "SaveAs"},
        {desktop, Qt::CTRL | Qt::Key_W, "Password"},
        {desktop, Qt::CTRL | Qt::Key_P, "Print"},
        {desktop, Qt::CTRL | Qt::Key_Q, "Exit"},
        {desktop, Qt::CTRL | Qt::Key_Z, "Undo"},
        {desktop, Qt::CTRL | Qt::Key_Y, "Redo"},
        {desktop, Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "Redo"},
        {desktop, Qt::ALT | Qt::Key_A, "CopyAverages"},
        {desktop, Qt::ALT | Qt::Key_N, "CopyStudents"},
        {desktop, Qt::CTRL | Qt::Key_C, "CopyEntries"},
        {desktop, Qt::CTRL | Qt::Key_V, "Paste"},
        {desktop, Qt::CTRL | Qt::SHIFT | Qt::Key_V, "PasteEntries"},
        {desktop, Qt::CTRL | Qt::Key_I, "StudentProperties"},
        {desktop, Qt::CTRL | Qt::Key_G, "GradeProperties"},
        {desktop, Qt::CTRL | Qt::Key_T, "ToggleNamesMode"},
        {desktop, Qt::ALT | Qt::Key_C, "CheckGradebook"},
        {desktop, Qt::CTRL | Qt::Key_5, "OptionsCategories"},
        {desktop, Qt::CTRL | Qt::Key_L, "OptionsLetters"},
        {desktop, Qt::CTRL | Qt::Key_D, "OptionsDescription"},
        {desktop, Qt::CTRL | Qt::Key_A, ""},  // select all, in the cell
        {desktop, Qt::ALT | Qt::Key_S, ""},
        {desktop, Qt::ALT | Qt::Key_X, ""},
    };
    for (const Row& row : rows)
      QTest::addRow("%s %s", row.keyboard == classic ? "classic" : "desktop",
                    qPrintable(QKeySequence(row.key).toString()))
          << row.keyboard << QKeySequence(row.key) << QString::fromLatin1(row.command);
  }

  // From the grid and from its open editor alike.
  void eachKeyReachesItsCommand() {
    QFETCH(KeyboardScheme, keyboard);
    QFETCH(QKeySequence, key);
    QFETCH(QString, command);
    Form().ApplyKeyboard(keyboard);
    QAction* expected = command.isEmpty() ? nullptr : Form().Actions().*Commands().at(command);
    if (expected) {
      QVERIFY2(expected->isEnabled(), qPrintable(command));
      // The menus show the key in force.
      QCOMPARE(expected->shortcuts().contains(key), true);
    }
    ShortcutCatcher catcher;
    qApp->installEventFilter(&catcher);
    for (bool editorOpen : {false, true}) {
      Grid().SetCurrentCellUnchecked(2, 3);  // one cell: Desktop's Ctrl+A selects every entry
      if (editorOpen)
        Grid().ShowEditor();
      else
        Grid().HideEditor();
      QTRY_VERIFY(QApplication::focusWidget() != nullptr);
      QCOMPARE(Grid().EditorMode(), editorOpen);
      catcher.reached.clear();
      QTest::keySequence(QApplication::focusWidget(), key);
      QVERIFY(!catcher.ambiguous);
      if (expected)
        QCOMPARE(catcher.reached, QList<QAction*>{expected});
      else
        QVERIFY(catcher.reached.isEmpty());
    }
    qApp->removeEventFilter(&catcher);
  }

  // Desktop standard: Tab and Shift+Tab move right and left, Enter and
  // Shift+Enter down and up. Classic: Enter and Tab go down a grade.
  void tabAndEnterFollowTheKeyboard() {
    Grid().SetCurrentCell(2, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QPoint(Grid().Col(), Grid().Row()), QPoint(2, 3));
    Form().ApplyKeyboard(KeyboardScheme::DesktopStandard);
    Grid().SetCurrentCell(2, 2);
    const struct {
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      QPoint to;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, {3, 2}},
        {Qt::Key_Tab, Qt::NoModifier, {3, 2}},  // the blank column holds no grade
        {Qt::Key_Backtab, Qt::ShiftModifier, {2, 2}},
        {Qt::Key_Return, Qt::NoModifier, {2, 3}},
        {Qt::Key_Return, Qt::NoModifier, {2, 3}},  // nor the blank row a student
        {Qt::Key_Return, Qt::ShiftModifier, {2, 2}},
        {Qt::Key_Return, Qt::ShiftModifier, {2, 1}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {2, 1}},  // never onto the caption
        {Qt::Key_Return, Qt::NoModifier, {2, 2}},
    };
    for (const auto& step : steps) {
      QTest::keyClick(QApplication::focusWidget(), step.key, step.mods);
      QCOMPARE(QPoint(Grid().Col(), Grid().Row()), step.to);
    }
    // Typing then Tab keeps what was typed.
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(Form().Document().Book().CellText(2, 2), std::string("9"));
    QCOMPARE(QPoint(Grid().Col(), Grid().Row()), QPoint(3, 2));
  }

  // Desktop standard's Ctrl+A: the cell's text in the open editor, every
  // entry outside it (a rectangle Copy takes as text). Classic keeps Save As.
  void ctrlASelectsTheTextOrEveryEntry() {
    Form().ApplyKeyboard(KeyboardScheme::DesktopStandard);
    Grid().SetCurrentCell(2, 3);
    Grid().ShowEditor();
    QTRY_VERIFY(Grid().Editor()->hasFocus());
    Grid().Editor()->deselect();
    QTest::keyClick(Grid().Editor(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(Grid().Editor()->selectedText(), QStringLiteral("70"));
    QVERIFY(!Grid().HasRange());

    Grid().HideEditor();
    QTRY_VERIFY(QApplication::focusWidget() == &Grid());
    QTest::keyClick(&Grid(), Qt::Key_A, Qt::ControlModifier);
    const Gradebook& book = Form().Document().Book();
    QCOMPARE(Grid().Selection(),
             QRect(QPoint(2, 2), QPoint(book.LastGradeColumn(), book.LastStudentRow())));
    QCOMPARE(Grid().SelectionText(), QStringLiteral("80\t\n70\t\n"));
  }
};

QTEST_MAIN(CommandKeysTest)
#include "command_keys_test.moc"
