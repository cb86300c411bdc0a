/*
 * Turns controls into page content: each AddTo moves its box to the band's corner and appends
 * texts, shapes or images to the ReportPage, measuring through TextMeasure. Labels cache fitted
 * texts per box size, font, alignment and shrink setting, and page-number labels note texts whose
 * page count is still unknown so that FillPageCount can rewrite them later.
 */
#include "report_controls.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "report_units.h"

namespace {

// Rounding slack, so that text exactly as high as its box still fits.
constexpr double kFitSlackMm = 0.01;

// A label keeps at most this many fitted texts (a column of names is a new
// text a line); then it starts afresh, so memory stays bounded.
constexpr qsizetype kMaxFittedTexts = 512;

// The centre flag wins over right, and with neither the text starts at the left edge: for a box at
// 10 mm, 50 mm wide, a 20 mm text starts at 25 when centred and at 40 when right-aligned.
double AlignedX(const QRectF& box, double textWidth, Qt::Alignment alignment) {
  if (alignment & Qt::AlignHCenter) return box.left() + (box.width() - textWidth) / 2;
  if (alignment & Qt::AlignRight) return box.right() - textWidth;
  return box.left();
}

void AddLine(ReportPage& page, const QRectF& box, double top, const QString& line,
             const ReportFont& font, Qt::Alignment alignment, TextMeasure& measure) {
  // An empty line adds no text; the others get their baseline one ascent below `top` and no
  // rotation.
  if (line.isEmpty()) return;
  const double width = measure.WidthMm(font, line);
  page.Texts.push_back(PageText{line, font, box, AlignedX(box, width, alignment),
                                top + measure.AscentMm(font), 0, measure.Runs(font, line)});
}

}  // namespace

void AddWrappedText(ReportPage& page, const QRectF& box, const QString& text,
                    const ReportFont& font, Qt::Alignment alignment, TextMeasure& measure) {
  QStringList lines = measure.WrappedLines(font, text, box.width());
  const double lineHeight = measure.LineHeightMm(font);
  // The lines the box's height holds, at least one: a 12 mm box with 4.23 mm lines gives 12.01 /
  // 4.23 = 2.84, so 2. The slack floor on the line height avoids dividing by zero.
  const auto fitting = static_cast<qsizetype>(
      std::max(1.0, (box.height() + kFitSlackMm) / std::max(lineHeight, kFitSlackMm)));
  if (lines.size() > fitting) {
    lines.resize(fitting);
    const QString ellipsis(QChar(0x2026));
    // The last kept line gets an ellipsis and is then elided to the width, so the cut is shown
    // even when that line itself fit.
    lines.back() = measure.Elided(font, lines.back() + ellipsis, box.width());
  }
  double top = box.top();
  for (const QString& line : lines) {
    AddLine(page, box, top, line, font, alignment, measure);
    top += lineHeight;
  }
}

ReportLabel::ReportLabel(const QRectF& boxMm, const QString& text, ReportFont font)
    : ReportControl(boxMm), text_(text), font_(std::move(font)) {}

void ReportLabel::AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const {
  const TextMeasure::NewTextsRare rare(measure, textsRare_);
  QRectF box = Box().translated(bandMm);
  if (box.height() <= 0) box.setHeight(measure.LineHeightMm(font_));
  if (wordWrap_) {
    AddWrappedText(page, box, text_, font_, alignment_, measure);
    return;
  }
  QString shown = text_;
  // The box becomes exactly as wide as the shown text, so alignment has no room to move it.
  if (autoSize_) {
    double width = measure.WidthMm(font_, text_);
    if (maxWidth_ > 0 && width > maxWidth_) {
      shown = measure.Elided(font_, text_, maxWidth_);
      width = measure.WidthMm(font_, shown);
    }
    box.setWidth(width);
    AddLine(page, box, box.top(), shown, font_, alignment_, measure);
    return;
  }
  const FitKey key{box.size(), font_, alignment_, shrinkToFit_};
  // Every fitted text depends on the key, so a changed key drops them all; reaching
  // kMaxFittedTexts entries clears the cache as well.
  if (!(key == fitKey_) || fitted_.size() >= kMaxFittedTexts) {
    fitted_.clear();
    fitKey_ = key;
  }
  auto found = fitted_.constFind(text_);
  std::optional<Fitted> once;  // a rare text is not kept
  // When nothing is stored, a rare label fits into a local copy that ends with this call, while
  // other labels store the fit and use the stored entry.
  if (found == fitted_.constEnd() && textsRare_) once = Fit(box, measure);
  if (found == fitted_.constEnd() && !textsRare_) found = fitted_.insert(text_, Fit(box, measure));
  const Fitted& fitted = once ? *once : *found;
  if (fitted.Shown.isEmpty()) return;
  page.Texts.push_back(PageText{fitted.Shown, fitted.Font, box,
                                AlignedX(box, fitted.WidthMm, alignment_),
                                box.top() + fitted.AscentMm, 0, fitted.Glyphs});
}

ReportLabel::Fitted ReportLabel::Fit(const QRectF& box, TextMeasure& measure) const {
  ReportFont font = font_;
  if (shrinkToFit_) {
    // With a note after it the word needs room for the ellipsis too.
    QString firstWord = text_.section(QLatin1Char(' '), 0, 0);
    // A text of one word needs no ellipsis; with more text after it, the word is measured with the
    // ellipsis appended.
    if (firstWord.size() < text_.size()) firstWord += QChar(0x2026);
    // Shrinks in half-point steps to no less than kSmallestShrunkPoints: a 9 pt word too wide at 9
    // and 8.5 but fitting at 8 prints at 8.
    while (font.PointSize > kSmallestShrunkPoints && measure.WidthMm(font, firstWord) > box.width())
      font.PointSize = std::max(kSmallestShrunkPoints, font.PointSize - 0.5);
  }
  Fitted fitted;
  fitted.Shown = measure.Elided(font, text_, box.width());
  if (fitted.Shown.isEmpty()) return fitted;
  fitted.WidthMm = measure.WidthMm(font, fitted.Shown);
  fitted.AscentMm = measure.AscentMm(font);
  fitted.Glyphs = measure.Runs(font, fitted.Shown);
  fitted.Font = font;
  return fitted;
}

void PageNumberLabel::AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const {
  const TextMeasure::NewTextsRare rare(measure, true);  // each page has its number
  QRectF box = Box().translated(bandMm);
  if (box.height() <= 0) box.setHeight(measure.LineHeightMm(Font()));
  // With the count unknown, %2 becomes an ellipsis: "Page %1 of %2" on page 3 reads "Page 3 of …"
  // until FillPageCount runs.
  const QString text = page.Count > 0 ? Text().arg(page.Number).arg(page.Count)
                                      : Text().arg(page.Number).arg(QChar(0x2026));
  if (text.isEmpty()) return;
  // The index is taken before AddLine appends, so it is the position of this text; the text is not
  // empty, so AddLine does append it.
  if (page.Count == 0 && Text().contains(QLatin1String("%2")))
    page.PageCountTexts.push_back({page.Texts.size(), Text(), Alignment()});
  AddLine(page, box, box.top(), text, Font(), Alignment(), measure);
}

void PageNumberLabel::FillPageCount(ReportPage& page, int count, TextMeasure& measure) {
  const TextMeasure::NewTextsRare rare(measure, true);
  page.Count = count;
  for (const PageCountText& pending : page.PageCountTexts) {
    PageText& text = page.Texts[pending.Text];
    text.Text = pending.Pattern.arg(page.Number).arg(count);
    // The new text's width changes where alignment puts it, so the origin is recomputed from the
    // box while the baseline stays.
    text.OriginXMm = AlignedX(text.BoxMm, measure.WidthMm(text.Font, text.Text), pending.Alignment);
    text.Glyphs = measure.Runs(text.Font, text.Text);
  }
  page.PageCountTexts.clear();
}

RotatedLabel::RotatedLabel(const QRectF& boxMm, const QString& text, ReportFont font)
    : ReportControl(boxMm), text_(text), font_(std::move(font)) {}

void RotatedLabel::AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const {
  const QRectF box = Box().translated(bandMm);
  const QString shown = measure.Elided(font_, text_, box.height());
  if (shown.isEmpty()) return;
  // Turned counter-clockwise, the text's top faces left: the line box is
  // centred across the box's width and the baseline lies right of its ascent.
  const double lineLeft = box.left() + (box.width() - measure.LineHeightMm(font_)) / 2;
  page.Texts.push_back(PageText{shown, font_, box, lineLeft + measure.AscentMm(font_), box.bottom(),
                                90, measure.Runs(font_, shown)});
}

ReportShape::ReportShape(const QRectF& boxMm, ShapeKind kind, double penWidth)
    : ReportControl(boxMm), kind_(kind), penWidth_(penWidth) {}

void ReportShape::AddTo(ReportPage& page, QPointF bandMm, TextMeasure&) const {
  page.Shapes.push_back(
      PageShape{kind_, Box().translated(bandMm), penWidth_ * report_units::kPenWidthUnitMm});
}

ReportMemo::ReportMemo(const QRectF& boxMm, ReportFont font)
    : ReportControl(boxMm), font_(std::move(font)) {}

void ReportMemo::AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const {
  // Joined by newlines, each memo line is its own paragraph to WrappedLines and wraps on its own.
  AddWrappedText(page, Box().translated(bandMm), lines_.join(QLatin1Char('\n')), font_,
                 Qt::AlignLeft, measure);
}

void ReportImage::SetImage(const QImage& image) {
  image_ = std::make_shared<const QImage>(image);
  picture_.reset();
}

void ReportImage::SetPicture(const QPicture& picture) {
  picture_ = std::make_shared<const QPicture>(picture);
  image_.reset();
}

void ReportImage::AddTo(ReportPage& page, QPointF bandMm, TextMeasure&) const {
  if (IsEmpty()) return;
  page.Images.push_back(PageImage{Box().translated(bandMm), image_, picture_});
}
