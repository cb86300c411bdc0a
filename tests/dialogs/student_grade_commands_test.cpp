// The student, grade and password commands of the main window, driven through
// the window's actions with the dialogs (found as they open) and message
// boxes answered by tests.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "book_builder.h"
#include "file_commands.h"
#include "find_control.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_window.h"
#include "message_box.h"
#include "next_modal_dialog.h"
#include "string_grid.h"
#include "window_fixture.h"
#include "writable_book.h"

namespace {

// A gradebook file: students S1.. and grades G1.. (100 points, weight 1), in
// Edit Names mode (a trailing blank row and column) or Move Names mode, and
// the entries given as (grade, student, text) from 1.
struct CellEntry {
  int grade;
  int student;
  const char* text;
};

// Builds the book in memory and returns it serialized by WriteGradebook, so each test loads it
// through the same open path a user takes. Student n gets ID "idn", which lets StudentIds show
// which record ended up on which row.
std::string BookBytes(int students, int grades, bool editNames,
                      std::initializer_list<CellEntry> entries = {}) {
  Gradebook book;
  // The flag picks Edit Names or Move Names mode. In Edit Names, 3 students and 1 grade give 6
  // rows (averages, grade names, three students, blank) and 4 columns (averages, names, the grade,
  // blank).
  NewBook(book, editNames);
  for (int g = 0; g < grades; ++g) book.AppendGrade("G" + std::to_string(g + 1));
  for (int s = 0; s < students; ++s) {
    Student student;
    student.ID = "id" + std::to_string(s + 1);
    book.AppendStudent("S" + std::to_string(s + 1), student);
  }
  // SetEntry takes zero-based student and grade indexes, so the entry {1, 2, "50"} writes grade 1
  // of the second student.
  for (const CellEntry& e : entries) book.SetEntry(e.student - 1, e.grade - 1, e.text);
  return WriteGradebook(book);
}

}  // namespace

// One window fixture serves every test: init starts it and cleanup stops it, so each test begins
// on a fresh window and must leave no queued message-box answer behind.
class StudentGradeCommandsTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  StringGrid& Grid() { return *Form().Grid(); }
  Gradebook& Book() { return WritableBook(Form().Document()); }
  // Reads the book's stored text, not what the grid shows: a curved entry stays "80 late" here
  // while DisplayText gives "85 late". Column 0 and row 0 hold averages, column 1 holds student
  // names and row 1 grade names; students start at row 2 and grades at column 2.
  QString Cell(int col, int row) { return QString::fromStdString(Book().CellText(col, row)); }
  // x is the column and y the row, in the same order as SetCurrentCell's arguments.
  QPoint Current() { return {Grid().Col(), Grid().Row()}; }

  // Fails the test unless the open succeeds and leaves the document unmodified, so later
  // IsModified checks see only the command's own effect.
  void Open(const std::string& bytes) {
    QVERIFY(Form().Files().OpenFile(window_.WriteFile("class.gbd", bytes)));
    QVERIFY(!Form().Document().IsModified());
  }
  // Texts of one column down every grid row, including the averages row, the names row and any
  // trailing blank row.
  QStringList Column(int col) {
    QStringList texts;
    for (int row = 0; row < Grid().RowCount(); ++row) texts << Cell(col, row);
    return texts;
  }
  QStringList Row(int row) {
    QStringList texts;
    for (int col = 0; col < Grid().ColCount(); ++col) texts << Cell(col, row);
    return texts;
  }
  // Records follow their rows: each row's name and its student's ID.
  QStringList StudentIds() {
    QStringList ids;
    // Starts at row 2 because rows 0 and 1 hold averages and grade names. A row with no student,
    // such as the trailing blank row, shows as "-".
    for (int row = 2; row < Grid().RowCount(); ++row) {
      const Student* s = Book().StudentOf(row);
      ids << (s ? QString::fromStdString(s->ID) : QStringLiteral("-"));
    }
    return ids;
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }
  // A failed start stops the test before any action is used.
  void init() { QVERIFY(window_.Start()); }

  void cleanup() {
    window_.Stop();
    // Every answer queued with QueueAnswer must have been taken by a message box, so a test that
    // expected a prompt which never came fails here.
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  // With no file opened, each of the seven commands must be enabled on the starting window; the
  // action's text names the one that is not.
  void commandsAreOffered() {
    for (QAction* action :
         {Form().Actions().NewStudent, Form().Actions().NewGrade,
          Form().Actions().StudentProperties, Form().Actions().GradeProperties,
          Form().Actions().DeleteStudent, Form().Actions().DeleteGrade, Form().Actions().Password})
      QVERIFY2(action->isEnabled(), qPrintable(action->text()));
  }

  // Six students in Edit Names fill rows 2..7, with row 8 blank. Move Names has no blank row, so
  // row 7 is its last student. Starting on the names row (1) puts the new student first, at row 2.
  void newStudentAtCurrentRow_data() {
    QTest::addColumn<bool>("editNames");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<int>("target");
    QTest::newRow("middle") << true << 5 << 5;
    QTest::newRow("first") << true << 2 << 2;
    QTest::newRow("names row") << true << 1 << 2;
    QTest::newRow("blank row") << true << 8 << 8;
    QTest::newRow("move names, last") << false << 7 << 7;
  }

  void newStudentAtCurrentRow() {
    QFETCH(bool, editNames);
    QFETCH(int, currentRow);
    QFETCH(int, target);

    Open(BookBytes(6, 2, editNames));
    // Starts in sorted-by-name order, so the test can see that adding a student switches both the
    // book and the menu to user order.
    Book().StudentsInUserOrder = false;
    Form().Actions().SortStudentsByName->setChecked(true);
    // The blank row takes the selection in its name cell only.
    QVERIFY(Grid().SetCurrentCell(currentRow == 8 ? 1 : 2, currentRow));
    // Snapshots taken before the command; the expected result is these lists with the new name and
    // ID inserted at the target.
    const int rows = Grid().RowCount();
    QStringList names = Column(1);
    QStringList ids = StudentIds();

    QString caption;
    // Set up before the trigger so it is waiting when the dialog opens. It records the title,
    // fills both fields and presses OK.
    NextModalDialog driver("StudentDialog", [&](QDialog& dlg) {
      caption = dlg.windowTitle();
      Find<QLineEdit>(dlg, "NameEdit")->setText("New One");
      Find<QLineEdit>(dlg, "IDEdit")->setText("n1");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().NewStudent->trigger();
    // A timeout means no StudentDialog opened.
    QVERIFY(!driver.TimedOut());

    QCOMPARE(caption, QString("New Student Properties"));
    QCOMPARE(Grid().RowCount(), rows + 1);
    names.insert(target, "New One");
    // StudentIds begins at row 2, so the index is the row less two. At blank row 8 the new ID
    // lands before that row's "-".
    ids.insert(target - 2, "n1");
    QCOMPARE(Column(1), names);
    QCOMPARE(StudentIds(), ids);
    QCOMPARE(Current().y(), target);
    QVERIFY(Book().StudentsInUserOrder);
    QVERIFY(Form().Actions().SortStudentsByUserInput->isChecked());
    QVERIFY(Form().Document().IsModified());
  }

  // A 2-grade Edit Names book has G1 at column 2, G2 at 3 and a blank column 4. Picking the names
  // column adds the grade first, at column 2.
  void newGradeLandsAtCurrentColumn_data() {
    QTest::addColumn<int>("currentCol");
    QTest::addColumn<int>("target");
    QTest::newRow("names column") << 1 << 2;
    QTest::newRow("second grade") << 3 << 3;
    QTest::newRow("blank column") << 4 << 4;
  }

  void newGradeLandsAtCurrentColumn() {
    QFETCH(int, currentCol);
    QFETCH(int, target);

    Open(BookBytes(2, 2, true, {{1, 1, "80"}, {2, 1, "40"}}));
    // A default that differs from the file's 100 points shows whether the new grade's points come
    // from the settings.
    Book().Settings.DefaultPoints = 50;
    // The blank column takes the selection in its name cell only.
    QVERIFY(Grid().SetCurrentCell(currentCol, currentCol == 4 ? 1 : 2));
    QStringList names = Row(1);

    QString caption;
    QString pointsShown;
    NextModalDialog driver("GradeDialog", [&](QDialog& dlg) {
      caption = dlg.windowTitle();
      pointsShown = Find<QLineEdit>(dlg, "PointsEdit")->text();
      Find<QLineEdit>(dlg, "NameEdit")->setText("Quiz");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().NewGrade->trigger();
    QVERIFY(!driver.TimedOut());

    QCOMPARE(caption, QString("New Grade Properties"));
    QCOMPARE(pointsShown, QString("50"));
    names.insert(target, "Quiz");
    QCOMPARE(Row(1), names);
    // GradeOf maps a grid column to its grade record.
    const Grade* grade = Book().GradeOf(target);
    QVERIFY(grade);
    QCOMPARE(grade->Points, 50.0);
    QCOMPARE(Current().x(), target);
    QVERIFY(Book().GradesInUserOrder);
    QVERIFY(Form().Document().IsModified());
    // The entries moved with their grades.
    QCOMPARE(Cell(target == 2 ? 3 : 2, 2), QString("80"));
  }

  // Each command is cancelled after a name is typed. With S2's row and G1's column current,
  // neither names nor the modified flag may change.
  void cancelChangesNothing() {
    Open(BookBytes(3, 2, true));
    QVERIFY(Grid().SetCurrentCell(2, 3));
    const QStringList names = Column(1);
    const QStringList grades = Row(1);
    const std::pair<QAction*, const char*> commands[] = {
        {Form().Actions().NewStudent, "StudentDialog"},
        {Form().Actions().StudentProperties, "StudentDialog"},
        {Form().Actions().NewGrade, "GradeDialog"},
        {Form().Actions().GradeProperties, "GradeDialog"},
    };
    // A fresh driver for each command, since each one waits for a single dialog.
    for (const auto& [action, dialog] : commands) {
      NextModalDialog driver(dialog, [&](QDialog& dlg) {
        Find<QLineEdit>(dlg, "NameEdit")->setText("x");
        Find<QPushButton>(dlg, "CancelButton")->click();
      });
      action->trigger();
      QVERIFY2(!driver.TimedOut(), dialog);
    }
    QCOMPARE(Column(1), names);
    QCOMPARE(Row(1), grades);
    QVERIFY(!Form().Document().IsModified());
  }

  // Row 3 of a 3-student book is S2. The dialog must show S2's name and ID, with the ID field
  // focused.
  void studentPropertiesEditTheRow() {
    Open(BookBytes(3, 1, true));
    QVERIFY(Grid().SetCurrentCell(2, 3));
    QStringList shown;
    QWidget* focused = nullptr;
    NextModalDialog driver("StudentDialog", [&](QDialog& dlg) {
      shown << dlg.windowTitle() << Find<QLineEdit>(dlg, "NameEdit")->text()
            << Find<QLineEdit>(dlg, "IDEdit")->text();
      focused = dlg.focusWidget();
      Find<QLineEdit>(dlg, "NameEdit")->setText("Renamed");
      Find<QLineEdit>(dlg, "IDEdit")->setText("new id");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().StudentProperties->trigger();
    QCOMPARE(shown, (QStringList{"Student Properties", "S2", "id2"}));
    QVERIFY(!driver.TimedOut());
    // The driver keeps the dialog it handled, so its IDEdit can be compared with the widget that
    // had focus.
    QCOMPARE(focused, Find<QLineEdit>(*driver.Dialog(), "IDEdit"));
    QCOMPARE(Cell(1, 3), QString("Renamed"));
    QCOMPARE(Book().StudentOf(3)->ID, std::string("new id"));
    QVERIFY(Form().Document().IsModified());

    // On the trailing blank row the command makes a new student.
    QVERIFY(Grid().SetCurrentCell(1, 5));
    QString caption;
    NextModalDialog again("StudentDialog", [&](QDialog& dlg) {
      caption = dlg.windowTitle();
      Find<QPushButton>(dlg, "CancelButton")->click();
    });
    Form().Actions().StudentProperties->trigger();
    QVERIFY(!again.TimedOut());
    QCOMPARE(caption, QString("New Student Properties"));
  }

  // Grade properties take effect at once: the averages follow the new points.
  void gradePropertiesRecomputeAtOnce() {
    // One student with 40 of 100 points has a row average of 40 in column 0. At 50 points the same
    // 40 becomes 80.
    Open(BookBytes(1, 1, true, {{1, 1, "40"}}));
    QCOMPARE(Cell(0, 2).toDouble(), 40.0);
    QVERIFY(Grid().SetCurrentCell(2, 2));
    QString caption;
    NextModalDialog driver("GradeDialog", [&](QDialog& dlg) {
      caption = dlg.windowTitle();
      Find<QLineEdit>(dlg, "PointsEdit")->setText("50");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().GradeProperties->trigger();
    QVERIFY(!driver.TimedOut());
    QCOMPARE(caption, QString("Grade Properties"));
    QCOMPARE(Book().GradeOf(2)->Points, 50.0);
    QCOMPARE(Cell(0, 2).toDouble(), 80.0);
    QVERIFY(Form().Document().IsModified());
  }

  // Switching a curve on shows the entries curved and stops their editing at
  // once; switching it off gives the editing back.
  void curveSwitchedInGradeProperties() {
    Open(BookBytes(1, 1, true, {{1, 1, "80 late"}}));
    QVERIFY(Grid().SetCurrentCell(2, 2));
    // Editing is on before the curve, so its loss below comes from the curve.
    QVERIFY(Grid().HasOption(GridOption::Editing));
    NextModalDialog on("GradeDialog", [&](QDialog& dlg) {
      Find<QCheckBox>(dlg, "CurveBox")->click();
      Find<QLineEdit>(dlg, "CurveAmountEdit")->setText("5");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().GradeProperties->trigger();
    QVERIFY(!on.TimedOut());
    QVERIFY(!Grid().HasOption(GridOption::Editing));
    // Shown curved (80 + 5) while the stored text is unchanged; the student's average uses the
    // curved 85.
    QCOMPARE(Grid().DisplayText(2, 2), QString("85 late"));
    QCOMPARE(Cell(2, 2), QString("80 late"));
    QCOMPARE(Cell(0, 2).toDouble(), 85.0);

    // Clicking the box again clears the curve; the amount field is not touched.
    NextModalDialog off("GradeDialog", [&](QDialog& dlg) {
      Find<QCheckBox>(dlg, "CurveBox")->click();
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().GradeProperties->trigger();
    QVERIFY(!off.TimedOut());
    QVERIFY(Grid().HasOption(GridOption::Editing));
    QCOMPARE(Cell(0, 2).toDouble(), 80.0);
  }

  void untouchedGradePropertiesKeepTheGrade() {
    Open(BookBytes(1, 1, true));
    // Points, weight and the points-as-weights flag are set to values the file did not have. OK
    // with no edits must keep all three.
    Grade& grade = *Book().GradeOf(2);
    grade.Points = 1234;
    grade.Weight = 0.1234;
    Book().PointsAreWeights = true;
    QVERIFY(Grid().SetCurrentCell(2, 2));
    NextModalDialog driver("GradeDialog",
                           [](QDialog& dlg) { Find<QPushButton>(dlg, "OkButton")->click(); });
    Form().Actions().GradeProperties->trigger();
    QVERIFY(!driver.TimedOut());
    QCOMPARE(grade.Points, 1234.0);
    QCOMPARE(grade.Weight, 0.1234);
    QVERIFY(Book().PointsAreWeights);
  }

  void deleteStudent() {
    // Grade 1 holds 100, 50 and 60, so the class average in row 0 is 70. Once S1's 100 is gone it
    // becomes (50 + 60) / 2 = 55.
    Open(BookBytes(3, 1, true, {{1, 1, "100"}, {1, 2, "50"}, {1, 3, "60"}}));
    QCOMPARE(Cell(2, 0).toDouble(), 70.0);
    QVERIFY(Grid().SetCurrentCell(2, 2));

    // Cancel on the confirmation leaves the 6 rows and the document unmodified.
    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    Form().Actions().DeleteStudent->trigger();
    QCOMPARE(MessageBoxHook::LastText(), QString("Delete Student \"S1\"?"));
    QCOMPARE(Grid().RowCount(), 6);
    QVERIFY(!Form().Document().IsModified());

    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().DeleteStudent->trigger();
    // mid(1) skips the averages row; the blank row stays last.
    QCOMPARE(Column(1).mid(1), (QStringList{"Name", "S2", "S3", ""}));
    QCOMPARE(StudentIds(), (QStringList{"id2", "id3", "-"}));
    // The class average no longer counts the deleted student.
    QCOMPARE(Cell(2, 0).toDouble(), 55.0);
    QVERIFY(Form().Document().IsModified());
  }

  void deleteOnlyStudentInEditNames() {
    // One student in Edit Names: row 2 holds the student and row 3 is blank.
    Open(BookBytes(1, 1, true, {{1, 1, "90"}}));
    QVERIFY(Grid().SetCurrentCell(2, 1));  // a grade's name: not a student
    Form().Actions().DeleteStudent->trigger();
    // Neither cell names a student, so no confirmation is shown.
    QVERIFY(MessageBoxHook::Shown().isEmpty());
    QVERIFY(Grid().SetCurrentCell(1, 3));  // the blank row
    Form().Actions().DeleteStudent->trigger();
    QVERIFY(MessageBoxHook::Shown().isEmpty());

    QVERIFY(Grid().SetCurrentCell(1, 2));
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().DeleteStudent->trigger();
    // The only student's row goes, leaving 3 rows whose row 2 is now the blank row. LastStudentRow
    // 1 means no student row is left.
    QCOMPARE(Grid().RowCount(), 3);
    QCOMPARE(Book().LastStudentRow(), 1);
    QCOMPARE(Cell(1, 2), QString());
    QVERIFY(Book().StudentOf(2) == nullptr);
    QCOMPARE(Cell(2, 0), QString());  // no entry left to average
    // The current cell stays at (1, 2), which is now the blank row.
    QCOMPARE(Current(), QPoint(1, 2));
  }

  void deleteInMoveNames() {
    // Two students in Move Names sit on rows 2 and 3 with no blank row, so row 3 is the last row.
    Open(BookBytes(2, 1, false));
    QVERIFY(Grid().SetCurrentCell(2, 3));
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().DeleteStudent->trigger();
    QCOMPARE(Grid().RowCount(), 3);
    QCOMPARE(Current(), QPoint(2, 2));  // the last row went: the cell moved up
    // The only student and the only grade are not offered.
    Form().Actions().DeleteStudent->trigger();
    Form().Actions().DeleteGrade->trigger();
    // Only the first confirmation was shown; neither later command prompted.
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
  }

  void deleteGrade() {
    Open(BookBytes(1, 3, true, {{1, 1, "100"}, {2, 1, "50"}, {3, 1, "20"}}));
    // Grades start in computed order, to check that deleting does not switch them to user order.
    Book().SetGradesInUserOrder(false);
    // Column 3 is G2, with G1 at 2, G3 at 4 and the blank column at 5.
    QVERIFY(Grid().SetCurrentCell(3, 2));
    MessageBoxHook::QueueAnswer(MessageButton::Ok);
    Form().Actions().DeleteGrade->trigger();
    QCOMPARE(MessageBoxHook::LastText(), QString("Delete Grade \"G2\"?"));
    QCOMPARE(Row(1).mid(2), (QStringList{"G1", "G3", ""}));
    // G3 and its 20 move left into column 3, so the student's average becomes (100 + 20) / 2 = 60.
    QCOMPARE(Row(2).mid(2), (QStringList{"100", "20", ""}));
    QCOMPARE(Cell(0, 2).toDouble(), 60.0);  // the student's average at once
    QVERIFY(!Book().GradesInUserOrder);     // deleting is no move of the user's
    QVERIFY(Form().Document().IsModified());
  }

  // No file is opened, and the command opens SetPasswordDialog on the window's starting book.
  void passwordSetAndChanged() {
    NextModalDialog set("SetPasswordDialog", [](QDialog& dlg) {
      Find<QLineEdit>(dlg, "NewPasswordEdit")->setText("Maple");
      Find<QLineEdit>(dlg, "ConfirmPasswordEdit")->setText("Maple");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().Password->trigger();
    QVERIFY(!set.TimedOut());
    QCOMPARE(Book().Password, std::string("Maple"));
    QVERIFY(Form().Document().IsModified());
    QCOMPARE(Form().StatusPanel(0)->text(), QString("Modified"));

    // Clearing the flag lets the failed change show that the document stays unmodified; the queued
    // Cancel answers the error box.
    Form().Document().SetModified(false);
    MessageBoxHook::QueueAnswer(MessageButton::Cancel);
    NextModalDialog wrong("ChangePasswordDialog", [](QDialog& dlg) {
      // Differs from the password that was set only in case.
      Find<QLineEdit>(dlg, "CurrentPasswordEdit")->setText("maple");
      Find<QLineEdit>(dlg, "NewPasswordEdit")->setText("Oak");
      Find<QLineEdit>(dlg, "ConfirmPasswordEdit")->setText("Oak");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().Password->trigger();
    QVERIFY(!wrong.TimedOut());
    QCOMPARE(MessageBoxHook::LastText(), QString("Current Password is incorrect"));
    QCOMPARE(Book().Password, std::string("Maple"));
    QVERIFY(!Form().Document().IsModified());
  }

  // Set a password, save, open another gradebook, open the protected one:
  // a wrong password, Retry, the right one, and the gradebook is there.
  void passwordEndToEnd() {
    // Two students, with S2's grade 1 holding 77, which must reappear once the protected file is
    // reopened.
    Open(BookBytes(2, 1, true, {{1, 2, "77"}}));
    NextModalDialog set("SetPasswordDialog", [](QDialog& dlg) {
      Find<QLineEdit>(dlg, "NewPasswordEdit")->setText("Maple 7");
      Find<QLineEdit>(dlg, "ConfirmPasswordEdit")->setText("Maple 7");
      Find<QPushButton>(dlg, "OkButton")->click();
    });
    Form().Actions().Password->trigger();
    QVERIFY(!set.TimedOut());
    const QString protectedPath = window_.Path("protected.gbd");
    QVERIFY(Form().Files().SaveToFile(protectedPath));

    // The book without a password replaces the protected one: its password is empty and it has 4
    // rows for its one student.
    QVERIFY(Form().Files().OpenFile(window_.WriteFile("other.gbd", BookBytes(1, 1, true))));
    QCOMPARE(Book().Password, std::string());
    QCOMPARE(Grid().RowCount(), 4);

    // Retry answers the error box raised by the wrong password, keeping the prompt up for a second
    // try.
    MessageBoxHook::QueueAnswer(MessageButton::Retry);
    bool stayedOpen = false;
    NextModalDialog open("PasswordPromptDialog", [&](QDialog& prompt) {
      // Wrong case first; after OK the prompt must still be visible. The field is then retyped
      // correctly and Return accepts it.
      QTest::keyClicks(Find<QLineEdit>(prompt, "PasswordEdit"), "maple 7");
      Find<QPushButton>(prompt, "OkButton")->click();
      stayedOpen = prompt.isVisible();
      Find<QLineEdit>(prompt, "PasswordEdit")->clear();
      QTest::keyClicks(Find<QLineEdit>(prompt, "PasswordEdit"), "Maple 7");
      QTest::keyClick(Find<QLineEdit>(prompt, "PasswordEdit"), Qt::Key_Return);
    });
    QVERIFY(Form().Files().OpenFile(protectedPath));
    QVERIFY(!open.TimedOut());
    QVERIFY(stayedOpen);
    // One message box in total, for the single wrong attempt.
    QCOMPARE(MessageBoxHook::Shown().size(), 1);
    // A password set in the program encrypts the file.
    QCOMPARE(MessageBoxHook::LastText(),
             QString("The password is wrong, or the file was changed or damaged"));
    QCOMPARE(Column(1).mid(1), (QStringList{"Name", "S1", "S2", ""}));
    QCOMPARE(Cell(2, 3), QString("77"));
    QCOMPARE(Book().Password, std::string("Maple 7"));
    // The prompt's field is empty afterwards, so the typed password is not left in it.
    QVERIFY(Find<QLineEdit>(*open.Dialog(), "PasswordEdit")->text().isEmpty());
  }
};

// Generates main, which creates the application and runs each private slot in turn, with init and
// cleanup around every test slot. The moc include after it is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(StudentGradeCommandsTest)
#include "gradebook_table.h"
#include "student_grade_commands_test.moc"
