// File › Import Scores and Import Students in the window: the preview of a
// file's lines, OK as one undo step, and a file that fails writing nothing.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "class_bytes.h"
#include "file_chooser.h"
#include "gradebook_document.h"
#include "main_actions.h"
#include "main_window.h"
#include "message_box.h"
#include "next_modal_dialog.h"

// Each test builds a fresh window over a four-student gradebook, queues a path for the file
// chooser hook, scripts the next modal dialog by its object name, and then triggers the import
// action.
class ExchangeCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Recreated in init() and destroyed in cleanup(), so no undo history or modified mark carries
  // over between tests.
  std::unique_ptr<MainWindow> form_;
  QTemporaryDir dir_;

  GradebookDocument& Document() { return form_->Document(); }
  const Gradebook& Book() { return form_->Document().Book(); }

  // Every call writes the same scores.csv; binary mode keeps "\r\n" exactly as the test gives it.
  QString WriteScores(const std::string& bytes) {
    const QString path = dir_.filePath(QStringLiteral("scores.csv"));
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
  }
  // Returns one grade's entry text for every student, in row order; right after init(), Column(0)
  // is {"7", "", "", ""}.
  QStringList Column(int grade) {
    QStringList entries;
    for (int i = 0; i < Book().StudentCount(); ++i)
      entries << QString::fromStdString(Book().EntryText(i, grade));
    return entries;
  }

 private slots:
  // Test mode points the standard paths at test locations instead of the user's own.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    MessageBoxHook::Reset();
    FileChooserHook::Reset();
    form_ = std::make_unique<MainWindow>();
    // Ann 7 and Bob in Quiz; Cy twice.
    QCOMPARE(
        Document().Load(
            ClassBytes({{"Ann", "1001", "7"}, {"Bob", "", ""}, {"Cy", "", ""}, {"Cy", "", ""}}),
            kNoPassword),
        LoadResult::Loaded);
  }

  void cleanup() {
    Document().SetModified(false);
    form_.reset();
    // A queued answer or path left unused means a dialog or chooser the test expected never
    // appeared.
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
    QCOMPARE(FileChooserHook::QueuedPaths(), 0);
  }

  void previewListsEveryLineAndOkIsOneStep() {
    FileChooserHook::QueuePath(WriteScores("Student;Quiz\r\n1001;9\r\nbob;8\r\nCy;5\r\nZed;4\r\n"));
    QStringList shown;
    QString summary;
    NextModalDialog script(QStringLiteral("ImportScoresDialog"), [&](QDialog& dialog) {
      auto* grade = dialog.findChild<QComboBox*>(QStringLiteral("GradeChoice"));
      QCOMPARE(grade->currentText(), QStringLiteral("Quiz"));  // the score column's heading
      auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("PreviewTable"));
      for (int row = 0; row < table->rowCount(); ++row)
        shown << table->item(row, 0)->text() + QLatin1Char(' ') + table->item(row, 3)->text();
      // The table was read before this box was checked, so it still shows Ann as kept, while the
      // summary read next counts 2 scores: Ann's 9 and Bob's 8.
      dialog.findChild<QCheckBox*>(QStringLiteral("ReplaceBox"))->setChecked(true);
      summary = dialog.findChild<QLabel*>(QStringLiteral("SummaryLabel"))->text();
      dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    // The script must close the dialog, or trigger() stays blocked until it times out.
    form_->Actions().ImportScores->trigger();
    QVERIFY(!script.TimedOut());
    QCOMPARE(shown, (QStringList{"2 Has an entry: kept", "3 Written",
                                 "4 Ambiguous: several students", "5 Not found"}));
    QVERIFY2(summary.startsWith(QStringLiteral("2 score")), qPrintable(summary));
    QCOMPARE(Column(0), (QStringList{"9", "8", "", ""}));
    QVERIFY(Document().IsModified());

    // One Undo puts back both entries and clears the modified mark; Redo brings both back.
    QCOMPARE(Document().History().undoText(), QStringLiteral("Import Scores"));
    Document().Undo();
    QCOMPARE(Column(0), (QStringList{"7", "", "", ""}));
    QVERIFY(!Document().IsModified());
    Document().Redo();
    QCOMPARE(Column(0), (QStringList{"9", "8", "", ""}));
  }

  void aNewGradeGoesAwayWithUndo() {
    // "Test 2" names no existing grade, so the import makes grade 1. Ann and Bob get 40 and 45,
    // and both Cys stay blank.
    FileChooserHook::QueuePath(WriteScores("Name,Test 2\nAnn,40\nBob,45\n"));
    NextModalDialog script(QStringLiteral("ImportScoresDialog"), [&](QDialog& dialog) {
      QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("GradeChoice"))->currentIndex(), 0);
      dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    form_->Actions().ImportScores->trigger();
    QVERIFY(!script.TimedOut());
    QCOMPARE(Book().GradeCount(), 2);
    QCOMPARE(QString::fromStdString(Book().GradeName(1)), QStringLiteral("Test 2"));
    QCOMPARE(Column(1), (QStringList{"40", "45", "", ""}));
    QVERIFY(Book().ClassAverage(1).has_value());
    Document().Undo();
    QCOMPARE(Book().GradeCount(), 1);
  }

  void aBrokenFileIsReportedAndWritesNothing() {
    FileChooserHook::QueuePath(WriteScores("Name,Quiz\nAnn,9\n\"Bob,8\n"));
    // The answer is for the error box; no preview dialog is scripted because none should appear.
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    form_->Actions().ImportScores->trigger();
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    QVERIFY2(MessageBoxHook::Shown().front().text.contains(QStringLiteral("line 3")),
             qPrintable(MessageBoxHook::Shown().front().text));
    QCOMPARE(Column(0), (QStringList{"7", "", "", ""}));
    QVERIFY(!Document().IsModified());
  }

  // Cy, who had no ID, takes the listed one: shown so, done and undone with
  // the new student.
  void importStudentsAddsTheNewOnesAsOneStep() {
    // Ann Lee matches Ann by ID 1001 and BOB matches Bob by name. Dee is new. cy gives ID 1003 to
    // StudentAt(2) only, while StudentAt(3) keeps an empty ID.
    FileChooserHook::QueuePath(
        WriteScores("Student ID,Name\n1001,Ann Lee\n,BOB\n1002,Dee\n1003,cy\n"));
    QStringList shown;
    QString summary;
    NextModalDialog script(QStringLiteral("ImportStudentsDialog"), [&](QDialog& dialog) {
      QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("IdColumnChoice"))->currentText(),
               QStringLiteral("Student ID"));
      auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("PreviewTable"));
      for (int row = 0; row < table->rowCount(); ++row)
        shown << table->item(row, 0)->text() + QLatin1Char(' ') + table->item(row, 3)->text();
      summary = dialog.findChild<QLabel*>(QStringLiteral("SummaryLabel"))->text();
      dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    form_->Actions().ImportStudents->trigger();
    QVERIFY(!script.TimedOut());
    QCOMPARE(shown, (QStringList{"2 Already in the gradebook", "3 Already in the gradebook",
                                 "4 New student", "5 Already in the gradebook, takes the ID"}));
    QCOMPARE(summary, QStringLiteral("New students: 1. IDs given to students already there: 1."));
    // Dee is added after the four existing students, at index 4.
    QCOMPARE(Book().StudentCount(), 5);
    QCOMPARE(QString::fromStdString(Book().StudentName(4)), QStringLiteral("Dee"));
    QCOMPARE(Book().StudentAt(2)->ID, std::string("1003"));
    QCOMPARE(Book().StudentAt(3)->ID, std::string());
    QCOMPARE(Document().History().undoText(), QStringLiteral("Import Students"));
    // One Undo removes Dee and clears Cy's new ID together.
    Document().Undo();
    QCOMPARE(Book().StudentCount(), 4);
    QCOMPARE(Book().StudentAt(2)->ID, std::string());
  }
};

// QTEST_MAIN makes a full application, which the window's widgets need.
QTEST_MAIN(ExchangeCommandsTest)
#include "exchange_commands_test.moc"
