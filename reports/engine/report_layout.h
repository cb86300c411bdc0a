#pragma once

#include <optional>
#include <vector>

#include "report.h"
#include "report_font.h"
#include "report_page.h"

// Lays a report out into pages, separately from drawing them. A run may go
// at once (LayOutReport) or step by step, so that a preview shows the first
// page while later ones are still being laid out, and a writer may take each
// page as soon as it is complete (TakeCompletedPage), so that a long report
// never holds all its pages. While a layouter lives the report must not be
// run by another.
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

  // Pages complete so far (all pages once the run is finished), taken or not.
  int CompletedPages() const;
  // The pages not taken (all of them unless pages were taken); while the run
  // goes on the last one may still be open.
  const std::vector<ReportPage>& Pages() const { return pages_; }
  std::vector<ReportPage> TakePages();
  // The first page not taken yet, when it is complete; laying out goes on
  // as far as needed to complete it. Nothing at the end of the run.
  std::optional<ReportPage> TakeCompletedPage();
  // A page taken and drawn, given back: its lists' room serves a later page.
  void GiveBack(ReportPage&& page);
  int ProgressPercent() const;

 private:
  friend class Report;

  // Only counts the pages (Report::PageCount): nothing is placed on them.
  struct CountOnly {};
  ReportLayouter(Report& report, CountOnly);

  void StartPage();
  void EndPage();
  void NewColumn();
  void NewPage();
  void PrintDetail();
  void FillPageCounts();
  double ColumnLeft() const;
  // Adds the band to the open page, unless only counting.
  void AddBand(const Band& band, QPointF topLeftMm, double widthMm);

  Report& report_;
  TextMeasure measure_;
  std::vector<ReportPage> pages_;
  ReportPage spare_;  // a page given back, reused by the next one
  bool countOnly_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool pageOpen_ = false;
  int pagesStarted_ = 0;
  int pagesTaken_ = 0;
  int pageCount_ = 0;  // counted first, when the report asks for it
  int column_ = 0;
  int detailsInColumn_ = 0;
  double y_ = 0;
  double columnTop_ = 0;
  double footerTop_ = 0;
};

// The whole report laid out; empty when there is no data.
std::vector<ReportPage> LayOutReport(Report& report);
