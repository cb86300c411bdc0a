// A teacher's crash, for real: the program runs on an X display, entries are
// typed into it (xdotool), it is killed with SIGKILL, and the next start
// (this process) recovers them with one click. Two programs at once keep
// their own copies: the one still running is not offered.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "class_bytes.h"
#include "file_commands.h"
#include "file_io.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_window.h"
#include "next_modal_dialog.h"
#include "recovery_copy.h"
#include "recovery_folder.h"
#include "recovery_keeper.h"
#include "recovery_offer.h"
#include "window_fixture.h"

namespace {

std::string Local(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Runs xdotool; its output, trimmed.
QByteArray XDoTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  tool.waitForFinished(20000);
  return tool.readAllStandardOutput().trimmed();
}

// Whether `text` was typed into the gradebook: a name or an entry holds it
// (where the cursor stood when the window opened is the grid's business).
bool Holds(const Gradebook& book, const std::string& text) {
  for (int student = 0; student < book.StudentCount(); ++student) {
    if (book.StudentName(student).find(text) != std::string::npos) return true;
    for (int grade = 0; grade < book.GradeCount(); ++grade)
      if (book.EntryText(student, grade).find(text) != std::string::npos) return true;
  }
  for (int grade = 0; grade < book.GradeCount(); ++grade)
    if (book.GradeName(grade).find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

class RecoveryAfterKillTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString DataHome() const { return dir_.filePath(QStringLiteral("data")); }
  QString Recovery() const { return DataHome() + QStringLiteral("/Corvane/Quillmark/recovery"); }

  // Starts the program on `file` and types `entry` into its first entry cell.
  std::unique_ptr<QProcess> StartAndType(const QString& file, const QString& title,
                                         const QString& entry) {
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), DataHome());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    program->setProcessEnvironment(environment);
    program->start(QStringLiteral(QM_PROGRAM_PATH), {file});
    if (!program->waitForStarted()) return nullptr;
    const QByteArray window = XDoTool({QStringLiteral("search"), QStringLiteral("--sync"),
                                       QStringLiteral("--name"), title})
                                  .split('\n')
                                  .value(0);
    XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)});
    QTest::qWait(300);  // the window takes the focus
    XDoTool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), entry});
    return program;
  }

  // The copy in the folder whose gradebook holds `entry`.
  QString CopyHolding(const QString& entry) const {
    for (const RecoveryEntry& found : ListRecoveryCopies(Recovery())) {
      if (!found.Info) continue;
      try {
        Gradebook book;
        const RecoveryCopy copy = ReadRecoveryCopy(ReadFileBytes(Local(found.CopyPath)));
        if (TryReadGradebook(book, copy.GradebookBytes, kNoPassword) &&
            Holds(book, entry.toStdString()))
          return found.CopyPath;
      } catch (const std::exception&) {
      }
    }
    return QString();
  }

 private slots:
  void initTestCase() {
    WindowFixture::PrepareRun();
    QVERIFY(dir_.isValid());
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X display: run through run_under_xvfb.sh");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
      QSKIP("xdotool is missing (scripts/install-deps installs it)");
    UseRecoveryFolder(Recovery());
  }

  void entriesTypedSurviveAKill() {
    const QString period3 = dir_.filePath(QStringLiteral("Period 3.gbd"));
    const QString period4 = dir_.filePath(QStringLiteral("Period 4.gbd"));
    const std::string before = ClassBytes({{"Ann", "", ""}, {"Bob", "", "70"}});
    SaveFileAtomically(Local(period3), before);
    SaveFileAtomically(Local(period4), before);

    std::unique_ptr<QProcess> crashing =
        StartAndType(period3, QStringLiteral("Quillmark - Period 3"), QStringLiteral("91"));
    QVERIFY(crashing);
    std::unique_ptr<QProcess> running =
        StartAndType(period4, QStringLiteral("Quillmark - Period 4"), QStringLiteral("64"));
    QVERIFY(running);
    // A copy a few seconds after the typing stops; the teacher's files untouched.
    QTRY_VERIFY_WITH_TIMEOUT(!CopyHolding(QStringLiteral("91")).isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!CopyHolding(QStringLiteral("64")).isEmpty(), 30000);
    QCOMPARE(ReadFileBytes(Local(period3)), before);

    crashing->kill();  // SIGKILL: nothing runs at the end
    QVERIFY(crashing->waitForFinished(10000));

    // The next start: only the copy of the program that is gone is offered.
    WindowFixture fixture;
    QVERIFY(fixture.Start());
    int lines = 0;
    NextModalDialog offer(QStringLiteral("RecoveryDialog"), [&](QDialog& dialog) {
      lines = static_cast<int>(
          dialog
              .findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^RecoverButton\\d+$")))
              .size());
      dialog.findChild<QPushButton*>(QStringLiteral("RecoverButton0"))->click();
    });
    OfferRecovery(fixture.Form());
    QVERIFY(!offer.TimedOut());
    QCOMPARE(lines, 1);
    GradebookDocument& document = fixture.Form().Document();
    QVERIFY(document.IsModified());
    QCOMPARE(document.FilePath(), period3);
    QVERIFY(Holds(document.Book(), "91"));
    QVERIFY(fixture.Form().Files().SaveToFile(document.FilePath()));
    Gradebook saved;
    QVERIFY(TryReadGradebook(saved, ReadFileBytes(Local(period3)), kNoPassword));
    QVERIFY(Holds(saved, "91"));
    fixture.Stop();

    running->kill();
    running->waitForFinished(10000);
  }
};

QTEST_MAIN(RecoveryAfterKillTest)
#include "recovery_after_kill_test.moc"
