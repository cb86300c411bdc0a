/*
 * Runs File › Print. It collects the student names, shows the print dialog with the previous
 * choices, fills the chosen report from the gradebook, and then previews it, saves it as PDF or
 * prints it. Each report kind is paired with its own ReportPrinter in a PrintableReport, so a page
 * set-up chosen for one kind stays with that kind. ReportFor makes these pairs on demand in
 * reports_, indexed by ReportKind. values_ carries the dialog's choices from one print to the
 * next.
 */
#include "print_commands.h"

#include <QAction>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include "criteria_report.h"
#include "grade_grid_controller.h"
#include "gradebook.h"
#include "gradebook_document.h"
#include "gradebook_report.h"
#include "main_actions.h"
#include "preview_window.h"
#include "progress_report.h"
#include "report_layout.h"
#include "report_output.h"
#include "report_printer.h"

// One report with its printer set-up, made the first time it is needed.
class PrintableReport {
 public:
  virtual ~PrintableReport() = default;
  // The report's engine, which holds the page that the printer set-up, the preview and the layout
  // all work on.
  virtual Report& Engine() = 0;
  virtual QString Title() const = 0;
  // Kept with its report, so each kind remembers its own printer and page set-up for the whole
  // run.
  ReportPrinter Printer;
};

namespace {

// Run casts a PrintableReport to one of these classes by ReportKind, so the class that ReportFor
// makes for each kind must match the cast Run uses.
class GradebookPrintable : public PrintableReport {
 public:
  Report& Engine() override { return report.Engine(); }
  QString Title() const override { return PrintCommands::tr("Gradebook"); }
  GradebookReport report;
};

class CriteriaPrintable : public PrintableReport {
 public:
  Report& Engine() override { return report.Engine(); }
  QString Title() const override { return PrintCommands::tr("Grade Criteria"); }
  CriteriaReport report;
};

class ProgressPrintable : public PrintableReport {
 public:
  Report& Engine() override { return report.Engine(); }
  QString Title() const override { return PrintCommands::tr("Progress Report(s)"); }
  ProgressReport report;
};

}  // namespace

PrintCommands::PrintCommands(const GradebookDocument& document, GradeGridController& grid,
                             const MainActions& actions, QWidget* parent)
    : QObject(parent), document_(document), grid_(grid), parent_(parent) {
  setObjectName(QStringLiteral("PrintCommands"));
  EnsureReportFonts();
  actions.Print->setEnabled(true);
  connect(actions.Print, &QAction::triggered, this, &PrintCommands::OnPrint);
}

PrintDialog* PrintCommands::Dialog() {
  if (!dialog_) {
    dialog_ = new PrintDialog(parent_);
    // Set-up button: the printer chosen in the dialog is given to this report's printer first, so
    // the set-up opens on it. When Setup returns true, the dialog's printer choice follows the
    // printer picked there.
    connect(dialog_, &PrintDialog::setupRequested, this, [this](ReportKind kind) {
      PrintableReport& report = ReportFor(kind);
      const PrintDialogValues chosen = dialog_->StoreFields();
      if (!chosen.Printer.isEmpty()) report.Printer.UsePrinter(chosen.Printer);
      if (report.Printer.Setup(report.Engine().Page(), dialog_))
        dialog_->ChoosePrinter(report.Printer.Printer().printerName());
    });
  }
  return dialog_;
}

PrintCommands::~PrintCommands() = default;

PrintableReport& PrintCommands::ReportFor(ReportKind kind) {
  // The kind's integer value indexes the three-slot array, so every ReportKind must convert to 0,
  // 1 or 2.
  std::unique_ptr<PrintableReport>& report = reports_[static_cast<int>(kind)];
  if (!report) {
    switch (kind) {
      case ReportKind::Gradebook:
        report = std::make_unique<GradebookPrintable>();
        break;
      case ReportKind::Criteria:
        report = std::make_unique<CriteriaPrintable>();
        break;
      case ReportKind::Progress:
        report = std::make_unique<ProgressPrintable>();
        break;
    }
  }
  return *report;
}

void PrintCommands::OnPrint() {
  grid_.CommitCurrentCell();
  const Gradebook& book = document_.Book();
  QStringList students;
  for (int s = 0; s < book.StudentCount(); ++s)
    students << QString::fromStdString(book.StudentName(s));
  ReportFor(ReportKind::Gradebook);
  PrintDialog* dialog = Dialog();
  dialog->LoadFields(values_, students, AvailablePrinters());
  const bool accepted = dialog->exec() == QDialog::Accepted;
  values_ = dialog->StoreFields();  // the controls keep their states either way
  // Only OK prints; Cancel still keeps the dialog's choices in values_ for next time.
  if (accepted) Run(values_);
}

QStringList PrintCommands::AvailablePrinters() {
  QStringList printers = QPrinterInfo::availablePrinterNames();
  const QString standard = QPrinterInfo::defaultPrinterName();
  // removeAll returns how many names it removed, so the default moves to the front only when it is
  // in the list. For example, ["A","B","C"] with default "B" gives ["B","A","C"], and a default
  // name that is not listed leaves the order as it was.
  if (printers.removeAll(standard) > 0) printers.prepend(standard);
  return printers;
}

void PrintCommands::Run(const PrintDialogValues& values) {
  const Gradebook& book = document_.Book();
  PrintableReport& printable = ReportFor(values.Kind);
  switch (values.Kind) {
    case ReportKind::Gradebook:
      // The cast matches the object that ReportFor made for this kind above.
      static_cast<GradebookPrintable&>(printable).report.SetSource(
          book, {values.Landscape, values.OmitGradebookGrades, values.Grades, values.StudentIds,
                 values.EntriesAsTyped, document_.SchoolName()});
      break;
    case ReportKind::Criteria:
      static_cast<CriteriaPrintable&>(printable).report.SetSource(book, document_.SchoolName());
      break;
    case ReportKind::Progress: {
      ProgressReportOptions options;
      options.OmitTrailingEmptyGrades = values.OmitProgressGrades;
      options.AllStudents = values.AllStudents;
      options.EntriesAsTyped = values.EntriesAsTyped;
      options.ShowClassAverages = values.ShowClassAverages;
      options.SchoolName = document_.SchoolName();
      // A negative index leaves options.Student at its default.
      if (values.Student >= 0) options.Student = values.Student;
      static_cast<ProgressPrintable&>(printable).report.SetSource(book, options);
      break;
    }
  }
  // An empty name keeps whatever printer this report's printer already uses.
  if (!values.Printer.isEmpty()) printable.Printer.UsePrinter(values.Printer);
  if (values.Preview) {
    // The preview gets the engine and the printer itself; the return skips the direct output
    // below.
    PreviewWindow preview(printable.Engine(), printable.Printer, printable.Title(), parent_);
    preview.exec();
    return;
  }
  // The printer's settings are applied to the report's page before layout, so the pages are cut to
  // them.
  printable.Printer.ApplyTo(printable.Engine().Page());
  const std::vector<ReportPage> pages = LayOutReport(printable.Engine());
  if (values.SaveAsPdf)
    SavePagesAsPdf(pages, printable.Title(), parent_);
  else
    PrintOrOfferPdf(printable.Printer, pages, printable.Title(), parent_);
}
