/*
 * Tests CheckResultsDialog with Qt Test. Each test builds a dialog, loads a CheckReport (usually
 * the three problems of SampleReport) and finds child widgets by object name. It then checks the
 * problem list, the counters, the line saying where Find goes, where the focus starts, and which
 * problem location the dialog returns after Find, Close or a double click. init hooks RecordFocus
 * into the accessibility reports and cleanup unhooks it, so focusedNames holds only what one test
 * announced. Each data-driven test pairs a _data slot with the test of the same name.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "accessibility_reports.h"
#include "check_results_dialog.h"

namespace {

CheckReport SampleReport() {
  CheckReport report;
  report.Problems = {
      {Severity::Warning,
       {ProblemKind::Grade, 1, 0},
       "The grade in column %d has no name",
       {3},
       "Grade Properties of the grade in column 3"},
      {Severity::Error,
       {ProblemKind::EntryCell, 0, 3},
       "Entry of \"%s\" for %s & %s is invalid",
       {std::string("x"), std::string("grade \"Quiz\""), std::string("student \"Ann\"")},
       "the entry of student \"Ann\" for grade \"Quiz\""},
      {Severity::Warning,
       {ProblemKind::Category, 2, 0},
       "Category \"%s\" has no grades assigned",
       {std::string("Tests")},
       "nowhere"},
  };
  report.ErrorCount = 1;
  report.WarningCount = 2;
  report.EntryCount = 12;
  report.BlankCount = 4;
  return report;
}

// The names of what the program reports taking the focus.
QStringList focusedNames;

void RecordFocus(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Focus && event->accessibleInterface())
    focusedNames.append(event->accessibleInterface()->text(QAccessible::Name));
}

// A missing child ends the whole run through qFatal, so callers can dereference the result without
// checking it, and a renamed widget fails at once.
template <typename T>
T* Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(name);
  if (!child) qFatal("no child %s", name);
  return child;
}

}  // namespace

class CheckResultsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    focusedNames.clear();
    // The list is emptied before listening, so focus reports from an earlier test cannot leak into
    // this one.
    ListenToAccessibilityReports(RecordFocus);
  }
  // Passing nullptr stops RecordFocus from being called after the test has ended.
  void cleanup() { ListenToAccessibilityReports(nullptr); }
  void showsTheProblemsAndCounters();
  void opensOnTheFirstProblem_data();
  void opensOnTheFirstProblem();
  void longDescriptionsWrapWhole();
  void aCleanCheckSaysSo();
  void choosingAProblem_data();
  void choosingAProblem();
  void doubleClickWithoutSelectionDoesNothing();
  void aNewReportForgetsTheLastChoice();
};

void CheckResultsDialogTest::showsTheProblemsAndCounters() {
  CheckResultsDialog dialog;
  dialog.LoadReport(SampleReport());
  dialog.show();
  QCOMPARE(dialog.windowTitle(), QString("Check Results"));
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  QCOMPARE(list->headerItem()->text(0), QString("Description"));
  QCOMPARE(list->headerItem()->text(1), QString("Severity"));
  QCOMPARE(list->topLevelItemCount(), 3);
  QCOMPARE(list->topLevelItem(0)->text(0), QString("The grade in column 3 has no name"));
  QCOMPARE(list->topLevelItem(1)->text(0),
           QString("Entry of \"x\" for grade \"Quiz\" & student \"Ann\" is invalid"));
  QCOMPARE(list->topLevelItem(1)->text(1), QString("Error"));
  QCOMPARE(list->topLevelItem(2)->text(1), QString("Warning"));
  // The description takes the width the severity leaves.
  QCOMPARE(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width());
  // The description column keeps at least 500 pixels, besides filling what the severity column
  // leaves.
  QVERIFY(list->columnWidth(0) >= 500);
  const QStringList counters = {
      Child<QLabel>(dialog, "ErrorCount")->text(), Child<QLabel>(dialog, "WarningCount")->text(),
      Child<QLabel>(dialog, "EntryCount")->text(), Child<QLabel>(dialog, "BlankCount")->text()};
  QCOMPARE(counters, (QStringList{"1", "2", "12", "4"}));
  QVERIFY(Child<QPushButton>(dialog, "FindButton")->isDefault());
  QCOMPARE(dialog.accessibleDescription(), QString("Errors: 1. Warnings: 2."));
  // The line under the list says where Find goes for the chosen problem.
  QCOMPARE(Child<QLabel>(dialog, "FindPlace")->text(),
           QString("Find goes to Grade Properties of the grade in column 3."));
  // The Find line follows the current item: choosing the error row changes it to that problem's
  // place text.
  list->setCurrentItem(list->topLevelItem(1));
  QCOMPARE(Child<QLabel>(dialog, "FindPlace")->text(),
           QString("Find goes to the entry of student \"Ann\" for grade \"Quiz\"."));
  // Tools read it with each problem, and Tab reaches the line.
  QCOMPARE(list->topLevelItem(2)->data(0, Qt::AccessibleDescriptionRole).toString(),
           QString("Find goes to nowhere."));
  // The label accepts Tab focus, so keyboard users can land on it and hear it read.
  QVERIFY(Child<QLabel>(dialog, "FindPlace")->focusPolicy() & Qt::TabFocus);
}

// The first problem is chosen and holds the keys, so a screen reader reads
// it; with a single problem the arrow keys keep it and Find takes it.
void CheckResultsDialogTest::opensOnTheFirstProblem_data() {
  // problems: how many of SampleReport's problems are kept; keys: what is pressed in the list
  // before Return; chosen: the index whose location Find must return.
  QTest::addColumn<int>("problems");
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("chosen");
  QTest::newRow("three, no key") << 3 << QList<int>{} << 0;
  QTest::newRow("three, down twice") << 3 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
  // With a single problem, Down and Up have nowhere to go, so the first problem stays chosen.
  QTest::newRow("one, no key") << 1 << QList<int>{} << 0;
  QTest::newRow("one, down and up") << 1 << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0;
  QTest::newRow("one, up") << 1 << QList<int>{Qt::Key_Up} << 0;
}

void CheckResultsDialogTest::opensOnTheFirstProblem() {
  QFETCH(int, problems);
  QFETCH(QList<int>, keys);
  QFETCH(int, chosen);
  CheckReport report = SampleReport();
  // Shrinking the vector keeps the first problems in order, so index 0 is always the grade
  // warning.
  report.Problems.resize(static_cast<size_t>(problems));
  CheckResultsDialog dialog;
  dialog.LoadReport(report);
  dialog.show();
  // The focus only lands in an active window, so the focus checks below wait for activation.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  QCOMPARE(QApplication::focusWidget(), list);
  QCOMPARE(list->selectedItems(), QList<QTreeWidgetItem*>{list->topLevelItem(0)});
  // Tools hear of the first problem taking the focus, not of the list alone.
  QTRY_COMPARE(focusedNames, QStringList{list->topLevelItem(0)->text(0)});
  for (const int key : keys) QTest::keyClick(list, Qt::Key(key));
  // Return in the list reaches the default button, which accepts and hides the dialog.
  QTest::keyClick(list, Qt::Key_Return);  // Find is the default button
  QVERIFY(!dialog.isVisible());
  QVERIFY(dialog.SelectedProblem());
  // For example, "three, down twice" moves from row 0 to row 2 and must return the category's
  // location.
  QVERIFY(*dialog.SelectedProblem() == report.Problems.at(static_cast<size_t>(chosen)).Location);
}

// A description longer than the list is wide wraps onto more lines instead
// of being cut, at the window's first width and after it is made narrower.
void CheckResultsDialogTest::longDescriptionsWrapWhole() {
  CheckReport report = SampleReport();
  // The third problem's single %s gets a long argument, so its description is longer than the
  // column is wide.
  report.Problems[2].Arguments = {std::string(60, 'w') + std::string(" word", 100)};
  CheckResultsDialog dialog;
  dialog.LoadReport(report);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  // The row holds the whole formatted text; it is not cut short.
  QCOMPARE(list->topLevelItem(2)->text(0),
           QString::fromStdString(
               FormatProblem(report.Problems[2].Format, report.Problems[2].Arguments)));
  const auto height = [list](int line) {
    return list->visualItemRect(list->topLevelItem(line)).height();
  };
  // Word-wrapping the text in a 10000-pixel-tall box at the column width less a 12-pixel margin,
  // then dividing by the line spacing, gives the number of lines the row must hold.
  const auto linesNeeded = [list] {
    const QRect bounds =
        list->fontMetrics().boundingRect(QRect(0, 0, list->columnWidth(0) - 12, 10000),
                                         Qt::TextWordWrap, list->topLevelItem(2)->text(0));
    return bounds.height() / list->fontMetrics().lineSpacing();
  };
  // This guards the test itself: if the text fitted on one line, the checks below would prove
  // nothing.
  QVERIFY(linesNeeded() >= 2);
  QVERIFY2(height(2) >= linesNeeded() * list->fontMetrics().lineSpacing(),
           qPrintable(QString("%1 for %2 lines").arg(height(2)).arg(linesNeeded())));
  const int wide = height(2);
  // Narrowing the dialog to its minimum width relays the list after an event cycle, so the next
  // check retries until the row grows.
  dialog.resize(dialog.minimumSizeHint().width(), dialog.height());
  QTRY_VERIFY(height(2) > wide);
  QVERIFY(height(2) >= linesNeeded() * list->fontMetrics().lineSpacing());
  // Only rows that need it grow: the short first description stays under two lines.
  QVERIFY(height(0) < 2 * list->fontMetrics().lineSpacing());
}

void CheckResultsDialogTest::aCleanCheckSaysSo() {
  CheckResultsDialog dialog;
  CheckReport clean;
  // With no problems at all, only the entry count is set.
  clean.EntryCount = 6;
  dialog.LoadReport(clean);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  QCOMPARE(Child<QLabel>(dialog, "FindPlace")->text(), QString("No problems found."));
  QCOMPARE(dialog.accessibleDescription(), QString("No problems found."));
  // With nothing to find, the focus starts on Close.
  QCOMPARE(QApplication::focusWidget(), Child<QPushButton>(dialog, "CloseButton"));
  QCOMPARE(Child<QLabel>(dialog, "EntryCount")->text(), QString("6"));
}

void CheckResultsDialogTest::choosingAProblem_data() {
  QTest::addColumn<int>("line");  // -1: none selected
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<bool>("chosen");
  // A problem whose place is "nowhere" is still returned; Find does not refuse it.
  QTest::newRow("find with a line") << 1 << "FindButton" << true << true;
  QTest::newRow("find a problem with nowhere to go") << 2 << "FindButton" << true << true;
  QTest::newRow("find with no line") << -1 << "FindButton" << true << false;
  // Close rejects and returns no problem, even with a row current.
  QTest::newRow("close with a line") << 1 << "CloseButton" << false << false;
}

void CheckResultsDialogTest::choosingAProblem() {
  QFETCH(int, line);
  QFETCH(QString, button);
  QFETCH(bool, accepted);
  QFETCH(bool, chosen);
  CheckResultsDialog dialog;
  const CheckReport report = SampleReport();
  dialog.LoadReport(report);
  dialog.show();
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  if (line >= 0)
    list->setCurrentItem(list->topLevelItem(line));
  else
    list->clearSelection();  // the teacher took back the choice made on opening
  // The button's object name comes from the data row as a QString and is converted for Child's
  // const char* argument.
  Child<QPushButton>(dialog, button.toLatin1().constData())->click();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
  QCOMPARE(dialog.SelectedProblem().has_value(), chosen);
  // The location is read only when one is expected, so the -1 row never indexes the vector.
  if (chosen) QVERIFY(*dialog.SelectedProblem() == report.Problems.at(line).Location);
}

void CheckResultsDialogTest::doubleClickWithoutSelectionDoesNothing() {
  CheckResultsDialog dialog;
  dialog.LoadReport(SampleReport());
  dialog.show();
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  list->clearSelection();
  // Emitting the signal directly imitates a double click without the selection a real click would
  // make; with nothing selected the dialog stays open.
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  QVERIFY(dialog.isVisible());
  list->setCurrentItem(list->topLevelItem(0));
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  QVERIFY(!dialog.isVisible());
  // SampleReport's first problem is the grade warning at {Grade, 1, 0}.
  QVERIFY(*dialog.SelectedProblem() == (ProblemLocation{ProblemKind::Grade, 1, 0}));
}

void CheckResultsDialogTest::aNewReportForgetsTheLastChoice() {
  CheckResultsDialog dialog;
  dialog.LoadReport(SampleReport());
  dialog.show();
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  list->setCurrentItem(list->topLevelItem(0));
  Child<QPushButton>(dialog, "FindButton")->click();
  QVERIFY(dialog.SelectedProblem());
  // An empty report drops the returned choice, the rows and the counters together.
  dialog.LoadReport(CheckReport{});
  QVERIFY(!dialog.SelectedProblem());
  QCOMPARE(list->topLevelItemCount(), 0);
  QCOMPARE(Child<QLabel>(dialog, "EntryCount")->text(), QString("0"));
}

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(CheckResultsDialogTest)
#include "check_results_dialog_test.moc"
