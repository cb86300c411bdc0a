#pragma once

#include <QObject>
#include <memory>

#include "print_dialog.h"

class Gradebook;
class QAction;
class QWidget;
class PrintableReport;

// File › Print: the print dialog, and the three reports with their printer
// set-ups, all kept for the whole run. Made once with the window; the
// gradebook it reads is the window's, which lives as long.
class PrintCommands : public QObject {
  Q_OBJECT

 public:
  PrintCommands(const Gradebook& book, QAction* print, QWidget* parent);
  ~PrintCommands() override;

  // Shows the print dialog and previews or prints the chosen report.
  void OnPrint();
  // Previews or prints the report the values name, as after OK.
  void Run(const PrintDialogValues& values);

  PrintDialog* Dialog() const { return dialog_; }
  const PrintDialogValues& Values() const { return values_; }

 private:
  PrintableReport& ReportFor(ReportKind kind);

  const Gradebook& book_;
  QWidget* parent_;
  PrintDialog* dialog_;
  PrintDialogValues values_;
  std::unique_ptr<PrintableReport> reports_[3];
};
