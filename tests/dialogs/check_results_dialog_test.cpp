#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "check_results_dialog.h"

namespace {

CheckReport SampleReport() {
  CheckReport report;
  report.Problems = {
      {Severity::Warning, {ProblemKind::Grade, 1, 0}, "Grade name number %d is blank", {2}},
      {Severity::Error,
       {ProblemKind::EntryCell, 0, 3},
       "Entry of \"%s\" for grade \"%s\" & student \"%s\" is invalid",
       {std::string("x"), std::string("Quiz"), std::string("Ann")}},
      {Severity::Warning,
       {ProblemKind::Category, 2, 0},
       "Category \"%s\" has no grades assigned",
       {std::string("Tests")}},
  };
  report.ErrorCount = 1;
  report.WarningCount = 2;
  report.EntryCount = 12;
  report.BlankCount = 4;
  return report;
}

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
  void showsTheProblemsAndCounters();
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
  QCOMPARE(list->topLevelItem(0)->text(0), QString("Grade name number 2 is blank"));
  QCOMPARE(list->topLevelItem(1)->text(0),
           QString("Entry of \"x\" for grade \"Quiz\" & student \"Ann\" is invalid"));
  QCOMPARE(list->topLevelItem(1)->text(1), QString("Error"));
  QCOMPARE(list->topLevelItem(2)->text(1), QString("Warning"));
  QCOMPARE(list->columnWidth(0), 500);
  QCOMPARE(list->columnWidth(1), list->viewport()->width() - 504);
  const QStringList counters = {
      Child<QLabel>(dialog, "ErrorCount")->text(), Child<QLabel>(dialog, "WarningCount")->text(),
      Child<QLabel>(dialog, "EntryCount")->text(), Child<QLabel>(dialog, "BlankCount")->text()};
  QCOMPARE(counters, (QStringList{"1", "2", "12", "4"}));
  QVERIFY(Child<QPushButton>(dialog, "FindButton")->isDefault());
}

void CheckResultsDialogTest::choosingAProblem_data() {
  QTest::addColumn<int>("line");  // -1: none selected
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<bool>("chosen");
  QTest::newRow("find with a line") << 1 << "FindButton" << true << true;
  QTest::newRow("find a problem with nowhere to go") << 2 << "FindButton" << true << true;
  QTest::newRow("find with no line") << -1 << "FindButton" << true << false;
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
  if (line >= 0) list->setCurrentItem(list->topLevelItem(line));
  Child<QPushButton>(dialog, button.toLatin1().constData())->click();
  QVERIFY(!dialog.isVisible());
  QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
  QCOMPARE(dialog.SelectedProblem().has_value(), chosen);
  if (chosen) QVERIFY(*dialog.SelectedProblem() == report.Problems.at(line).Location);
}

void CheckResultsDialogTest::doubleClickWithoutSelectionDoesNothing() {
  CheckResultsDialog dialog;
  dialog.LoadReport(SampleReport());
  dialog.show();
  auto* list = Child<QTreeWidget>(dialog, "ProblemList");
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  QVERIFY(dialog.isVisible());
  list->setCurrentItem(list->topLevelItem(0));
  emit list->itemDoubleClicked(list->topLevelItem(0), 0);
  QVERIFY(!dialog.isVisible());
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
  dialog.LoadReport(CheckReport{});
  QVERIFY(!dialog.SelectedProblem());
  QCOMPARE(list->topLevelItemCount(), 0);
  QCOMPARE(Child<QLabel>(dialog, "EntryCount")->text(), QString("0"));
}

QTEST_MAIN(CheckResultsDialogTest)
#include "check_results_dialog_test.moc"
