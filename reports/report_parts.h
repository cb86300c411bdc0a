#pragma once

#include <QRectF>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "report_band.h"

// Small helpers shared by the three reports' layouts.

// A label as wide as its text at (left, top) of `band`, in Arial of `points`;
// `maxWidth` (0: none) limits it, cutting a longer text with an ellipsis.
ReportLabel* AddAutoLabel(Band& band, double left, double top, const QString& text = QString(),
                          bool bold = false, double maxWidth = 0, double points = 10);

// A label centred in a box of `width` at (left, top).
ReportLabel* AddCentredLabel(Band& band, double left, double top, double width,
                             const QString& text = QString(), bool bold = false);

// Text of the model (UTF-8) for a one-line label: a tab or line break inside
// it prints as a blank, as quillmark-cli show prints it.
QString FromModel(const std::string& text);

// The height of the line at the foot of every report page.
inline constexpr double kPageFooterLineMm = 6.0;

// The line at the foot of every report page: the date printed at the left,
// "Page 2 of 7" at the right.
class PageFooterLine {
 public:
  // The line at `top` of `band`.
  PageFooterLine(Band& band, double top);
  // Today's date, and the line `widthMm` wide; at the start of every run.
  void Update(double widthMm);

 private:
  ReportLabel* date_;
  PageNumberLabel* number_;
};

// A page header whose rows move down when a value above them wraps onto more
// lines, and which grows with them, so that such a value (a class name) is
// never cut. The controls' places when made are the places for one line.
class WrappingHeader {
 public:
  explicit WrappingHeader(Band& band);
  // `label` wraps at its box's width instead of being cut.
  void Wrap(ReportLabel* label);
  // Places the rows for the texts the labels hold now.
  void Update();

 private:
  Band& band_;
  double height_;
  std::vector<std::pair<ReportControl*, QRectF>> places_;
  std::vector<ReportLabel*> wrapped_;
  TextMeasure measure_;  // kept: a report updates its header for every student
};
