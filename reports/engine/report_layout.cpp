/*
 * Lays a report out by pulling its records through Report::NextRecord and placing a detail band
 * for each, opening columns and pages as the room runs out. StartPage places the page header, the
 * title on the first page and the column header, and fixes where the footer begins; EndPage adds
 * the footer. When the report counts pages, a count-only layouter first runs the whole report
 * without placing anything, so every page knows the total. Pages are taken all at once or one by
 * one as they complete, and a page given back lends its lists' room to the next.
 */
#include "report_layout.h"

#include <algorithm>

namespace {
// A detail band may reach this far below the room left and still fit, so
// that rounding never pushes an exactly fitting band to the next column.
constexpr double kFitSlackMm = 0.001;
}  // namespace

ReportLayouter::ReportLayouter(Report& report) : report_(report) {}

ReportLayouter::ReportLayouter(Report& report, CountOnly) : report_(report), countOnly_(true) {}

ReportLayouter::~ReportLayouter() {
  // The link is cleared only when it is this layouter's, so a layouter that is not running leaves
  // another's link alone.
  if (report_.run_ == this) report_.run_ = nullptr;
}

bool ReportLayouter::Step(int records) {
  if (finished_) return true;
  if (!started_) {
    started_ = true;
    if (report_.CountsPages && !countOnly_) {
      // The counting run sets and then clears report_.run_ itself, so this layouter's own link is
      // set only afterwards.
      ReportLayouter counter(report_, CountOnly{});
      counter.Finish();
      pageCount_ = counter.pagesStarted_;
    }
    report_.run_ = this;
    if (report_.OnBeforePrint) report_.OnBeforePrint();
  }
  for (int i = 0; i < records; ++i) {
    // A report with no NextRecord counts as having no data: the run ends with no pages.
    const bool more = report_.NextRecord && report_.NextRecord();
    if (!more) {
      finished_ = true;
      if (pageOpen_) EndPage();
      // At this point pagesStarted_ counts every page; only pages still held in pages_ get it
      // filled in.
      FillPageCounts();
      report_.run_ = nullptr;
      return true;
    }
    PrintDetail();
  }
  return false;
}

void ReportLayouter::LayOutPages(int count) {
  while (!finished_ && CompletedPages() < count) Step(1);
}

void ReportLayouter::Finish() {
  while (!Step(256)) {
  }
}

int ReportLayouter::CompletedPages() const {
  // The page still open is not complete: three pages started with one open gives 2.
  return pageOpen_ ? pagesStarted_ - 1 : pagesStarted_;
}

std::vector<ReportPage> ReportLayouter::TakePages() {
  pagesTaken_ += static_cast<int>(pages_.size());
  return std::move(pages_);
}

std::optional<ReportPage> ReportLayouter::TakeCompletedPage() {
  while (pagesTaken_ == CompletedPages() && !finished_) Step(1);
  if (pagesTaken_ == CompletedPages()) return std::nullopt;
  ReportPage page = std::move(pages_.front());
  pages_.erase(pages_.begin());
  ++pagesTaken_;
  return page;
}

void ReportLayouter::GiveBack(ReportPage&& page) {
  spare_ = std::move(page);
}

int ReportLayouter::ProgressPercent() const {
  if (finished_) return 100;
  if (!report_.ProgressPercent) return 0;
  return std::clamp(report_.ProgressPercent(), 0, 99);
}

double ReportLayouter::ColumnLeft() const {
  const PageSetup& setup = report_.page_;
  // With LeftMm 10, a column width of 60 and a gap of 5, column 2 starts at 10 + 2 × 65 = 140.
  return setup.LeftMm + column_ * (setup.ColumnWidthMm() + setup.ColumnGapMm);
}

void ReportLayouter::FillPageCounts() {
  for (ReportPage& page : pages_) PageNumberLabel::FillPageCount(page, pagesStarted_, measure_);
}

void ReportLayouter::StartPage() {
  const PageSetup& setup = report_.page_;
  ++pagesStarted_;
  if (!countOnly_) {
    // The lists of a page given back keep their room.
    spare_.Texts.clear();
    spare_.Shapes.clear();
    spare_.Images.clear();
    spare_.PageCountTexts.clear();
    pages_.push_back(std::move(spare_));
    // spare_ was moved from, so it starts again as an empty page.
    spare_ = ReportPage();
    pages_.back().PaperMm = setup.PaperMm();
    pages_.back().Number = pagesStarted_;
    pages_.back().Count = pageCount_;
  }
  pageOpen_ = true;
  if (report_.OnStartPage) report_.OnStartPage();

  const bool first = pagesStarted_ == 1;
  y_ = setup.TopMm;
  if (!first || setup.HeaderOnFirstPage) {
    AddBand(report_.pageHeader_, {setup.LeftMm, y_}, setup.ContentWidthMm());
    y_ += report_.pageHeader_.TotalHeight();
  }
  if (first) {
    AddBand(report_.title_, {setup.LeftMm, y_}, setup.ContentWidthMm());
    y_ += report_.title_.TotalHeight();
  }
  columnTop_ = y_;
  footerTop_ = setup.PaperMm().height() - setup.BottomMm - report_.pageFooter_.TotalHeight();
  column_ = 0;
  detailsInColumn_ = 0;
  AddBand(report_.columnHeader_, {ColumnLeft(), y_}, setup.ColumnWidthMm());
  y_ += report_.columnHeader_.TotalHeight();
}

void ReportLayouter::EndPage() {
  const PageSetup& setup = report_.page_;
  // Step sets finished_ before ending the last page, which is how the footer rule knows the last
  // page.
  const bool last = finished_;
  if (!last || setup.FooterOnLastPage)
    AddBand(report_.pageFooter_, {setup.LeftMm, footerTop_}, setup.ContentWidthMm());
  pageOpen_ = false;
}

void ReportLayouter::NewColumn() {
  if (!pageOpen_) return;
  const PageSetup& setup = report_.page_;
  if (column_ + 1 >= setup.Columns) {
    NewPage();
    return;
  }
  ++column_;
  detailsInColumn_ = 0;
  y_ = columnTop_;
  AddBand(report_.columnHeader_, {ColumnLeft(), y_}, setup.ColumnWidthMm());
  y_ += report_.columnHeader_.TotalHeight();
}

void ReportLayouter::NewPage() {
  if (!pageOpen_) return;
  EndPage();
  StartPage();
}

void ReportLayouter::PrintDetail() {
  if (!pageOpen_) StartPage();
  const Band& detail = report_.detail_;
  const double height = detail.TotalHeight();
  if (height <= 0) return;
  // A column always takes its first band, even one taller than the room, so a band too tall for
  // any column cannot open columns without end.
  if (detailsInColumn_ > 0 && y_ + height > footerTop_ + kFitSlackMm) NewColumn();
  AddBand(detail, {ColumnLeft(), y_}, report_.page_.ColumnWidthMm());
  y_ += height;
  ++detailsInColumn_;
}

void ReportLayouter::AddBand(const Band& band, QPointF topLeftMm, double widthMm) {
  // In a count-only run pages_ stays empty, so nothing may be added to it.
  if (!countOnly_) band.AddTo(pages_.back(), topLeftMm, widthMm, measure_);
}

std::vector<ReportPage> LayOutReport(Report& report) {
  ReportLayouter layouter(report);
  layouter.Finish();
  return layouter.TakePages();
}
