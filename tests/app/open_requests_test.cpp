// Gradebooks opened at the desktop's request: the file named on the command
// line (opened once the window runs) and files dropped on the window, each
// through the same open as File › Open.
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <memory>

#include "file_commands.h"
#include "gradebook_document.h"
#include "gradebook_drop_filter.h"
#include "main_window.h"
#include "message_box.h"
#include "open_requests.h"
#include "string_grid.h"
#include "window_fixture.h"

namespace {

// Wraps the URLs in MIME data as a drag would carry them; the caller owns it and must keep it
// alive while any event points at it.
std::unique_ptr<QMimeData> UrlData(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

}  // namespace

// Each test gets a freshly started window that accepts dropped gradebooks, and it is stopped again
// afterwards.
class OpenRequestsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }
  void init() { QVERIFY(window_.Start(AcceptDroppedGradebooks)); }

  void cleanup() {
    window_.Stop();
    // Fails a test that queued a message-box answer for a box that never appeared.
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  // The expected path is empty unless the drop is exactly one local file ending in .gbd; the
  // capitals row expects the extension to match regardless of case.
  void droppedGradebook_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("path");
    QTest::newRow("one gradebook")
        << QList<QUrl>{QUrl::fromLocalFile("/school/Period 1.gbd")} << "/school/Period 1.gbd";
    QTest::newRow("capitals") << QList<QUrl>{QUrl::fromLocalFile("/school/OLD.GBD")}
                              << "/school/OLD.GBD";
    QTest::newRow("two gradebooks")
        << QList<QUrl>{QUrl::fromLocalFile("/a.gbd"), QUrl::fromLocalFile("/b.gbd")} << QString();
    QTest::newRow("not a gradebook") << QList<QUrl>{QUrl::fromLocalFile("/notes.txt")} << QString();
    QTest::newRow("not a local file")
        << QList<QUrl>{QUrl("https://example.org/a.gbd")} << QString();
    QTest::newRow("no file") << QList<QUrl>{} << QString();
  }

  void droppedGradebook() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, path);
    // The temporary MIME data lives until the end of this full expression, so the pointer stays
    // valid for the call.
    QCOMPARE(GradebookDropFilter::DroppedGradebook(UrlData(urls).get()), path);
  }

  // Dropped on the cell editor, which would otherwise take the path as text.
  void dropOnTheEditorOpensTheFile() {
    // The expected title keeps only the part of the name before its first dot, so
    // "Dropped.class.gbd" shows as "Dropped".
    const QString path = Copy("empty.gbd", "Dropped.class.gbd");
    QVERIFY(!path.isEmpty());
    auto* editor = Form().Grid()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    const QString before = editor->text();
    QVERIFY(Drop(editor, path));
    QTRY_COMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Dropped"));
    QCOMPARE(Form().Document().FilePath(), path);
    // The editor's text must not have gained the dropped path.
    QVERIFY(editor->text() == before || !editor->text().contains(QStringLiteral("Dropped")));
  }

  void dropAsksToSaveTheChangesFirst() {
    const QString path = Copy("empty.gbd", "Dropped.gbd");
    QVERIFY(!path.isEmpty());
    Form().Document().SetModified(true);
    // Cancel at the save prompt must leave the unsaved Untitled document in place; the short wait
    // lets any queued open run before that is checked.
    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    QVERIFY(Drop(&Form(), path));
    QTRY_COMPARE(MessageBoxHook::Shown().size(), 1);
    QCOMPARE(MessageBoxHook::LastText(), QStringLiteral("Save Changes to Untitled"));
    QTest::qWait(50);
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));
    QVERIFY(Form().Document().IsModified());

    // No discards the changes, so the open goes ahead and the loaded document starts unmodified.
    MessageBoxHook::QueueAnswer(MessageButton::No);
    QVERIFY(Drop(&Form(), path));
    QTRY_COMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Dropped"));
    QVERIFY(!Form().Document().IsModified());
  }

  void noDropWhileADialogIsOpen() {
    const QString path = Copy("empty.gbd", "Dropped.gbd");
    QVERIFY(!path.isEmpty());
    QDialog dialog(&Form());
    bool accepted = true;
    // The timer fires inside the dialog's own event loop, so the drop arrives while the dialog is
    // modal; starting accepted at true means only a refused drop passes.
    QTimer::singleShot(0, &dialog, [&] {
      accepted = Drop(&Form(), path);
      dialog.reject();
    });
    dialog.exec();
    QVERIFY(!accepted);
    QTest::qWait(50);
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));
  }

  void otherDropsAreLeftAlone() {
    auto* editor = Form().Grid()->findChild<QLineEdit*>();
    QVERIFY(editor != nullptr);
    auto data = UrlData({QUrl::fromLocalFile(window_.Path("notes.txt"))});
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // Qt events start out accepted, so it is cleared first and afterwards reflects only what the
    // window did.
    enter.ignore();
    // Confirms the filter rejects this file, so the window must also leave the drag alone.
    QVERIFY(GradebookDropFilter::DroppedGradebook(data.get()).isEmpty());
    QApplication::sendEvent(&Form(), &enter);
    QVERIFY(!enter.isAccepted());
  }

  void openAtStart_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("passwordAsked");
    QTest::addColumn<bool>("errorShown");
    QTest::newRow("gradebook") << QStringLiteral("empty.gbd") << "Quillmark - Period 1" << false
                               << false;
    QTest::newRow("protected, password refused")
        << QStringLiteral("rich_edit_names.gbd") << "Quillmark - Untitled" << true << false;
    QTest::newRow("unreadable path") << QString() << "Quillmark - Untitled" << false << true;
  }

  void openAtStart() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(bool, passwordAsked);
    QFETCH(bool, errorShown);
    // An empty row path stands for a file in a missing folder, which cannot be read; other rows
    // copy their seed to "Period 1.gbd", hence the title "Quillmark - Period 1".
    const QString file = path.isEmpty() ? window_.Path(QStringLiteral("missing/class.gbd"))
                                        : Copy(path, QStringLiteral("Period 1.gbd"));
    QVERIFY(!file.isEmpty());
    bool asked = false;
    // Records that a password was asked for, then refuses it by returning false.
    Form().Files().SetAskPassword([&asked](const std::string&) { return !(asked = true); });
    if (errorShown) MessageBoxHook::QueueAnswer(MessageButton::Ok);
    StartUp(Form(), file);
    // StartUp only schedules the open; it happens once the event loop runs.
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quillmark - Untitled"));  // not yet
    QTRY_COMPARE(Form().windowTitle(), title);
    // Gives any further queued work time to finish so the counts below are final.
    QTest::qWait(50);
    QCOMPARE(asked, passwordAsked);
    QCOMPARE(MessageBoxHook::Shown().size(), errorShown ? 1 : 0);
    if (errorShown) QCOMPARE(MessageBoxHook::Shown().first().kind, MessageKind::Error);
    QCOMPARE(Form().windowTitle(), title);
    QVERIFY(!Form().Document().IsModified());
  }

 private:
  QString Copy(const QString& seed, const QString& name) {
    const QString path = window_.Path(name);
    // QFile::copy does not overwrite, so a file left by an earlier test is removed first; an empty
    // result tells the caller the copy failed.
    QFile::remove(path);
    return QFile::copy(QStringLiteral(QM_GRADEBOOK_FILES "/") + seed, path) ? path : QString();
  }

  // Drags the file over `target` and drops it; true when both were accepted.
  static bool Drop(QWidget* target, const QString& path) {
    auto data = UrlData({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    // The drop follows the enter as in a real drag; a target that refused the enter may still see
    // the drop, which is why both results are checked.
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    drop.ignore();
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted();
  }

  MainWindow& Form() { return window_.Form(); }

  WindowFixture window_;
};

QTEST_MAIN(OpenRequestsTest)
#include "open_requests_test.moc"
