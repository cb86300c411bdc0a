// Copy in one running program, paste in another: the system clipboard on a
// real display (run_clipboard_test.sh starts a virtual one). The other
// program is clipboard_peer, a main window of its own.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "class_bytes.h"
#include "clipboard_commands.h"
#include "file_commands.h"
#include "file_io.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_actions.h"
#include "main_window.h"

class ClipboardBetweenProcessesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  std::unique_ptr<MainWindow> form_;
  std::unique_ptr<QProcess> peer_;

  GradebookDocument& Document() { return form_->Document(); }
  const Gradebook& Book() { return form_->Document().Book(); }

  QString WriteClass(const QString& name, const std::vector<Pupil>& pupils) {
    const QString path = dir_.filePath(name);
    SaveFileAtomically(QFile::encodeName(path).toStdString(), ClassBytes(pupils));
    return path;
  }
  // Starts the peer; for copy and text, until it says its clipboard is ready.
  void StartPeer(const QStringList& args) {
    peer_ = std::make_unique<QProcess>();
    peer_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer_->start(QStringLiteral(QM_CLIPBOARD_PEER), args);
    QVERIFY2(peer_->waitForStarted(), "clipboard_peer did not start");
    if (args[0] == QLatin1String("paste")) return;
    QTRY_VERIFY_WITH_TIMEOUT(peer_->canReadLine(), 20000);
    QCOMPARE(peer_->readLine().trimmed(), QByteArray("ready"));
    // The clipboard's owner changed: wait until this process hears of it.
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::clipboard()->ownsClipboard() == false, 5000);
  }
  // Waits for the peer to end while this process keeps serving its clipboard.
  void FinishPeer() {
    if (peer_->state() != QProcess::NotRunning) peer_->closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(peer_->state() == QProcess::NotRunning, 30000);
    QCOMPARE(peer_->exitStatus(), QProcess::NormalExit);
    QCOMPARE(peer_->exitCode(), 0);
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X display: run through run_clipboard_test.sh");
  }

  void init() { form_ = std::make_unique<MainWindow>(); }

  void cleanup() {
    if (peer_ && peer_->state() != QProcess::NotRunning) {
      peer_->closeWriteChannel();
      peer_->waitForFinished(5000);
    }
    peer_.reset();
    Document().SetModified(false);
    form_.reset();
  }

  void averagesCopiedThereArePastedHere() {
    const QString file =
        WriteClass(QStringLiteral("period1.gbd"), {{"Ann", "", "87.456"}, {"Bob", "b-2", ""}});
    StartPeer({QStringLiteral("copy"), file, QStringLiteral("averages")});
    QCOMPARE(Document().Load(ClassBytes({{"ann", "", "70"}}), kNoPassword), LoadResult::Loaded);
    form_->Actions().Paste->trigger();
    FinishPeer();
    QCOMPARE(Book().StudentCount(), 2);
    QCOMPARE(Book().StudentName(1), std::string("Bob"));
    QCOMPARE(Book().StudentAt(1)->ID, std::string("b-2"));
    QCOMPARE(Book().GradeName(1), std::string("Averages"));
    QCOMPARE(Book().EntryText(0, 1), std::string("87.5"));
    QCOMPARE(Book().EntryText(1, 1), std::string());
    QVERIFY(Document().IsModified());
  }

  // Both copies of the program share the settings; the peer is told their
  // file character set and the set it saves the pasted class in. Names the
  // set cannot keep travel in the UTF-8 block, whatever the set.
  void studentsCopiedHereArePastedThere_data() {
    QTest::addColumn<QString>("charset");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("saveIn");
    QTest::newRow("western european")
        << "windows-1252" << QStringList{"Zoë Müller"} << "windows-1252";
    QTest::newRow("central european")
        << "windows-1250" << QStringList{"Łukasz Dąbrowski"} << "windows-1250";
    QTest::newRow("every language")
        << "windows-1252"
        << QStringList{"Łukasz Dąbrowski", "Zoë Ørsted",     "Yıldız Çelik", "François Lefèvre",
                       "Νίκος Παπαδάκης",  "Дмитрий Иванов", "דוד לוי"}
        << "utf-8";
  }

  void studentsCopiedHereArePastedThere() {
    QFETCH(QString, charset);
    QFETCH(QStringList, names);
    QFETCH(QString, saveIn);
    const FileCharset set = FileCharset::FromName(charset.toStdString()).value();
    const FileCharset savedSet = FileCharset::FromName(saveIn.toStdString()).value();
    Document().SetFileCharset(set);
    std::vector<Pupil> rows = {{"Ann", "", "80", "likes maps"}};
    for (const QString& name : names) rows.push_back({name.toStdString(), "z-9", "90"});
    QCOMPARE(Document().Load(ClassBytes(rows, savedSet), kNoPassword), LoadResult::Loaded);
    form_->Actions().CopyStudents->trigger();
    QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
    const QString out = dir_.filePath(QStringLiteral("pasted.gbd"));
    StartPeer({QStringLiteral("paste"), out, charset, saveIn});
    FinishPeer();
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    Gradebook pasted;
    QCOMPARE(ReadGradebook(pasted, file.readAll().toStdString(), kNoPassword, set),
             LoadResult::Loaded);
    QCOMPARE(pasted.StudentCount(), 1 + static_cast<int>(names.size()));
    QCOMPARE(pasted.StudentName(0), std::string("Ann"));
    QCOMPARE(pasted.StudentAt(0)->Notes, std::string("likes maps"));
    for (int i = 0; i < names.size(); ++i) {
      QCOMPARE(pasted.StudentName(i + 1), names[i].toStdString());
      QCOMPARE(pasted.StudentAt(i + 1)->ID, std::string("z-9"));
    }
    QCOMPARE(pasted.GradeCount(), 0);
  }

  // Another program's text: a class list.
  void aTextFromAnotherProgram() {
    StartPeer({QStringLiteral("text"), QStringLiteral("Ann\n\nBob\t1002\nAnn\n")});
    form_->Actions().Paste->trigger();
    FinishPeer();
    QCOMPARE(Book().StudentCount(), 2);
    QCOMPARE(Book().StudentName(1), std::string("Bob"));
    QCOMPARE(Book().StudentAt(1)->ID, std::string("1002"));
  }
};

QTEST_MAIN(ClipboardBetweenProcessesTest)
#include "clipboard_between_processes_test.moc"
