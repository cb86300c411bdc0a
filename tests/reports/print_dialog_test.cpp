/*
 * Exercises the print dialog the way a user would. Most slots build a fresh PrintDialog and fill
 * it through LoadFields from a PrintDialogValues, a student list and, in one test, printer names.
 * They then act on child widgets found by object name through Find and read the settings back with
 * StoreFields. Together the tests pin down which settings every LoadFields resets and which it
 * keeps, how the report choice switches the stacked pages and the setupRequested signal, the help
 * context of each control, and the wording PrinterProblem gives for each printer state.
 * Data-driven slots pair a _data method of rows with a body that fetches each column.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "find_control.h"
#include "help.h"
#include "print_dialog.h"
#include "report_output.h"

class PrintDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ControlsStartAsTheDialogIsFirstShown() {
    PrintDialog dialog;
    // A default-constructed PrintDialogValues with two students must come back as the gradebook
    // report, grades as entered, portrait, no ids, all students, and student 0.
    dialog.LoadFields({}, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
    QVERIFY(Find<QRadioButton>(dialog, "GradebookReportButton")->isChecked());
    QCOMPARE(Find<QRadioButton>(dialog, "ProgressReportButton")->text(),
             QStringLiteral("Progress Report(s)"));
    QVERIFY(!Find<QCheckBox>(dialog, "PreviewBox")->isChecked());
    QCOMPARE(Find<QStackedWidget>(dialog, "ReportPages")->currentIndex(), 0);
    QVERIFY(Find<QPushButton>(dialog, "OkButton")->isDefault());
    const PrintDialogValues values = dialog.StoreFields();
    QCOMPARE(values.Kind, ReportKind::Gradebook);
    QCOMPARE(values.Grades, PrintGrade::AsEntered);
    QVERIFY(!values.Landscape && !values.StudentIds && values.AllStudents);
    QCOMPARE(values.Student, 0);
    QCOMPARE(Find<QComboBox>(dialog, "StudentChoice")->count(), 2);
  }

  // Choosing "Grade Criteria" hides the orientation and shows an empty page;
  // "Gradebook" again shows the group with its earlier choice.
  void ReportTypeSwitchesPages() {
    PrintDialog dialog;
    PrintDialogValues values;
    values.Landscape = true;
    dialog.LoadFields(values, {});
    // Showing the dialog is required because isVisible is false for any widget whose window is not
    // shown, so the check below would fail even with the group unhidden.
    dialog.show();
    // Page indexes follow the buttons: Gradebook 0, Criteria 1, Progress 2.
    Find<QRadioButton>(dialog, "CriteriaReportButton")->click();
    QCOMPARE(Find<QStackedWidget>(dialog, "ReportPages")->currentIndex(), 1);
    QVERIFY(!Find<QGroupBox>(dialog, "OrientationGroup")->isVisible());
    Find<QRadioButton>(dialog, "ProgressReportButton")->click();
    QCOMPARE(Find<QStackedWidget>(dialog, "ReportPages")->currentIndex(), 2);
    Find<QRadioButton>(dialog, "GradebookReportButton")->click();
    QVERIFY(Find<QGroupBox>(dialog, "OrientationGroup")->isVisible());
    // Landscape, loaded before the switches, survives the group being hidden, so changing pages
    // never resets the orientation.
    QVERIFY(dialog.StoreFields().Landscape);
  }

  // Every showing refills the students, chooses the first and checks "All";
  // the other choices stay as they were left.
  void StudentChoiceStartsAfreshOnEveryShowing() {
    PrintDialog dialog;
    PrintDialogValues values;
    values.Kind = ReportKind::Progress;
    values.Preview = true;
    values.Grades = PrintGrade::NumbersAndLetters;
    values.AllStudents = false;
    values.Student = 1;
    values.OmitProgressGrades = true;
    // Student 1 and AllStudents false are loaded but overridden: StoreFields gives Student 0 and
    // AllStudents true, while Kind, Preview, Grades and OmitProgressGrades come back unchanged.
    dialog.LoadFields(values, {QStringLiteral("Ann"), QStringLiteral("Bob")});
    const PrintDialogValues shown = dialog.StoreFields();
    QCOMPARE(shown.Kind, ReportKind::Progress);
    QVERIFY(shown.Preview && shown.OmitProgressGrades);
    QCOMPARE(shown.Grades, PrintGrade::NumbersAndLetters);
    QVERIFY(shown.AllStudents);
    QCOMPARE(shown.Student, 0);
    // Without students nothing is chosen.
    dialog.LoadFields(values, {});
    QCOMPARE(Find<QComboBox>(dialog, "StudentChoice")->currentIndex(), -1);
    // With no students the combo has no current index, and StoreFields passes that -1 through, so
    // a caller must treat -1 as no student.
    QCOMPARE(dialog.StoreFields().Student, -1);
    QVERIFY(!Find<QComboBox>(dialog, "StudentChoice")->isEditable());
  }

  void SetupAsksForTheChosenReport() {
    PrintDialog dialog;
    dialog.LoadFields({}, {});
    std::vector<ReportKind> asked;
    // The lambda captures asked by reference; both it and the dialog live to the end of the slot.
    connect(&dialog, &PrintDialog::setupRequested, [&](ReportKind kind) { asked.push_back(kind); });
    // The first click comes while Gradebook is still selected, the second after Criteria is
    // chosen, so the signal carries the report selected at the moment of the click.
    Find<QPushButton>(dialog, "SetupButton")->click();
    Find<QRadioButton>(dialog, "CriteriaReportButton")->click();
    Find<QPushButton>(dialog, "SetupButton")->click();
    QCOMPARE(asked, (std::vector<ReportKind>{ReportKind::Gradebook, ReportKind::Criteria}));
  }

  void HelpOpensThePrintingTopic() {
    PrintDialog dialog;
    Find<QPushButton>(dialog, "HelpButton")->click();
    QCOMPARE(LastHelpTarget(), QStringLiteral("printing.html"));
    // The remaining controls are checked through the help context attached to each, not by opening
    // help.
    QCOMPARE(HelpContextOf(Find<QPushButton>(dialog, "SetupButton")), HelpContext::PrinterSetup);
    QCOMPARE(HelpContextOf(Find<QComboBox>(dialog, "StudentChoice")), HelpContext::StudentChoice);
    QCOMPARE(HelpContextOf(Find<QComboBox>(dialog, "PrinterChoice")), HelpContext::PrinterChoice);
    QCOMPARE(HelpContextOf(Find<QCheckBox>(dialog, "ShowClassAveragesBox")),
             HelpContext::ShowClassAverages);
  }

  // The printer list: the printers, then "Save as PDF", which is chosen when
  // there is no printer or it was chosen before.
  void PrinterListOffersSaveAsPdf_data() {
    // Each row gives the printers offered, whether PDF was chosen last time, the printer saved
    // last time, and the entry LoadFields must select.
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<bool>("savedAsPdf");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no printer") << QStringList() << false << ""
                                << "Save as PDF";
    // With no saved printer the first one listed, "Office", is selected.
    QTest::newRow("the default printer") << QStringList{"Office", "Lab"} << false << ""
                                         << "Office";
    QTest::newRow("the printer chosen before") << QStringList{"Office", "Lab"} << false << "Lab"
                                               << "Lab";
    // A saved PDF choice wins over an available printer.
    QTest::newRow("PDF chosen before") << QStringList{"Office"} << true << ""
                                       << "Save as PDF";
  }
  void PrinterListOffersSaveAsPdf() {
    QFETCH(QStringList, printers);
    QFETCH(bool, savedAsPdf);
    QFETCH(QString, printer);
    QFETCH(QString, chosen);
    PrintDialog dialog;
    PrintDialogValues values;
    values.SaveAsPdf = savedAsPdf;
    values.Printer = printer;
    // The combo holds one entry per printer plus a trailing "Save as PDF", so two printers give 3
    // entries.
    dialog.LoadFields(values, {}, printers);
    auto* list = Find<QComboBox>(dialog, "PrinterChoice");
    QCOMPARE(list->count(), printers.size() + 1);
    QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("Save as PDF"));
    QCOMPARE(list->currentText(), chosen);
    const PrintDialogValues stored = dialog.StoreFields();
    // When PDF is selected, StoreFields sets SaveAsPdf and leaves Printer empty; for example, the
    // "no printer" row stores true and an empty string.
    QCOMPARE(stored.SaveAsPdf, chosen == QLatin1String("Save as PDF"));
    QCOMPARE(stored.Printer, stored.SaveAsPdf ? QString() : chosen);
    // Choosing it by hand gives it back.
    list->setCurrentIndex(list->count() - 1);
    QVERIFY(dialog.StoreFields().SaveAsPdf);
  }

  // "Show class averages" on the Progress page: on at first, kept as set.
  void ClassAveragesBoxKeepsItsState() {
    PrintDialog dialog;
    dialog.LoadFields({}, {});
    auto* box = Find<QCheckBox>(dialog, "ShowClassAveragesBox");
    QCOMPARE(box->text(), QStringLiteral("Show class averages"));
    // Checked right after loading default values, so a default PrintDialogValues has
    // ShowClassAverages true.
    QVERIFY(box->isChecked());
    box->setChecked(false);
    QVERIFY(!dialog.StoreFields().ShowClassAverages);
    PrintDialogValues values;
    values.ShowClassAverages = false;
    // Reloading with false must uncheck the box, unlike the student choice, which every LoadFields
    // resets.
    dialog.LoadFields(values, {});
    QVERIFY(!box->isChecked());
  }

  // Why a printer cannot be used, in the words the box shows.
  void PrinterProblemSaysWhy_data() {
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QString>("problem");
    QTest::newRow("none set up") << "" << QStringList() << "No printer is set up on this computer.";
    // An empty list of available printers gives this message whatever name was saved, so it takes
    // precedence over the named-printer cases.
    QTest::newRow("none set up, one named")
        << "Office" << QStringList() << "No printer is set up on this computer.";
    QTest::newRow("none chosen") << "" << QStringList{"Office"}
                                 << "No printer is chosen: choose one with Setup.";
    // A saved name missing from the list is quoted; a name that is present gives an empty string,
    // meaning there is no problem.
    QTest::newRow("gone") << "Lab" << QStringList{"Office"}
                          << "The printer \"Lab\" is not available.";
    QTest::newRow("ready") << "Office" << QStringList{"Office"} << "";
  }
  void PrinterProblemSaysWhy() {
    QFETCH(QString, printer);
    QFETCH(QStringList, available);
    QFETCH(QString, problem);
    QCOMPARE(PrinterProblem(printer, available), problem);
  }
};

// QTEST_MAIN supplies main(), creating the application object the widgets need and running the
// private slots in order.
QTEST_MAIN(PrintDialogTest)
#include "print_dialog_test.moc"
