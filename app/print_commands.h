#pragma once

#include <QObject>
#include <memory>

#include "print_dialog.h"

class GradebookDocument;
class GradeGridController;
class QWidget;
class PrintableReport;
struct MainActions;

// File › Print: the print dialog, and the three reports with their printer
// set-ups, all kept for the whole run once made (the dialog the first time it
// is needed, so the start does not wait for it); the reports only read the
// document's gradebook.
class PrintCommands : public QObject {
  Q_OBJECT

 public:
  PrintCommands(const GradebookDocument& document, GradeGridController& grid,
                const MainActions& actions, QWidget* parent);
  ~PrintCommands() override;

  // Commits the cell being edited, shows the print dialog and previews or
  // prints the chosen report.
  void OnPrint();
  // Previews or prints the report the values name, as after OK.
  void Run(const PrintDialogValues& values);

  PrintDialog* Dialog();
  const PrintDialogValues& Values() const { return values_; }

 private:
  PrintableReport& ReportFor(ReportKind kind);
  // The printers set up on this computer, the default one first.
  static QStringList AvailablePrinters();

  const GradebookDocument& document_;
  GradeGridController& grid_;
  QWidget* parent_;
  PrintDialog* dialog_ = nullptr;
  PrintDialogValues values_;
  std::unique_ptr<PrintableReport> reports_[3];
};
