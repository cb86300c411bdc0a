// Edit › Check Gradebook driven through the window: the results window shows
// the check of the open gradebook, and Find goes where the chosen problem is
// mended.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>
#include <optional>

#include "book_builder.h"
#include "check_commands.h"
#include "check_results_dialog.h"
#include "file_commands.h"
#include "find_control.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "main_window.h"
#include "message_box.h"
#include "string_grid.h"
#include "window_fixture.h"
#include "writable_book.h"

namespace {

// Students Ann, Bob and one without a name; grades "Quiz" (10 points), one
// without a name (50 points) and "Test" (weight 0); an invalid entry of Ann's
// Quiz; categories "Tests" (60 percent) and a blank one (30 percent).
std::string ProblemBookBytes(bool editNames) {
  Gradebook book;
  NewBook(book, editNames);
  const char* grades[] = {"Quiz", "", "Test"};
  const double points[] = {10, 50, 100};
  for (int g = 0; g < 3; ++g) {
    auto grade = book.NewGrade();
    grade->Points = points[g];
    if (g == 2) grade->Weight = 0;
    book.AppendGrade(grades[g], *grade);
  }
  const char* students[] = {"Ann", "Bob", ""};
  for (int s = 0; s < 3; ++s) {
    Student student;
    student.ID = "id" + std::to_string(s + 1);
    book.AppendStudent(students[s], student);
  }
  book.SetEntry(0, 0, "zz");
  book.Categories.Add(Category{"Tests", 60, false});
  book.Categories.Add(Category{"", 30, false});
  return WriteGradebook(book);
}

// Where Find led: the current cell, the dialog opened there (its title and
// what identifies its record: the grade's points, the student's ID and the
// field holding the cursor, or the category and column of the categories
// grid's current cell).
struct Destination {
  QPoint cell;
  QString dialog;  // empty: none
  QString record;
};

}  // namespace

Q_DECLARE_METATYPE(Destination)

class CheckCommandsTest : public QObject {
  Q_OBJECT

 private:
  WindowFixture window_;

  MainWindow& Form() { return window_.Form(); }
  StringGrid& Grid() { return *Form().Grid(); }
  CheckResultsDialog& Results() { return *Form().Checks().ResultsDialog(); }
  QPoint Current() { return {Grid().Col(), Grid().Row()}; }

  void Open(const std::string& bytes) {
    QVERIFY(Form().Files().OpenFile(window_.WriteFile("class.gbd", bytes)));
  }

  // Runs the check; `choose` acts on the results window while it is shown.
  // A dialog that opens afterwards is noted and cancelled.
  Destination CheckAndChoose(const std::function<void(CheckResultsDialog&)>& choose) {
    Destination reached;
    QTimer answer;
    answer.setInterval(5);
    connect(&answer, &QTimer::timeout, this, [&] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!modal || !modal->isVisible()) return;
      if (modal == &Results()) {
        choose(Results());
        if (Results().isVisible()) Results().reject();
        return;
      }
      reached.dialog = modal->windowTitle();
      if (auto* points = modal->findChild<QLineEdit*>("PointsEdit"))
        reached.record = points->text();
      if (auto* id = modal->findChild<QLineEdit*>("IDEdit"))
        reached.record = id->text() + " in " + modal->focusWidget()->objectName();
      if (auto* pages = modal->findChild<QTabWidget*>("OptionsPages")) {
        auto* grid = modal->findChild<StringGrid*>("CategoryGrid");
        reached.record =
            pages->currentWidget()->isAncestorOf(grid)
                ? QString("category %1, column %2").arg(grid->Row() - 1).arg(grid->Col())
                : pages->currentWidget()->objectName();
      }
      modal->reject();
    });
    answer.start();
    Form().Actions().CheckGradebook->trigger();
    answer.stop();
    reached.cell = Current();
    return reached;
  }

  static void ChooseLine(CheckResultsDialog& results, const QString& start) {
    auto* list = Find<QTreeWidget>(results, "ProblemList");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0).startsWith(start)) {
        list->setCurrentItem(list->topLevelItem(i));
        Find<QPushButton>(results, "FindButton")->click();
        return;
      }
    QFAIL(qPrintable("no problem starts with " + start));
  }

 private slots:
  void initTestCase() { WindowFixture::PrepareRun(); }
  void init() { QVERIFY(window_.Start()); }

  void cleanup() {
    window_.Stop();
    QCOMPARE(MessageBoxHook::QueuedAnswers(), 0);
  }

  void theCommandIsOnTheMenuAndTheToolBar() {
    QAction* check = Form().Actions().CheckGradebook;
    QVERIFY(check->isEnabled());
    QVERIFY(Form().Menus().EditMenu->actions().contains(check));
    QVERIFY(Form().Menus().MainToolBar->actions().contains(check));
    QCOMPARE(check->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
  }

  // The window shows the open gradebook's check; the key reaches it from
  // the cell being edited; afterwards it holds nothing.
  void theResultsShowTheOpenGradebook() {
    Open(ProblemBookBytes(true));
    QStringList lines;
    QStringList counters;
    QTimer::singleShot(0, this, [&] {
      QTRY_VERIFY(Results().isVisible());
      auto* list = Find<QTreeWidget>(Results(), "ProblemList");
      for (int i = 0; i < list->topLevelItemCount(); ++i)
        lines << list->topLevelItem(i)->text(1) + ": " + list->topLevelItem(i)->text(0);
      for (const char* name : {"ErrorCount", "WarningCount", "EntryCount", "BlankCount"})
        counters << Find<QLabel>(Results(), name)->text();
      Find<QPushButton>(Results(), "CloseButton")->click();
    });
    QVERIFY(Grid().Editor()->hasFocus() || Grid().hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(lines, (QStringList{
                        "Warning: The grade in column 3 after \"Quiz\" has no name",
                        "Warning: Weight for grade \"Test\" is zero or blank",
                        "Warning: The student in row 4 after \"Bob\" has no name",
                        "Error: Entry of \"zz\" for grade \"Quiz\" & student \"Ann\" is invalid",
                        "Warning: Percent of grade entries do not total 100",
                        "Warning: Category in row 2 is blank",
                        "Warning: Category \"\" has no grades assigned",
                    }));
    QCOMPARE(counters, (QStringList{"1", "6", "9", "8"}));
    QCOMPARE(Find<QTreeWidget>(Results(), "ProblemList")->topLevelItemCount(), 0);
    QVERIFY(!Results().SelectedProblem());
  }

  void findGoesToTheProblem_data() {
    QTest::addColumn<bool>("editNames");
    QTest::addColumn<QString>("line");  // empty: Find with no line chosen
    QTest::addColumn<Destination>("expected");
    const QString grade = "Grade Properties";
    const QString student = "Student Properties";
    const QString options = "Options";
    // Where the grid refuses a cell under a blank name, the blank name cell.
    QTest::newRow("entry") << true << "Entry of" << Destination{{2, 2}, {}, {}};
    QTest::newRow("grade") << true << "Weight for grade" << Destination{{4, 2}, grade, "100"};
    QTest::newRow("grade without a name")
        << true << "The grade in column 3" << Destination{{3, 1}, grade, "50"};
    // A student's missing name is typed in the name, the rest in the ID.
    QTest::newRow("student without a name")
        << true << "The student in row 4" << Destination{{1, 4}, student, "id3 in NameEdit"};
    QTest::newRow("category cell, percent") << true << "Percent of grade entries"
                                            << Destination{{2, 2}, options, "category 0, column 1"};
    QTest::newRow("category cell, name")
        << true << "Category in row 2" << Destination{{2, 2}, options, "category 1, column 0"};
    QTest::newRow("category: nowhere to go")
        << true << "Category \"\" has no" << Destination{{2, 2}, {}, {}};
    // The first problem is chosen on opening: Find at once goes there.
    QTest::newRow("Find at once") << true << "" << Destination{{3, 1}, grade, "50"};
    // Move Names: the names are not cells to go to; the dialog is the grade's.
    QTest::newRow("move names, grade without a name")
        << false << "The grade in column 3" << Destination{{2, 2}, grade, "50"};
    QTest::newRow("move names, student")
        << false << "The student in row 4" << Destination{{2, 2}, student, "id3 in NameEdit"};
  }

  void findGoesToTheProblem() {
    QFETCH(bool, editNames);
    QFETCH(QString, line);
    QFETCH(Destination, expected);
    Open(ProblemBookBytes(editNames));
    const Destination reached = CheckAndChoose([&](CheckResultsDialog& results) {
      if (line.isEmpty())
        Find<QPushButton>(results, "FindButton")->click();
      else
        ChooseLine(results, line);
    });
    QCOMPARE(reached.cell, expected.cell);
    QCOMPARE(reached.dialog, expected.dialog);
    QCOMPARE(reached.record, expected.record);
    QVERIFY(!Form().Document().IsModified());
  }

  // Text the file's character set cannot keep leads to where it is typed.
  void textTheFileCannotKeep_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Destination>("expected");
    QTest::newRow("the teacher") << "The file's character set cannot keep the teacher"
                                 << Destination{{2, 2}, "Options", "DescriptionPage"};
    QTest::newRow("a student's ID")
        << "The file's character set cannot keep the ID of Bob"
        << Destination{{2, 3}, "Student Properties", "\u0142 in IDEdit"};
    QTest::newRow("a student's name")
        << "The file's character set cannot keep the name of student 1"
        << Destination{{2, 2}, "Student Properties", "id1 in NameEdit"};
    QTest::newRow("an entry") << "The file's character set cannot keep the entry of Bob for Quiz"
                              << Destination{{2, 3}, {}, {}};
  }

  void textTheFileCannotKeep() {
    QFETCH(QString, line);
    QFETCH(Destination, expected);
    Open(ProblemBookBytes(true));
    Gradebook& book = WritableBook(Form().Document());
    book.Teacher = "Pawe\u0142";
    book.SetCellText(1, 2, "\u0141ukasz");
    book.StudentOf(3)->ID = "\u0142";
    book.SetCellText(2, 3, "\u2713");
    const Destination reached =
        CheckAndChoose([&](CheckResultsDialog& results) { ChooseLine(results, line); });
    QCOMPARE(reached.cell, expected.cell);
    QCOMPARE(reached.dialog, expected.dialog);
    QCOMPARE(reached.record, expected.record);
  }

  // A grade whose category was deleted joins the first, silently: no line,
  // nothing to save.
  void aLostCategoryIsRepairedSilently() {
    Open(ProblemBookBytes(true));
    WritableBook(Form().Document()).GradeOf(2)->CategoryIndex = 7;
    const Destination reached =
        CheckAndChoose([](CheckResultsDialog& results) { results.reject(); });
    QCOMPARE(Form().Document().Book().GradeOf(2)->CategoryIndex, 0);
    QCOMPARE(reached.dialog, QString());
    QVERIFY(!Form().Document().IsModified());
  }
};

QTEST_MAIN(CheckCommandsTest)
#include "check_commands_test.moc"
