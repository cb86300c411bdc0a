// Recovery copies: when they are written (a fake clock, nothing sleeps), what
// they hold, when they go, and the offer at start.
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

#include "class_bytes.h"
#include "encrypted_file.h"
#include "file_commands.h"
#include "file_io.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_window.h"
#include "message_box.h"
#include "next_modal_dialog.h"
#include "recovery_copy.h"
#include "recovery_folder.h"
#include "recovery_keeper.h"
#include "recovery_offer.h"
#include "recovery_schedule.h"
#include "window_fixture.h"

using namespace std::chrono_literals;
using Time = RecoverySchedule::Time;

namespace {

std::string Local(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

RecoveryCopy ReadCopy(const QString& path) {
  return ReadRecoveryCopy(ReadFileBytes(Local(path)));
}

// A document with a keeper on a clock the test moves.
struct KeptDocument {
  GradebookDocument Document;
  RecoveryKeeper Keeper{Document};
  Time Now{1000};
  int64_t Wall = 1781692920000;
  KeptDocument() {
    Keeper.SetClocks([this] { return Now; }, [this] { return Wall; });
  }
  // Moves the clock and lets the keeper look; true when it wrote a copy.
  bool AdvanceTo(Time now) {
    Now = now;
    const bool existed = QFile::exists(Keeper.CopyPath());
    const QByteArray before = existed ? ReadCopyBytes() : QByteArray();
    Keeper.Poll();
    Keeper.WaitForWrites();
    return QFile::exists(Keeper.CopyPath()) && (!existed || ReadCopyBytes() != before);
  }
  QByteArray ReadCopyBytes() const {
    QFile file(Keeper.CopyPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void Type(const std::string& name) {
    const int row = Document.Book().PlaceCount(Axis::Students) - 1;
    Document.SetCellText(1, row, name);
  }
};

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  QString Recovery() const { return folder_.filePath(QStringLiteral("recovery")); }

 private slots:
  void initTestCase() {
    WindowFixture::PrepareRun();
    QVERIFY(folder_.isValid());
  }
  void init() {
    QDir(Recovery()).removeRecursively();
    UseRecoveryFolder(Recovery());
    MessageBoxHook::Reset();
  }
  void cleanup() { UseRecoveryFolder(QString()); }

  // The rule, case by case: a pause after the last change, or the interval
  // after the first change no copy holds, never while writing, never sooner
  // after a copy than that one took.
  void scheduleFollowsPausesAndTheInterval() {
    RecoverySchedule schedule;
    schedule.SetInterval(2min);
    QVERIFY(!schedule.Due());
    schedule.OnChange(Time(0));
    QCOMPARE(*schedule.Due(), RecoverySchedule::kPause);
    schedule.OnChange(Time(3000));
    QCOMPARE(*schedule.Due(), Time(8000));
    // Steady typing, a change every 2 seconds: the interval still comes.
    for (Time t(0); t < Time(150000); t += Time(2000)) schedule.OnChange(t);
    QCOMPARE(*schedule.Due(), Time(120000));
    schedule.OnWriteStarted(Time(120000));
    QVERIFY(!schedule.Due());
    schedule.OnChange(Time(120500));
    QVERIFY(!schedule.Due());  // not while a copy is being written
    schedule.OnWriteFinished(Time(123000));
    // The copy took 3 seconds: none starts before 3 seconds after it ended.
    QCOMPARE(*schedule.Due(), Time(126000));
    schedule.SetInterval(0min);
    QVERIFY(!schedule.Due());
    schedule.SetInterval(1min);
    schedule.Clear();
    QVERIFY(!schedule.Due());
  }

  void aCopyIsWrittenAfterAPauseAndHoldsTheGradebook() {
    KeptDocument kept;
    kept.Document.SetFilePath(folder_.filePath(QStringLiteral("Period 3.gbd")));
    kept.Type("Ann");
    QVERIFY(!kept.AdvanceTo(Time(5999)));
    QVERIFY(!QFile::exists(kept.Keeper.CopyPath()));
    QVERIFY(kept.AdvanceTo(Time(6000)));
    const RecoveryCopy copy = ReadCopy(kept.Keeper.CopyPath());
    QCOMPARE(copy.Info.OriginalPath, Local(kept.Document.FilePath()));
    QCOMPARE(copy.Info.ChangedAt, kept.Wall);
    Gradebook book;
    QCOMPARE(ReadGradebook(book, copy.GradebookBytes, kNoPassword), LoadResult::Loaded);
    QCOMPARE(book.StudentName(0), std::string("Ann"));
    // The teacher's file is never written.
    QVERIFY(!QFile::exists(kept.Document.FilePath()));
    // Nothing new: nothing written.
    QVERIFY(!kept.AdvanceTo(Time(60000)));
  }

  // A name the gradebook's own set has no letters for is kept by the copy,
  // and recovering brings back the set the teacher saves in.
  void aCopyKeepsEveryCharacterAndTheSetToSaveIn() {
    const std::string name = "Łukasz Dąbrowski";
    QString leftCopy;
    {
      KeptDocument crashed;
      QCOMPARE(crashed.Document.Charset().Name(), std::string("windows-1252"));
      crashed.Type(name);
      QVERIFY(crashed.AdvanceTo(Time(7000)));
      leftCopy = crashed.Keeper.CopyPath();
      const RecoveryCopy copy = ReadCopy(leftCopy);
      QCOMPARE(copy.Info.CharsetName, std::string("windows-1252"));
    }
    WindowFixture fixture;
    QVERIFY(fixture.Start());
    MainWindow& window = fixture.Form();
    NextModalDialog offer(QStringLiteral("RecoveryDialog"), [&](QDialog& dialog) {
      dialog.findChild<QPushButton*>(QStringLiteral("RecoverButton0"))->click();
    });
    OfferRecovery(window);
    QVERIFY(!offer.TimedOut());
    const GradebookDocument& document = window.Document();
    QCOMPARE(document.Book().StudentName(0), name);
    QCOMPARE(document.Charset().Name(), std::string("windows-1252"));
    fixture.Stop();
  }

  void aCopyGoesWhenNothingIsLeftToRecover() {
    const struct {
      const char* Name;
      std::function<void(KeptDocument&)> Act;
    } cases[] = {
        {"saved", [](KeptDocument& k) { k.Document.SetModified(false); }},
        {"new", [](KeptDocument& k) { k.Document.New(); }},
        {"undone to the saved state", [](KeptDocument& k) { k.Document.Undo(); }},
        {"switched off", [](KeptDocument& k) { k.Keeper.SetIntervalMinutes(0); }},
        {"a normal end", [](KeptDocument& k) { k.Keeper.Finish(); }},
    };
    for (const auto& c : cases) {
      KeptDocument kept;
      kept.Type("Ann");
      QVERIFY(kept.AdvanceTo(Time(7000)));
      c.Act(kept);
      kept.Keeper.WaitForWrites();
      QVERIFY2(!QFile::exists(kept.Keeper.CopyPath()), c.Name);
      QVERIFY2(!kept.AdvanceTo(Time(20000)), c.Name);
    }
  }

  void aProtectedGradebooksCopyNeedsThePassword() {
    KeptDocument kept;
    kept.Type("Ann");
    kept.Document.SetPassword("secret");
    QVERIFY(kept.AdvanceTo(Time(7000)));
    const RecoveryCopy copy = ReadCopy(kept.Keeper.CopyPath());
    QVERIFY(copy.GradebookBytes.find("secret") == std::string::npos);
    Gradebook book;
    QCOMPARE(ReadGradebook(book, copy.GradebookBytes, kNoPassword), LoadResult::PasswordRefused);
    // The copy is sealed as the gradebook's file is: only the password opens it.
    const EncryptedPasswordPrompt knows = [](const PasswordTry& opens) { return opens("secret"); };
    const EncryptedPasswordPrompt guesses = [](const PasswordTry& opens) { return opens("guess"); };
    QCOMPARE(ReadGradebook(book, copy.GradebookBytes, kNoPassword, {}, nullptr, guesses),
             LoadResult::PasswordRefused);
    QCOMPARE(ReadGradebook(book, copy.GradebookBytes, kNoPassword, {}, nullptr, knows),
             LoadResult::Loaded);
    QCOMPARE(book.Protection, PasswordKind::Encrypted);
  }

  // Two programs at once (two keepers: each lock is its own, as between
  // processes): separate copies, each in use while its program runs.
  void twoProgramsKeepSeparateCopies() {
    auto first = std::make_unique<KeptDocument>();
    KeptDocument second;
    first->Type("Ann");
    second.Type("Bob");
    QVERIFY(first->AdvanceTo(Time(7000)));
    QVERIFY(second.AdvanceTo(Time(7000)));
    QVERIFY(first->Keeper.CopyPath() != second.Keeper.CopyPath());
    QVERIFY(ClaimLeftRecoveryCopies(Recovery()).empty());
    const QString firstCopy = first->Keeper.CopyPath();
    first.reset();  // ends without a normal close: its copy is left
    const std::vector<RecoveryEntry> entries = ListRecoveryCopies(Recovery());
    QCOMPARE(entries.size(), size_t(2));
    for (const RecoveryEntry& entry : entries)
      QCOMPARE(entry.InUse, entry.CopyPath == second.Keeper.CopyPath());
    const std::vector<LeftRecoveryCopy> left = ClaimLeftRecoveryCopies(Recovery());
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left[0].Entry.CopyPath, firstCopy);
  }

  // The offer at start: Recover opens the copy as the modified gradebook of
  // its file, and Save writes that file.
  void recoverOpensTheCopyAsTheModifiedGradebook() {
    const QString original = folder_.filePath(QStringLiteral("Period 3.gbd"));
    SaveFileAtomically(Local(original), ClassBytes({{"Ann", "", "70"}}));
    QString leftCopy;
    {
      KeptDocument crashed;
      crashed.Document.Load(ClassBytes({{"Ann", "", "70"}, {"Bob", "", "85"}}), kNoPassword);
      crashed.Document.SetFilePath(original);
      crashed.Type("Cy");
      QVERIFY(crashed.AdvanceTo(Time(7000)));
      leftCopy = crashed.Keeper.CopyPath();
    }
    WindowFixture fixture;
    QVERIFY(fixture.Start());
    MainWindow& window = fixture.Form();
    QString question;
    NextModalDialog offer(QStringLiteral("RecoveryDialog"), [&](QDialog& dialog) {
      question = dialog.findChild<QLabel*>(QStringLiteral("RecoveryQuestion0"))->text();
      dialog.findChild<QPushButton*>(QStringLiteral("RecoverButton0"))->click();
    });
    OfferRecovery(window);
    QVERIFY(!offer.TimedOut());
    QVERIFY2(question.startsWith(QStringLiteral("Recover \"Period 3\" with changes from ")),
             qPrintable(question));
    GradebookDocument& document = window.Document();
    QVERIFY(document.IsModified());
    QCOMPARE(document.FilePath(), original);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmark - Period 3"));
    QCOMPARE(document.Book().StudentCount(), 3);
    // The copy is this program's now: nothing is offered twice.
    QVERIFY(!QFile::exists(leftCopy));
    QVERIFY(QFile::exists(window.Recovery().CopyPath()));
    QVERIFY(window.Files().SaveToFile(document.FilePath()));
    Gradebook saved;
    QVERIFY(TryReadGradebook(saved, ReadFileBytes(Local(original)), kNoPassword));
    QCOMPARE(saved.StudentName(2), std::string("Cy"));
    QCOMPARE(saved.EntryText(1, 0), std::string("85"));
    window.Recovery().WaitForWrites();
    QVERIFY(!QFile::exists(window.Recovery().CopyPath()));
    fixture.Stop();
  }

  void aCopyThatCannotBeReadIsShownAndKept() {
    QDir().mkpath(Recovery());
    const QString broken = Recovery() + QStringLiteral("/7-0.qmrecovery");
    SaveFileAtomically(Local(broken), "not a copy");
    WindowFixture fixture;
    QVERIFY(fixture.Start());
    bool recoverOffered = true;
    QString question;
    NextModalDialog offer(QStringLiteral("RecoveryDialog"), [&](QDialog& dialog) {
      question = dialog.findChild<QLabel*>(QStringLiteral("RecoveryQuestion0"))->text();
      recoverOffered =
          dialog.findChild<QPushButton*>(QStringLiteral("RecoverButton0"))->isEnabled();
      dialog.findChild<QPushButton*>(QStringLiteral("KeepButton0"))->click();
    });
    OfferRecovery(fixture.Form());
    QVERIFY(!offer.TimedOut());
    QVERIFY(!recoverOffered);
    QVERIFY2(question.contains(QStringLiteral("7-0.qmrecovery cannot be read")),
             qPrintable(question));
    QVERIFY(QFile::exists(broken));
    QVERIFY(!fixture.Form().Document().IsModified());
    // Discard asks first, and then removes it.
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    NextModalDialog discard(QStringLiteral("RecoveryDialog"), [&](QDialog& dialog) {
      dialog.findChild<QPushButton*>(QStringLiteral("DiscardButton0"))->click();
    });
    OfferRecovery(fixture.Form());
    QVERIFY(!discard.TimedOut());
    QVERIFY(!QFile::exists(broken));
    fixture.Stop();
  }
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
