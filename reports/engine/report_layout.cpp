#include "report_layout.h"

#include <algorithm>

namespace {
// A detail band may reach this far below the room left and still fit, so
// that rounding never pushes an exactly fitting band to the next column.
constexpr double kFitSlackMm = 0.001;
}  // namespace

ReportLayouter::ReportLayouter(Report& report) : report_(report) {}

ReportLayouter::~ReportLayouter() {
  if (report_.run_ == this) report_.run_ = nullptr;
}

bool ReportLayouter::Step(int records) {
  if (finished_) return true;
  if (!started_) {
    started_ = true;
    report_.run_ = this;
    if (report_.OnBeforePrint) report_.OnBeforePrint();
  }
  for (int i = 0; i < records; ++i) {
    const bool more = report_.NextRecord && report_.NextRecord();
    if (!more) {
      finished_ = true;
      if (pageOpen_) EndPage();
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
  const int laidOut = static_cast<int>(pages_.size());
  return pageOpen_ ? laidOut - 1 : laidOut;
}

std::vector<ReportPage> ReportLayouter::TakePages() {
  return std::move(pages_);
}

int ReportLayouter::ProgressPercent() const {
  if (finished_) return 100;
  if (!report_.ProgressPercent) return 0;
  return std::clamp(report_.ProgressPercent(), 0, 99);
}

double ReportLayouter::ColumnLeft() const {
  const PageSetup& setup = report_.page_;
  return setup.LeftMm + column_ * (setup.ColumnWidthMm() + setup.ColumnGapMm);
}

void ReportLayouter::FillPageCounts() {
  for (ReportPage& page : pages_) PageNumberLabel::FillPageCount(page, pagesStarted_, measure_);
}

void ReportLayouter::StartPage() {
  const PageSetup& setup = report_.page_;
  pages_.emplace_back();
  pages_.back().PaperMm = setup.PaperMm();
  pages_.back().Number = ++pagesStarted_;
  pageOpen_ = true;
  if (report_.OnStartPage) report_.OnStartPage();

  ReportPage& page = pages_.back();
  const bool first = pages_.size() == 1;
  y_ = setup.TopMm;
  if (!first || setup.HeaderOnFirstPage) {
    report_.pageHeader_.AddTo(page, {setup.LeftMm, y_}, setup.ContentWidthMm(), measure_);
    y_ += report_.pageHeader_.TotalHeight();
  }
  if (first) {
    report_.title_.AddTo(page, {setup.LeftMm, y_}, setup.ContentWidthMm(), measure_);
    y_ += report_.title_.TotalHeight();
  }
  columnTop_ = y_;
  footerTop_ = setup.PaperMm().height() - setup.BottomMm - report_.pageFooter_.TotalHeight();
  column_ = 0;
  detailsInColumn_ = 0;
  report_.columnHeader_.AddTo(page, {ColumnLeft(), y_}, setup.ColumnWidthMm(), measure_);
  y_ += report_.columnHeader_.TotalHeight();
}

void ReportLayouter::EndPage() {
  const PageSetup& setup = report_.page_;
  const bool last = finished_;
  if (!last || setup.FooterOnLastPage)
    report_.pageFooter_.AddTo(pages_.back(), {setup.LeftMm, footerTop_}, setup.ContentWidthMm(),
                              measure_);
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
  report_.columnHeader_.AddTo(pages_.back(), {ColumnLeft(), y_}, setup.ColumnWidthMm(), measure_);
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
  if (detailsInColumn_ > 0 && y_ + height > footerTop_ + kFitSlackMm) NewColumn();
  detail.AddTo(pages_.back(), {ColumnLeft(), y_}, report_.page_.ColumnWidthMm(), measure_);
  y_ += height;
  ++detailsInColumn_;
}

std::vector<ReportPage> LayOutReport(Report& report) {
  ReportLayouter layouter(report);
  layouter.Finish();
  return layouter.TakePages();
}
