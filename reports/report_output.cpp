/*
 * Sends finished report pages to a printer or a PDF file, checking first whether the chosen
 * printer can be used and offering PDF when printing fails.
 */
#include "report_output.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include "file_chooser.h"
#include "message_box.h"
#include "report_painter.h"
#include "report_printer.h"

namespace {
QString Tr(const char* text) {
  return QCoreApplication::translate("ReportOutput", text);
}
}  // namespace

QString PrinterProblem(const QString& printer, const QStringList& available) {
  // Checks run from widest to narrowest, so with no printer at all that message comes before an
  // empty or unknown name.
  if (available.isEmpty()) return Tr("No printer is set up on this computer.");
  if (printer.isEmpty()) return Tr("No printer is chosen: choose one with Setup.");
  if (!available.contains(printer)) return Tr("The printer \"%1\" is not available.").arg(printer);
  return QString();
}

bool SavePagesAsPdf(const std::vector<ReportPage>& pages, const QString& title, QWidget* parent) {
  if (pages.empty()) {
    ShowInformation(Tr("There is nothing to print."), parent);
    return false;
  }
  const QString path = ChooseSaveFile(parent, Tr("Save as PDF"), Tr("PDF Files (*.pdf)"), QString(),
                                      QStringLiteral("pdf"));
  // An empty path ends quietly, with nothing written.
  if (path.isEmpty()) return false;
  QString error;
  if (WriteReportPdf(pages, path, title, &error)) return true;
  ShowError(Tr("The PDF file could not be written: %1").arg(error), parent);
  return false;
}

void PrintOrOfferPdf(ReportPrinter& printer, const std::vector<ReportPage>& pages,
                     const QString& title, QWidget* parent) {
  if (pages.empty()) {
    ShowInformation(Tr("There is nothing to print."), parent);
    return;
  }
  // Printing to a file (the system dialog's choice) needs no printer set up;
  // without one Qt's printer writes PDF to no file at all.
  const QPrinter& device = printer.Printer();
  QString problem;
  // Only native output, or file output with no file name, is checked against the printers set up.
  if (device.outputFormat() == QPrinter::NativeFormat || device.outputFileName().isEmpty())
    problem =
        PrinterProblem(printer.Printer().printerName(), QPrinterInfo::availablePrinterNames());
  QString error;
  // Print is tried only when no problem was found; otherwise the box shows the problem in place of
  // Print's error.
  if (problem.isEmpty() && printer.Print(pages, title, &error)) return;
  const QString text = Tr("The printer could not be used.") + QLatin1Char('\n') +
                       (problem.isEmpty() ? error : problem);
  // The box's extra button, reported as MessageButton::Other, saves the same pages as PDF; OK ends
  // with nothing printed.
  if (ShowMessage(MessageKind::Error, text, MessageButtons::Ok, parent, QString(),
                  Tr("Save as PDF")) == MessageButton::Other)
    SavePagesAsPdf(pages, title, parent);
}
