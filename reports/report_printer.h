#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "report_page.h"

class QPrinter;
class QWidget;
struct PageSetup;

// The printer settings of one report, kept for the whole run of the program:
// what the user chose in its printer set-up (printer, copies, paper, paper
// source, orientation, page range) serves that report's later print and
// preview runs.
class ReportPrinter {
 public:
  ReportPrinter();
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  // Shows the system's print dialog for the set-up; returns whether the user
  // accepted it. Before the first set-up the printer takes the report's page.
  bool Setup(const PageSetup& page, QWidget* parent);
  bool HasSetup() const { return hasSetup_; }

  // The paper and orientation chosen in the set-up, if any, put on `page`.
  void ApplyTo(PageSetup& page) const;

  // Prints the pages (the set-up's page range, when one was chosen) on the
  // chosen printer. On failure returns false with the reason in `error`.
  bool Print(const std::vector<ReportPage>& pages, const QString& documentName,
             QString* error = nullptr);

  QPrinter& Printer() { return *printer_; }
  // Prints on the printer `name` from now on (a change of printer resets the
  // set-up's choices, so the same name changes nothing).
  void UsePrinter(const QString& name);

 private:
  std::unique_ptr<QPrinter> printer_;
  bool hasSetup_ = false;
};

// Test hook: while set, the set-up calls it with the printer instead of
// showing the print dialog, and takes its answer as the user's.
namespace PrintSetupHook {
void Set(std::function<bool(QPrinter&)> answer);
void Reset();
}  // namespace PrintSetupHook
