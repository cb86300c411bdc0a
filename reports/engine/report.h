#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <functional>

#include "report_band.h"

class ReportLayouter;

// The paper of `locale`'s country: Letter in the United States and Canada,
// A4 elsewhere.
QPageSize::PageSizeId DefaultPaper(const QLocale& locale = QLocale());

// The page a report is laid out on, in millimetres.
struct PageSetup {
  QPageSize::PageSizeId Paper = DefaultPaper();
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  double TopMm = 10;
  double BottomMm = 10;
  double LeftMm = 10;
  double RightMm = 10;
  int Columns = 1;  // filled top to bottom, then left to right
  double ColumnGapMm = 0;
  bool HeaderOnFirstPage = true;
  bool FooterOnLastPage = true;

  // The paper's size in this orientation.
  QSizeF PaperMm() const;
  double ContentWidthMm() const { return PaperMm().width() - LeftMm - RightMm; }
  double ColumnWidthMm() const;
  // Left and right margins of `marginMm`, or less on a narrower paper, so that
  // a design `contentMm` wide stays centred on it.
  void FitWidth(double contentMm, double marginMm);
};

// A banded report: a page set-up, the bands that fill each page and the
// callbacks that feed it.
//
// A run (see ReportLayouter) calls OnBeforePrint once, then NextRecord before
// every detail band: while it answers true a detail band prints with the
// controls as the callback left them. OnStartPage runs when a page begins,
// before its page header prints. Nothing is printed (no page at all) when
// the first NextRecord answers false.
//
// A page shows, from the top: the page header (on the first page only with
// HeaderOnFirstPage), the title with its children (first page only), then in
// each column the column header and detail bands, and at the bottom the page
// footer with its children. Page header, title and footer span the page;
// column header and detail bands span one column.
//
// Controls are owned by their bands and bands by the report, so callbacks
// keep plain pointers to what they change.
class Report {
 public:
  Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  PageSetup& Page() { return page_; }
  const PageSetup& Page() const { return page_; }

  Band& PageHeader() { return pageHeader_; }
  Band& Title() { return title_; }
  Band& ColumnHeader() { return columnHeader_; }
  Band& Detail() { return detail_; }
  Band& PageFooter() { return pageFooter_; }
  const Band& PageHeader() const { return pageHeader_; }
  const Band& Title() const { return title_; }
  const Band& ColumnHeader() const { return columnHeader_; }
  const Band& Detail() const { return detail_; }
  const Band& PageFooter() const { return pageFooter_; }

  std::function<void()> OnBeforePrint;
  std::function<void()> OnStartPage;
  std::function<bool()> NextRecord;  // no callback: no data
  // How far the run has come, 0 to 100, for a progress bar (optional).
  std::function<int()> ProgressPercent;
  // A run first counts its pages (the callbacks run, nothing is placed), so
  // that PageCount is known from the first page on ("Page N of M").
  bool CountsPages = false;

  // From within NextRecord: the detail band about to print goes to the top of
  // the next column, or of a new page after the last column. The column
  // header prints in the new column as its band is set at this moment, a new
  // page's page header likewise. Does nothing outside a run or before the
  // first page.
  void NewColumn();
  // From within NextRecord: the next detail band goes to a new page.
  void NewPage();
  // During a run, the column the next detail band goes to (from 0).
  int CurrentColumn() const;
  // During a run, the page being laid out (from 1), and the run's number of
  // pages when CountsPages is set (0 otherwise, and while counting).
  int PageNumber() const;
  int PageCount() const;

 private:
  friend class ReportLayouter;

  PageSetup page_;
  Band pageHeader_{0};
  Band title_{0};
  Band columnHeader_{0};
  Band detail_{0};
  Band pageFooter_{0};
  ReportLayouter* run_ = nullptr;
};
