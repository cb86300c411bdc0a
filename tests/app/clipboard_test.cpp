// Copy and paste through the clipboard within one program: the private
// formats, the text form for other programs, plain-text class lists, and the
// paste's edge cases.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "class_bytes.h"
#include "clipboard_commands.h"
#include "clipboard_students.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "writable_book.h"

class ClipboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> form_;

  MainWindow& Form() { return *form_; }
  GradebookDocument& Document() { return form_->Document(); }
  const Gradebook& Book() { return form_->Document().Book(); }
  QClipboard& Clipboard() { return *QGuiApplication::clipboard(); }

  void Open(const std::vector<Pupil>& pupils) {
    QCOMPARE(Document().Load(ClassBytes(pupils), kNoPassword), LoadResult::Loaded);
  }
  QStringList Names() {
    QStringList names;
    for (int i = 0; i < Book().StudentCount(); ++i)
      names << QString::fromStdString(Book().StudentName(i));
    return names;
  }
  QStringList Column(int grade) {
    QStringList entries;
    for (int i = 0; i < Book().StudentCount(); ++i)
      entries << QString::fromStdString(Book().EntryText(i, grade));
    return entries;
  }
  void SetClipboard(const QString& mime, const QByteArray& bytes) {
    auto* data = new QMimeData;
    data->setData(mime, bytes);
    Clipboard().setMimeData(data);
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    MessageBoxHook::Reset();
    Clipboard().clear();
    form_ = std::make_unique<MainWindow>();
  }

  void cleanup() {
    Document().SetModified(false);
    form_.reset();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  void theCommandsAreOnEverywhere() {
    const MainActions& actions = Form().Actions();
    for (QAction* action : {actions.CopyStudents, actions.CopyAverages, actions.Paste,
                            actions.PopupCopyStudents, actions.PopupCopyAverages})
      QVERIFY(action->isEnabled());
    QVERIFY(Form().Menus().CopyMenu->menuAction()->isEnabled());
  }

  // Alt+N, Alt+A and Ctrl+V work from the grid and its cell editor.
  void theKeysOfTheCommands() {
    Open({{"Ann", "", "80"}});
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    Form().Grid()->setFocus();
    Form().Grid()->SetCurrentCell(1, 2);
    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QVERIFY(
        Clipboard().mimeData()->hasFormat(ClipboardCommands::MimeType(ClipboardFormat::Students)));
    QCOMPARE(Book().StudentName(0), std::string("Ann"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    QVERIFY(
        Clipboard().mimeData()->hasFormat(ClipboardCommands::MimeType(ClipboardFormat::Averages)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Book().GradeName(1), std::string("Averages"));
  }

  // Copy puts the private block and a text for other programs.
  void copyPutsTheBlockAndATextForm() {
    Open({{"Ann", "a-1", "87.456"}, {"Bob", "", ""}});
    Form().Actions().CopyAverages->trigger();
    const QMimeData* data = Clipboard().mimeData();
    QVERIFY(data->hasFormat(ClipboardCommands::MimeType(ClipboardFormat::Averages)));
    QVERIFY(!data->hasFormat(ClipboardCommands::MimeType(ClipboardFormat::Students)));
    QCOMPARE(data->text(), QStringLiteral("Ann\ta-1\t87.5\nBob\t\t\n"));
    const StudentBlock block = ReadStudentBlock(
        data->data(ClipboardCommands::MimeType(ClipboardFormat::Averages)).toStdString());
    QCOMPARE(block.Students.size(), size_t(2));
    QCOMPARE(block.Students[0].Average, 87.456);
    QVERIFY(!block.Students[1].AverageValid);

    Form().Actions().CopyStudents->trigger();
    data = Clipboard().mimeData();
    QVERIFY(data->hasFormat(ClipboardCommands::MimeType(ClipboardFormat::Students)));
    QCOMPARE(data->text(), QStringLiteral("Ann\ta-1\nBob\t\n"));
    QVERIFY(!Document().IsModified());
  }

  void copyingNoStudentsKeepsTheClipboard() {
    Clipboard().setText(QStringLiteral("kept"));
    Form().Actions().CopyStudents->trigger();
    Form().Actions().CopyAverages->trigger();
    QCOMPARE(Clipboard().text(), QStringLiteral("kept"));
  }

  void pastingIntoTheSameGradebook() {
    Open({{"Ann", "", "80"}, {"Bob", "b-2", "60"}});
    Form().Actions().CopyStudents->trigger();
    Form().Actions().Paste->trigger();
    // Ann is matched by name; Bob has an ID and comes again.
    QCOMPARE(Names(), (QStringList{"Ann", "Bob", "Bob"}));
    QVERIFY(Document().IsModified());
    QCOMPARE(Book().StudentAt(2)->ID, std::string("b-2"));

    Open({{"Ann", "", "80"}, {"Bob", "", "60"}});
    Form().Actions().CopyStudents->trigger();
    Form().Actions().Paste->trigger();
    QCOMPARE(Names(), (QStringList{"Ann", "Bob"}));
    QVERIFY(!Document().IsModified());
  }

  void pastedAveragesBecomeAColumn() {
    Open({{"Ann", "", "87.456"}, {"Bob", "", ""}});
    Form().Actions().CopyAverages->trigger();
    Form().Actions().Paste->trigger();
    QCOMPARE(Book().GradeCount(), 2);
    QCOMPARE(Book().GradeName(1), std::string("Averages"));
    QCOMPARE(Book().GradeAt(1)->Notes, std::string("Pasted Averages"));
    QCOMPARE(Column(1), (QStringList{"87.5", ""}));
    QVERIFY(Document().IsModified());
    // The averages count the new column at once.
    QCOMPARE(Book().StudentAverage(0), std::optional<double>((87.456 + 87.5) / 2));
    // The blank column of Edit Names mode stays last, and the grid shows it all.
    QCOMPARE(Book().PlaceCount(Axis::Grades), 5);
    QCOMPARE(Form().Grid()->ColCount(), 5);
    QCOMPARE(Form().Grid()->CellText(3, 1), QStringLiteral("Averages"));
  }

  // A block of averages with no record: the column alone, which the file keeps.
  void anEmptyAveragesBlockAddsTheColumn() {
    Open({{"Ann", "", "80"}});
    SetClipboard(ClipboardCommands::MimeType(ClipboardFormat::Averages), QByteArray("\x01\x00", 2));
    Form().Actions().Paste->trigger();
    QCOMPARE(Book().GradeName(1), std::string("Averages"));
    QCOMPARE(Column(1), QStringList{""});
    QVERIFY(Document().IsModified());
  }

  // The UTF-8 block keeps every name, whatever the file character set; the
  // block older copies read holds it as a file of the set would (under
  // Western European as it would read after saving), and the text for other
  // programs keeps it whole.
  void theBlockKeepsEveryName_data() {
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QString>("olderBlock");
    QTest::newRow("central european") << "windows-1250"
                                      << "Łukasz Dąbrowski";
    QTest::newRow("western european") << "windows-1252"
                                      << "?ukasz D?browski";
  }

  void theBlockKeepsEveryName() {
    QFETCH(QString, charset);
    QFETCH(QString, olderBlock);
    const FileCharset set = FileCharset::FromName(charset.toStdString()).value();
    Document().SetFileCharset(set);
    Open({{"Ann", "", "80"}});
    WritableBook(Document()).SetCellText(1, 2, "Łukasz Dąbrowski");
    Document().ResetTable();
    Form().Actions().CopyStudents->trigger();
    QCOMPARE(Clipboard().text(), QStringLiteral("Łukasz Dąbrowski\t\n"));
    const QByteArray older =
        Clipboard().mimeData()->data(ClipboardCommands::MimeType(ClipboardFormat::Students));

    Open({{"Bea", "", "70"}});
    Form().Actions().Paste->trigger();
    QCOMPARE(Names(), (QStringList{"Bea", "Łukasz Dąbrowski"}));

    Open({{"Bea", "", "70"}});
    SetClipboard(ClipboardCommands::MimeType(ClipboardFormat::Students), older);
    Form().Actions().Paste->trigger();
    QCOMPARE(Names(), (QStringList{"Bea", olderBlock}));
  }

  // The students before the cut stay, and are kept like any other paste.
  void aBlockCutShort() {
    Open({{"Ann", "", "60"}, {"Bea", "", "70"}});
    Form().Actions().CopyAverages->trigger();
    const QString averages = ClipboardCommands::MimeType(ClipboardFormat::Averages);
    QByteArray block = Clipboard().mimeData()->data(averages);
    block.chop(5);
    Open({{"Ann", "", "80"}});
    SetClipboard(averages, block);
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().Paste->trigger();
    QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("File Read Error"));
    QCOMPARE(Names(), (QStringList{"Ann"}));
    QCOMPARE(Column(1), (QStringList{"60"}));
    QVERIFY(Document().IsModified());
    // The averages were refreshed: Ann's counts the pasted 60.
    QCOMPARE(Book().StudentAverage(0), std::optional<double>(70));
  }

  // A class list from a spreadsheet or a mail.
  void aPlainTextList() {
    Clipboard().setText(QStringLiteral("Ann\r\n\r\n  \r\nBob\t1002\nann\nCy\n\n"));
    Form().Actions().Paste->trigger();
    QCOMPARE(Names(), (QStringList{"Ann", "Bob", "Cy"}));
    QCOMPARE(Book().StudentAt(1)->ID, std::string("1002"));
    // Edit Names mode: filled from row 2, one blank row still last.
    QCOMPARE(Book().PlaceCount(Axis::Students), 6);
    QCOMPARE(Book().StudentOf(5), nullptr);
    QCOMPARE(Form().Grid()->RowCount(), 6);
    QVERIFY(Document().IsModified());
    QCOMPARE(Form().StatusPanel(2)->text(), QStringLiteral("Students pasted: 1 matched, 3 added"));

    // The class list again, with IDs: Ann, who had none, takes hers; Bob
    // has one, so a second Bob comes. One step undoes both.
    const int steps = Document().History().count();
    Clipboard().setText(QStringLiteral("ann\tA-1\nBob\tB-2\nCy\n"));
    Form().Actions().Paste->trigger();
    QCOMPARE(Names(), (QStringList{"Ann", "Bob", "Cy", "Bob"}));
    QCOMPARE(Book().StudentAt(0)->ID, std::string("A-1"));
    QCOMPARE(Form().StatusPanel(2)->text(), QStringLiteral("Students pasted: 2 matched, 1 added"));
    QCOMPARE(Document().History().count(), steps + 1);
    Form().Actions().Undo->trigger();
    QCOMPARE(Names(), (QStringList{"Ann", "Bob", "Cy"}));
    QCOMPARE(Book().StudentAt(0)->ID, std::string());

    // A text without a name in it changes nothing.
    Document().SetModified(false);
    Clipboard().setText(QStringLiteral("\n \n"));
    Form().Actions().Paste->trigger();
    QCOMPARE(Names().size(), 3);
    QVERIFY(!Document().IsModified());
  }

  void tooManyStudentsAreRefused() {
    Open({});
    WritableBook(Document()).SetPlaceCount(Axis::Students, kMaxClipboardStudents + 4);
    Document().ResetTable();
    Clipboard().setText(QStringLiteral("kept"));
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().CopyStudents->trigger();
    QVERIFY(MessageBoxHook::LastText().contains(QStringLiteral("32766")));
    QCOMPARE(Clipboard().text(), QStringLiteral("kept"));
  }
};

QTEST_MAIN(ClipboardTest)
#include "clipboard_test.moc"
