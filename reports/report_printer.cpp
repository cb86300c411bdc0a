/*
 * Keeps one QPrinter for the object's life, so the choices from an accepted set-up serve later
 * prints. Setup shows the print dialog, or asks the test hook when one is set. ApplyTo copies
 * paper and orientation back only after a set-up has been accepted. Print draws the chosen page
 * range. The hook is one function-local static shared by every ReportPrinter.
 */
#include "report_printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "report.h"
#include "report_painter.h"

namespace {
std::function<bool(QPrinter&)>& SetupAnswer() {
  // One hook for the whole program, created on first use.
  static std::function<bool(QPrinter&)> answer;
  return answer;
}
}  // namespace

void PrintSetupHook::Set(std::function<bool(QPrinter&)> answer) {
  SetupAnswer() = std::move(answer);
}

void PrintSetupHook::Reset() {
  SetupAnswer() = nullptr;
}

ReportPrinter::ReportPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

ReportPrinter::~ReportPrinter() = default;

bool ReportPrinter::Setup(const PageSetup& page, QWidget* parent) {
  // The report's page seeds the printer only until the first accepted set-up; after that, the
  // user's choices stand.
  if (!hasSetup_) {
    printer_->setPageSize(QPageSize(page.Paper));
    printer_->setPageOrientation(page.Orientation);
  }
  bool accepted = false;
  if (SetupAnswer()) {
    accepted = SetupAnswer()(*printer_);
  } else {
    QPrintDialog dialog(printer_.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    accepted = dialog.exec() == QDialog::Accepted;
  }
  // A cancelled set-up leaves hasSetup_ as it was.
  if (accepted) hasSetup_ = true;
  return accepted;
}

void ReportPrinter::UsePrinter(const QString& name) {
  // Setting the same name again would reset the set-up's choices, so it is set only when it
  // differs.
  if (printer_->printerName() != name) printer_->setPrinterName(name);
}

void ReportPrinter::ApplyTo(PageSetup& page) const {
  if (!hasSetup_) return;
  const QPageLayout layout = printer_->pageLayout();
  page.Paper = layout.pageSize().id();
  // A custom size is not carried over; the default paper takes its place.
  if (page.Paper == QPageSize::Custom) page.Paper = DefaultPaper();
  page.Orientation = layout.orientation();
}

bool ReportPrinter::Print(const std::vector<ReportPage>& pages, const QString& documentName,
                          QString* error) {
  if (pages.empty()) {
    if (error) *error = QCoreApplication::translate("ReportPrinter", "There is nothing to print.");
    return false;
  }
  std::vector<ReportPage> chosen;
  const int count = static_cast<int>(pages.size());
  int from = 1;
  int to = count;
  // With 5 pages, a range of 4 to 9 prints pages 4 and 5. A range starting at 7 prints page 5
  // alone. A "to" of 0 runs to the last page.
  if (printer_->printRange() == QPrinter::PageRange && printer_->fromPage() > 0) {
    from = std::clamp(printer_->fromPage(), 1, count);
    to = std::clamp(printer_->toPage() > 0 ? printer_->toPage() : count, from, count);
  }
  // The range is 1-based and inclusive, so "from" maps to index from-1 and "to" is the end bound.
  chosen.assign(pages.begin() + (from - 1), pages.begin() + to);
  printer_->setFullPage(true);  // the pages are drawn from the paper's corner
  printer_->setDocName(documentName);
  if (!DrawReportPages(*printer_, chosen)) {
    if (error)
      *error =
          QCoreApplication::translate("ReportPrinter", "The printer \"%1\" did not take the pages.")
              .arg(printer_->printerName());
    return false;
  }
  return true;
}
