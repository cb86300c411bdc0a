#pragma once

#include <optional>

#include "report.h"

class Gradebook;

struct ProgressReportOptions {
  bool OmitTrailingEmptyGrades = false;
  bool AllStudents = true;
  std::optional<int> Student;  // the student of "Selected"; none: nothing to print
  // Entries as typed; otherwise as the window shows them (a curve added).
  bool EntriesAsTyped = false;
};

// For one student or each in turn, every grade with the student's entry as
// typed, in three columns a page under a header naming the teacher, class,
// student and average. Each student begins on a new page.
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

  ReportLabel* teacher_ = nullptr;
  ReportLabel* className_ = nullptr;
  ReportLabel* classNumber_ = nullptr;
  ReportLabel* student_ = nullptr;
  ReportLabel* average_ = nullptr;
  ReportLabel* gradeName_ = nullptr;
  ReportLabel* entry_ = nullptr;

  // Run state; students and grades numbered from 0.
  int studentIndex_ = 0;
  int lastStudent_ = -1;
  int lastGrade_ = -1;
  int grade_ = 0;
};
