#pragma once

#include <QString>
#include <optional>

#include "report.h"
#include "report_parts.h"

class Gradebook;

struct ProgressReportOptions {
  bool OmitTrailingEmptyGrades = false;
  bool AllStudents = true;
  std::optional<int> Student;  // the student of "Selected"; none: nothing to print
  // Entries as typed; otherwise as the window shows them (a curve added).
  bool EntriesAsTyped = false;
  bool ShowClassAverages = true;  // each grade's class average beside the entry
  QString SchoolName;             // the "School" caption is hidden when blank
};

// A handout for a parent: for one student or each in turn, under a title
// "Progress report for NAME" and a header naming the teacher, class, school
// and the student's average, every grade with the student's entry, the
// grade's points, the entry as a percentage and the class average. Each
// student begins on a new page.
class ProgressReport {
 public:
  ProgressReport();

  // The gradebook and options of the next run; the gradebook must stay
  // unchanged and alive while the report runs.
  void SetSource(const Gradebook& book, const ProgressReportOptions& options);
  Report& Engine() { return report_; }

 private:
  void BuildBands();
  void OnBeforePrint();
  bool NextRecord();
  void ShowStudent();
  int ProgressPercent() const;

  Report report_;
  const Gradebook* book_ = nullptr;
  ProgressReportOptions options_;

  std::optional<WrappingHeader> header_;
  std::optional<PageFooterLine> footer_;
  ReportLabel* title_ = nullptr;
  ReportLabel* teacher_ = nullptr;
  ReportLabel* className_ = nullptr;
  ReportLabel* classNumber_ = nullptr;
  ReportLabel* student_ = nullptr;
  ReportLabel* average_ = nullptr;
  ReportLabel* schoolCaption_ = nullptr;
  ReportLabel* school_ = nullptr;
  ReportLabel* classAverageHead_ = nullptr;
  ReportLabel* gradeName_ = nullptr;
  ReportLabel* entry_ = nullptr;
  ReportLabel* points_ = nullptr;
  ReportLabel* percent_ = nullptr;
  ReportLabel* classAverage_ = nullptr;

  // Run state; students and grades numbered from 0.
  int studentIndex_ = 0;
  int lastStudent_ = -1;
  int lastGrade_ = -1;
  int grade_ = 0;
};
