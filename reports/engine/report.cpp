/*
 * Picks the default paper by territory, derives PageSetup's paper size, centred margins and column
 * width, and forwards Report's run controls and counters to the active layouter, or answers 0 or
 * does nothing without one.
 */
#include "report.h"

#include <algorithm>

#include "report_layout.h"

QPageSize::PageSizeId DefaultPaper(const QLocale& locale) {
  const QLocale::Territory territory = locale.territory();
  return territory == QLocale::UnitedStates || territory == QLocale::Canada ? QPageSize::Letter
                                                                            : QPageSize::A4;
}

void PageSetup::FitWidth(double contentMm, double marginMm) {
  const double room = PaperMm().width() - contentMm;
  // Half the spare width, kept between 0 and marginMm: on Letter (215.9 mm) a 200 mm design gets
  // 7.95 mm a side, and a design wider than the paper gets 0.
  LeftMm = RightMm = std::clamp(room / 2, 0.0, marginMm);
}

QSizeF PageSetup::PaperMm() const {
  const QSizeF size = QPageSize::size(Paper, QPageSize::Millimeter);
  return Orientation == QPageLayout::Landscape ? size.transposed() : size;
}

double PageSetup::ColumnWidthMm() const {
  // Columns of 0 or less count as one, so the division never uses zero.
  const int columns = Columns > 0 ? Columns : 1;
  return (ContentWidthMm() - ColumnGapMm * (columns - 1)) / columns;
}

Report::Report() = default;

void Report::NewColumn() {
  if (run_) run_->NewColumn();
}

void Report::NewPage() {
  if (run_) run_->NewPage();
}

int Report::CurrentColumn() const {
  return run_ ? run_->column_ : 0;
}

int Report::PageNumber() const {
  return run_ ? run_->pagesStarted_ : 0;
}

int Report::PageCount() const {
  return run_ ? run_->pageCount_ : 0;
}
