/*
 * Builds the labels that the report layouts place on bands: labels sized to their text, centred
 * labels, a footer line with the date and page number, and a header whose rows slide down when a
 * wrapped label needs more lines. WrappingHeader records every control's box when it is made, and
 * takes that as the control's one-line place. Wrap marks the labels that may wrap. Each Update
 * works out the layout again from those recorded places, so repeated calls never add up their
 * shifts. PageFooterLine::Update sets today's date and stretches both footer labels to the page
 * width.
 */
#include "report_parts.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <algorithm>
#include <map>

ReportLabel* AddAutoLabel(Band& band, double left, double top, const QString& text, bool bold,
                          double maxWidth, double points) {
  ReportFont font;
  font.Bold = bold;
  font.PointSize = points;
  // The box starts with zero size; auto-size then fits the width to the text, and SetMaxWidth caps
  // that width.
  auto* label = band.Add<ReportLabel>(QRectF(left, top, 0, 0), text, font);
  label->SetAutoSize(true);
  label->SetMaxWidth(maxWidth);
  return label;
}

// Each tab, line feed or carriage return becomes one space, so "a\r\nb" prints as "a  b" with two
// blanks.
QString FromModel(const std::string& text) {
  QString line = QString::fromStdString(text);
  for (QChar& c : line)
    if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
  return line;
}

ReportLabel* AddCentredLabel(Band& band, double left, double top, double width, const QString& text,
                             bool bold) {
  ReportFont font;
  font.Bold = bold;
  // Only the width is fixed; the text is centred across it.
  auto* label = band.Add<ReportLabel>(QRectF(left, top, width, 0), text, font);
  label->SetAlignment(Qt::AlignHCenter);
  return label;
}

PageFooterLine::PageFooterLine(Band& band, double top) {
  ReportFont font;
  font.PointSize = 8;
  // The date is empty until Update fills it in.
  date_ = band.Add<ReportLabel>(QRectF(0, top, 0, 0), QString(), font);
  number_ = band.Add<PageNumberLabel>(
      QRectF(0, top, 0, 0), QCoreApplication::translate("ReportPages", "Page %1 of %2"), font);
  // Once Update gives both labels the page width, the date sits at the left and the number at the
  // right of the same line.
  number_->SetAlignment(Qt::AlignRight);
}

void PageFooterLine::Update(double widthMm) {
  date_->SetText(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
  // The cast gives the initializer list one element type.
  for (ReportLabel* label : {date_, static_cast<ReportLabel*>(number_)}) {
    QRectF box = label->Box();
    box.setWidth(widthMm);
    label->SetBox(box);
  }
}

// height_ and places_ keep the one-line layout that every Update starts from.
WrappingHeader::WrappingHeader(Band& band) : band_(band), height_(band.Height()) {
  // Only the number of lines counts here; a text per student is not kept.
  measure_.SetNewTextsKept(false);
  for (const auto& control : band.Controls()) places_.emplace_back(control.get(), control->Box());
}

void WrappingHeader::Wrap(ReportLabel* label) {
  // An auto-sized label becomes a fixed box as wide as its maximum width, so it wraps at that
  // width.
  if (label->AutoSize()) {  // it wraps within the room it was given
    QRectF box = label->Box();
    box.setWidth(label->MaxWidth());
    label->SetBox(box);
    label->SetAutoSize(false);
  }
  label->SetWordWrap(true);
  wrapped_.push_back(label);
}

// For example, suppose two wrapped labels sit on the row at top 10 with 4 mm lines. One needs 3
// lines and gets extra 8; the other needs 2 and gets extra 4. The row grows by the larger, 8.
// Every control below it moves down 8, and the band grows 8.
void WrappingHeader::Update() {
  // How much each row (by its top) grows.
  std::map<double, double> growth;
  for (ReportLabel* label : wrapped_) {
    const auto place = std::find_if(places_.begin(), places_.end(),
                                    [label](const auto& kept) { return kept.first == label; });
    // Labels added after construction have no recorded place, and disabled labels take no room, so
    // neither adds growth.
    if (place == places_.end() || !label->IsEnabled()) continue;
    const double line = measure_.LineHeightMm(label->Font());
    // At least one line, so an empty text adds 0 rather than a negative amount.
    const auto lines = std::max<qsizetype>(
        1, measure_.WrappedLines(label->Font(), label->Text(), label->Box().width()).size());
    const double extra = (lines - 1) * line;
    // The recorded top is the key, so labels on one row share a single growth: the largest.
    double& row = growth[place->second.top()];
    row = std::max(row, extra);
  }
  double total = 0;
  for (const auto& [control, place] : places_) {
    double shift = 0;
    for (const auto& [top, extra] : growth)
      if (top < place.top()) shift += extra;
    // The width comes from the current box, so widths set after construction are kept; the
    // position and height come from the recorded place.
    QRectF box(place.left(), place.top() + shift, control->Box().width(), place.height());
    if (auto* label = dynamic_cast<ReportLabel*>(control);
        label && std::find(wrapped_.begin(), wrapped_.end(), label) != wrapped_.end()) {
      const double line = measure_.LineHeightMm(label->Font());
      // A wrapped label is one line plus its row's growth. A row with no growth reads as 0 here.
      box.setHeight(line + growth[place.top()]);
    }
    control->SetBox(box);
  }
  for (const auto& [top, extra] : growth) total += extra;
  // The band is its one-line height plus the growth of every row.
  band_.SetHeight(height_ + total);
}
