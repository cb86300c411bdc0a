// The grid as a teacher's hands meet it: Escape, the cell editor's own
// clipboard keys, Paste Entries and Copy Entries, the cell after opening, the
// names column kept in view, dragged column widths and the pop-up menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

#include <string>
#include <vector>

#include "class_bytes.h"
#include "clipboard_commands.h"
#include "gradebook_document.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "window_fixture.h"
#include "writable_book.h"

class GridEditingTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  GradebookDocument& Document() { return Form().Document(); }
  const Gradebook& Book() { return Document().Book(); }
  StringGrid& Grid() { return *Form().Grid(); }
  const MainActions& Actions() { return Form().Actions(); }
  QString Cell(int col, int row) { return QString::fromStdString(Book().CellText(col, row)); }
  QPoint Current() { return {Grid().Col(), Grid().Row()}; }

  void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
  }
  void Click(int col, int row) {
    const QRect rect = Grid().CellRect(col, row);
    QVERIFY2(!rect.isEmpty(), "cell not shown");
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
  }
  void Open(const std::vector<Pupil>& pupils) {
    QCOMPARE(Document().Load(ClassBytes(pupils), kNoPassword), LoadResult::Loaded);
  }
  // Ann 80, Bob 70, Cy 60, Dee 50, Eve 40 under "Quiz", then "Test 1"
  // (curved by 5) and "HW", both empty.
  void OpenClassOfFive() {
    Open({{"Ann", "", "80"},
          {"Bob", "", "70"},
          {"Cy", "", "60"},
          {"Dee", "", "50"},
          {"Eve", "", "40"}});
    Gradebook& book = WritableBook(Document());
    book.AppendGrade("Test 1").Curve = true;
    book.MutableGradeAt(1)->CurveAmount = 5;
    book.AppendGrade("HW");
    Document().ResetTable();
    Document().RefreshAverages();
  }
  QStringList Column(int grade) {
    QStringList entries;
    for (int i = 0; i < Book().StudentCount(); ++i)
      entries << QString::fromStdString(Book().EntryText(i, grade));
    return entries;
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }
  void init() {
    QGuiApplication::clipboard()->clear();
    QVERIFY(window_.StartActive());
  }
  void cleanup() {
    window_.Stop();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  // Escape after typing puts the text back and closes the editor: no step,
  // no change of an average, nothing modified. A name typed into the blank
  // row takes its new student with it.
  void escapePutsBackWhatWasTyped() {
    Open({{"Ann", "", "80"}, {"Bob", "", "70"}});
    Click(2, 2);
    const QString classAverage = Cell(2, 0);
    const int steps = Document().History().count();
    Type(QStringLiteral("7"));
    QCOMPARE(Cell(2, 2), QStringLiteral("7"));
    QVERIFY(Cell(2, 0) != classAverage);
    Press(Qt::Key_Escape);
    QCOMPARE(Cell(2, 2), QStringLiteral("80"));
    QCOMPARE(Cell(2, 0), classAverage);
    QCOMPARE(Document().History().count(), steps);
    QVERIFY(!Document().IsModified());
    QVERIFY(!Grid().EditorMode());
    QCOMPARE(Current(), QPoint(2, 2));
    // Nothing typed: Escape changes nothing; typing opens the editor again.
    Press(Qt::Key_Escape);
    QCOMPARE(Cell(2, 2), QStringLiteral("80"));
    Type(QStringLiteral("9"));
    QVERIFY(Grid().EditorMode());
    QCOMPARE(Cell(2, 2), QStringLiteral("9"));

    Click(1, 4);  // the blank row of Edit Names mode
    Type(QStringLiteral("Cy"));
    QCOMPARE(Book().StudentCount(), 3);
    Press(Qt::Key_Escape);
    QCOMPARE(Book().StudentCount(), 2);
    QCOMPARE(Grid().RowCount(), 5);
    QCOMPARE(Cell(1, 4), QString());
    QCOMPARE(Actions().Undo->text(), QStringLiteral("&Undo Entry \"9\""));
    // What was committed stays: Escape after Enter has nothing to take back.
    Click(2, 3);
    Type(QStringLiteral("55"));
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    QCOMPARE(Cell(2, 3), QStringLiteral("55"));
  }

  // In the open editor Copy, Cut and Paste act on its text; the gradebook's
  // own student block is pasted as students wherever it is pasted, and
  // outside the editor plain text is a class list as before.
  void theCellEditorsClipboard() {
    Open({{"Ann", "", "80"}, {"Bob", "", "70"}});
    QClipboard& clipboard = *QGuiApplication::clipboard();
    Click(2, 2);
    clipboard.setText(QStringLiteral("95"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cell(2, 2), QStringLiteral("95"));
    QCOMPARE(Book().StudentCount(), 2);
    Grid().Editor()->selectAll();
    Press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Cell(2, 2), QString());
    QCOMPARE(clipboard.text(), QStringLiteral("95"));
    Actions().Paste->trigger();  // the Edit menu's Paste, the editor focused
    QCOMPARE(Cell(2, 2), QStringLiteral("95"));
    Grid().Editor()->selectAll();
    clipboard.clear();
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard.text(), QStringLiteral("95"));

    // A student block from Copy Students stays a paste of students.
    clipboard.setMimeData(Form().Clipboard().MakeMimeData(ClipboardFormat::Students));
    Press(Qt::Key_Return);
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Book().StudentCount(), 2);  // the same names: nothing added
    QCOMPARE(Cell(2, 3), QStringLiteral("70"));

    // No editor open: plain text is a class list.
    Grid().HideEditor();
    clipboard.setText(QStringLiteral("Dan\n"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Book().StudentCount(), 3);
    QCOMPARE(Book().StudentName(2), std::string("Dan"));
  }

  // After New and Open no editor is open; the current cell is the first
  // entry, or the first name when there is no entry yet.
  void openingPutsNoNameAtRisk() {
    QCOMPARE(Current(), QPoint(1, 2));
    QVERIFY(!Grid().EditorMode());
    Open({{"Ann", "", "80"}});
    QCOMPARE(Current(), QPoint(2, 2));
    QVERIFY(!Grid().EditorMode());
    QCOMPARE(Cell(1, 2), QStringLiteral("Ann"));
    Type(QStringLiteral("9"));
    QVERIFY(Grid().EditorMode());
    QCOMPARE(Cell(2, 2), QStringLiteral("9"));
    QCOMPARE(Cell(1, 2), QStringLiteral("Ann"));
    Document().SetModified(false);
    Actions().New->trigger();
    QCOMPARE(Current(), QPoint(1, 2));
    QVERIFY(!Grid().EditorMode());
    // A scroll does not open it either.
    Grid().SetTopRow(2);
    QVERIFY(!Grid().EditorMode());
  }

  // A 3 x 4 block from the name of Bob over the names, Quiz, the curved Test
  // 1 and HW: one step, names and the curved grade skipped and said so.
  void pasteEntriesOfABlock() {
    OpenClassOfFive();
    Click(1, 3);
    QGuiApplication::clipboard()->setText(
        QStringLiteral("x\t71\t1\t9\r\nx\t61\t2\tabc\r\nx\t\t3\t7\r\n"));
    const int steps = Document().History().count();
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Press(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    const QString report =
        QStringLiteral("6 entries pasted, 6 skipped (curved grade \"Test 1\", names)");
    QCOMPARE(MessageBoxHook::LastText(), report);
    QCOMPARE(Form().StatusPanel(2)->text(), report);
    QCOMPARE(Document().History().count(), steps + 1);
    QCOMPARE(Actions().Undo->text(), QStringLiteral("&Undo Paste Entries"));
    const QStringList quiz = {"80", "71", "61", "", "40"};
    const QStringList homework = {"", "9", "abc", "7", ""};
    QCOMPARE(Column(0), quiz);
    QCOMPARE(Column(1), QStringList({"", "", "", "", ""}));
    QCOMPARE(Column(2), homework);
    QCOMPARE(Cell(1, 3), QStringLiteral("Bob"));
    QCOMPARE(Cell(2, 0), QStringLiteral("63"));  // (80 + 71 + 61 + 40) / 4
    // The entry that cannot be read is marked as typing marks it.
    QVERIFY(Cell(0, 4).contains(QLatin1Char('*')));

    Actions().Undo->trigger();
    QCOMPARE(Column(0), QStringList({"80", "70", "60", "50", "40"}));
    QCOMPARE(Column(2), QStringList({"", "", "", "", ""}));
    QCOMPARE(Cell(2, 0), QStringLiteral("60"));
    // The report no longer describes the gradebook once its step is undone.
    QVERIFY(Form().StatusPanel(2)->text() != report);
    Actions().Redo->trigger();
    QCOMPARE(Column(0), quiz);
    QCOMPARE(Column(2), homework);

    // Longer and wider than the class: what fits, nothing added.
    Grid().SetCurrentCell(4, 6);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4\n"));
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Actions().PasteEntries->trigger();
    QCOMPARE(MessageBoxHook::LastText(),
             QStringLiteral("1 entry pasted, 3 skipped (past the last student or grade)"));
    QCOMPARE(Book().StudentCount(), 5);
    QCOMPARE(Book().GradeCount(), 3);
    QCOMPARE(Book().EntryText(4, 2), std::string("1"));

    // A long pasted entry widens its column, and its undo narrows it again.
    const int narrow = Grid().ColWidth(4);
    Grid().SetCurrentCell(4, 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("12345678901234567890\n"));
    Actions().PasteEntries->trigger();
    QVERIFY(Grid().ColWidth(4) > narrow);
    Actions().Undo->trigger();
    QCOMPARE(Grid().ColWidth(4), narrow);
  }

  // Shift+arrows select a rectangle (the editor closes); Copy puts it on the
  // clipboard as the grid shows it, tab-separated.
  void copyEntriesOfARectangle() {
    OpenClassOfFive();
    Click(1, 2);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(Grid().Selection(), QRect(QPoint(1, 2), QPoint(3, 3)));
    QVERIFY(!Grid().EditorMode());
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ann\t80\t\nBob\t70\t\n"));
    // A drag selects too; a plain move collapses the selection.
    WritableBook(Document()).SetEntry(0, 1, "70");
    Document().RefreshAverages();
    const QRect from = Grid().CellRect(2, 2);
    const QRect to = Grid().CellRect(3, 2);
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, from.center());
    QMouseEvent move(QEvent::MouseMove, QPointF(to.center()),
                     Grid().viewport()->mapToGlobal(QPointF(to.center())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid().viewport(), &move);
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, to.center());
    QCOMPARE(Grid().Selection(), QRect(QPoint(2, 2), QPoint(3, 2)));
    Actions().CopyEntries->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("80\t75\n"));  // curved
    Press(Qt::Key_Left);
    QVERIFY(!Grid().HasRange());
    QVERIFY(Grid().EditorMode());
  }

  // In both names modes the names column stays beside the averages while the
  // grades scroll.
  void theNamesColumnStaysInView() {
    Open({{"Ann", "", "80"}});
    Gradebook& book = WritableBook(Document());
    for (int i = 0; i < 40; ++i) book.AppendGrade("Grade " + std::to_string(i));
    Document().ResetTable();
    for (bool editNames : {true, false}) {
      if (Book().EditNamesMode != editNames) Actions().ToggleNamesMode->trigger();
      QCOMPARE(Book().EditNamesMode, editNames);
      Grid().SetLeftCol(2);
      const QRect before = Grid().CellRect(1, 2);
      Grid().SetLeftCol(30);
      QVERIFY(Grid().LeftCol() > 2);
      QCOMPARE(Grid().CellRect(1, 2), before);
      QVERIFY(Grid().CellRect(2, 2).isEmpty());
      QCOMPARE(before.left(), Grid().ColWidth(0) + 1);
    }
    // A name can still be typed in Edit Names mode, scrolled or not.
    Actions().ToggleNamesMode->trigger();
    Grid().SetLeftCol(30);
    Click(1, 2);
    Type(QStringLiteral("Anna"));
    Press(Qt::Key_Return);
    QCOMPARE(Cell(1, 2), QStringLiteral("Anna"));
  }

  // A note widens its column by a dozen characters at most, and an entry
  // shows only its first line; the value before the note is never cut.
  void aLongNoteDoesNotWidenItsColumn_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("wholeLineFits");
    const QString longNote = QStringLiteral(
        "handed in two days late because the family was away, and the note goes on and on");
    QTest::newRow("a short note") << "80 late"
                                  << "80 late" << true;
    QTest::newRow("a long note") << "80 " + longNote << "80 " + longNote << false;
    const QString longValue = "x" + QString(longNote).remove(' ');
    QTest::newRow("a long value") << longValue << longValue << true;
    QTest::newRow("a note of two lines") << "80 late\r\n" + longNote << "80 late" << true;
  }

  void aLongNoteDoesNotWidenItsColumn() {
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(bool, wholeLineFits);
    Open({{"Ann", "", entry.toStdString()}});
    QCOMPARE(Grid().DisplayText(2, 2), shown);
    const QFontMetrics metrics = Grid().fontMetrics();
    const int width = Grid().ColWidth(2);
    QCOMPARE(width >= metrics.horizontalAdvance(shown) + 10, wholeLineFits);
    const QString value = shown.section(QLatin1Char(' '), 0, 0);
    QVERIFY(width >= metrics.horizontalAdvance(value) + 10);
    QVERIFY(width <= std::max(Grid().DefaultColWidth(), metrics.horizontalAdvance(value) +
                                                            12 * metrics.averageCharWidth() + 10));
  }

  // A width dragged at the header's edge stays until the column's text needs
  // another width; double-clicking the edge fits the column.
  void draggedWidthsStayUntilTheTextChangesWidth() {
    Open({{"Ann", "", "80"}, {"Bob", "", "70"}});
    const int fitted = Grid().ColWidth(2);
    const QRect header = Grid().CellRect(2, 0);
    const QPoint edge(header.right() + 1, header.center().y());
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, edge);
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(60, 0)),
                     Grid().viewport()->mapToGlobal(QPointF(edge + QPoint(60, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid().viewport(), &move);
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, edge + QPoint(60, 0));
    QCOMPARE(Grid().ColWidth(2), fitted + 60);
    Click(2, 2);
    Type(QStringLiteral("90"));
    Press(Qt::Key_Return);  // the same fitted width: the dragged one stays
    QCOMPARE(Grid().ColWidth(2), fitted + 60);
    Type(QStringLiteral("a note long enough to widen the column"));
    Press(Qt::Key_Return);
    const int widened = Grid().ColWidth(2);
    QVERIFY(widened > fitted && widened != fitted + 60);

    const QRect wide = Grid().CellRect(2, 0);
    const QPoint wideEdge(wide.right() + 1, wide.center().y());
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, {}, wideEdge);
    QMouseEvent narrower(QEvent::MouseMove, QPointF(wideEdge - QPoint(20, 0)),
                         Grid().viewport()->mapToGlobal(QPointF(wideEdge - QPoint(20, 0))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Grid().viewport(), &narrower);
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, {}, wideEdge - QPoint(20, 0));
    QVERIFY(Grid().ColWidth(2) < widened);
    const QRect widenedHeader = Grid().CellRect(2, 0);
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {},
                       QPoint(widenedHeader.right() + 1, widenedHeader.center().y()));
    QCOMPARE(Grid().ColWidth(2), widened);
    // Opening forgets the dragged widths.
    Open({{"Ann", "", "80"}});
    QCOMPARE(Grid().ColWidth(2), fitted);
  }

  // The pop-up menu offers Paste and Paste Entries, and the deletions only
  // on a student's row or a grade's column; a right click selects its cell.
  void thePopupOffersWhatApplies() {
    Open({{"Ann", "", "80"}, {"Bob", "", "70"}});
    const QList<QAction*> items = Form().Menus().GridPopup->actions();
    for (QAction* item : {Actions().PopupPaste, Actions().PopupPasteEntries,
                          Actions().PopupDeleteStudent, Actions().PopupDeleteGrade})
      QVERIFY(items.contains(item));
    struct Case {
      QPoint cell;
      bool student;
      bool grade;
    };
    const Case cases[] = {
        {{2, 3}, true, true}, {{1, 2}, true, false}, {{2, 1}, false, true}, {{1, 4}, false, false}};
    for (const Case& c : cases) {
      const QRect rect = Grid().CellRect(c.cell.x(), c.cell.y());
      emit Grid().customContextMenuRequested(rect.center());
      QTRY_VERIFY(Form().Menus().GridPopup->isVisible());
      QCOMPARE(Current(), c.cell);
      QCOMPARE(Actions().PopupDeleteStudent->isVisible(), c.student);
      QCOMPARE(Actions().PopupDeleteGrade->isVisible(), c.grade);
      Form().Menus().GridPopup->hide();
    }
    QVERIFY(Actions().PopupPasteEntries->isEnabled());
  }
};

QTEST_MAIN(GridEditingTest)
#include "grid_editing_test.moc"
