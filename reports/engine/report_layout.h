#pragma once

#include <vector>

#include "report.h"
#include "report_font.h"
#include "report_page.h"

// Lays a report out into pages, separately from drawing them. A run may go
// at once (LayOutReport) or step by step, so that a preview shows the first
// page while later ones are still being laid out. While a layouter lives the
// report must not be run by another.
class ReportLayouter {
 public:
  explicit ReportLayouter(Report& report);
  ~ReportLayouter();
  ReportLayouter(const ReportLayouter&) = delete;
  ReportLayouter& operator=(const ReportLayouter&) = delete;

  // Lays out up to `records` more detail bands; returns whether the run is
  // finished.
  bool Step(int records = 1);
  // Runs until `count` pages are complete or the run is finished.
  void LayOutPages(int count);
  void Finish();
  bool IsFinished() const { return finished_; }

  // Pages complete so far (all pages once the run is finished).
  int CompletedPages() const;
  const std::vector<ReportPage>& Pages() const { return pages_; }
  std::vector<ReportPage> TakePages();
  int ProgressPercent() const;

 private:
  friend class Report;

  void StartPage();
  void EndPage();
  void NewColumn();
  void NewPage();
  void PrintDetail();
  void FillPageCounts();
  double ColumnLeft() const;

  Report& report_;
  TextMeasure measure_;
  std::vector<ReportPage> pages_;
  bool started_ = false;
  bool finished_ = false;
  bool pageOpen_ = false;
  int pagesStarted_ = 0;
  int column_ = 0;
  int detailsInColumn_ = 0;
  double y_ = 0;
  double columnTop_ = 0;
  double footerTop_ = 0;
};

// The whole report laid out; empty when there is no data.
std::vector<ReportPage> LayOutReport(Report& report);
