#pragma once

#include <QString>
#include <optional>

#include "averages.h"
#include "report.h"
#include "report_parts.h"

class Gradebook;

// How the final average is made up: a table of the categories (entered
// percent, share of the total, drop-lowest) once at the top, then a line per
// grade with its category, weight, points and percent of the final grade,
// with footnotes for extra credit (" !") and estimated shares ("Yes *").
class CriteriaReport {
 public:
  CriteriaReport();

  // The gradebook and the school's name (none when blank) of the next run;
  // the gradebook must stay unchanged and alive while the report runs.
  void SetSource(const Gradebook& book, const QString& schoolName = QString()) {
    book_ = &book;
    schoolName_ = schoolName;
  }
  Report& Engine() { return report_; }

 private:
  void BuildBands();
  void OnBeforePrint();
  void AddCategoryRows();
  bool NextRecord();
  int ProgressPercent() const;

  Report report_;
  const Gradebook* book_ = nullptr;
  QString schoolName_;
  ShareResult shares_;

  std::optional<WrappingHeader> header_;
  std::optional<PageFooterLine> footer_;
  ReportLabel* schoolCaption_ = nullptr;
  ReportLabel* school_ = nullptr;
  ReportLabel* teacher_ = nullptr;
  ReportLabel* className_ = nullptr;
  ReportLabel* classNumber_ = nullptr;
  ReportLabel* gradeName_ = nullptr;
  ReportLabel* category_ = nullptr;
  ReportLabel* weight_ = nullptr;
  ReportLabel* points_ = nullptr;
  ReportLabel* percent_ = nullptr;
  Band* extraCreditNote_ = nullptr;
  Band* dropLowestNote_ = nullptr;
  Band* droppedNote_ = nullptr;  // a category drops its lowest grade

  int grade_ = 0;  // the next grade line, from 0
};
