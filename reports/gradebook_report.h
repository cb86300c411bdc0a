#pragma once

#include <QString>
#include <array>
#include <optional>

#include "print_grade_rule.h"
#include "report.h"
#include "report_parts.h"

class Gradebook;

struct GradebookReportOptions {
  bool Landscape = false;
  bool OmitTrailingEmptyGrades = false;  // grades after the last one with any entry
  PrintGrade Grades = PrintGrade::AsEntered;
  bool StudentIds = false;  // IDs instead of names
  // Entries as typed; otherwise as the window shows them (a curve added), so
  // that they average to the class average printed above them.
  bool EntriesAsTyped = false;
  QString SchoolName;  // the "School" caption is hidden when blank
};

// The gradebook as a ruled table: a class average line and a line per
// student (name or ID, average, entries), with the grade names turned
// upright above their columns. A page holds 8 grade columns in portrait and
// 12 in landscape; further grades follow in column groups, each beginning on
// a new page and repeating every student.
class GradebookReport {
 public:
  static constexpr int kSlots = 12;

  GradebookReport();

  // The gradebook and options of the next run; the gradebook must stay
  // unchanged and alive while the report runs.
  void SetSource(const Gradebook& book, const GradebookReportOptions& options);
  Report& Engine() { return report_; }

 private:
  struct Slot {
    ReportShape* Head;
    RotatedLabel* Name;
    ReportShape* Cell;
    ReportLabel* Entry;
    void SetEnabled(bool enabled);
  };

  void BuildBands();
  void OnBeforePrint();
  void OnStartPage();
  bool NextRecord();
  int ProgressPercent() const;

  Report report_;
  const Gradebook* book_ = nullptr;
  GradebookReportOptions options_;

  std::optional<WrappingHeader> header_;
  std::optional<PageFooterLine> footer_;
  ReportLabel* title_ = nullptr;
  ReportLabel* teacher_ = nullptr;
  ReportLabel* classNumber_ = nullptr;
  ReportLabel* schoolCaption_ = nullptr;
  ReportLabel* school_ = nullptr;
  ReportShape* nameCell_ = nullptr;
  ReportLabel* name_ = nullptr;
  ReportLabel* average_ = nullptr;
  std::array<Slot, kSlots> slots_{};

  // Run state; grades and students are numbered from 0.
  int columnsPerPage_ = 8;
  int lastGrade_ = -1;
  int groupCount_ = 1;
  int group_ = 0;
  int firstGrade_ = 0;
  int line_ = 0;  // 0 the class average line, then 1 + the student
};
