#pragma once

#include <QHash>
#include <QImage>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>

#include "report_font.h"
#include "report_page.h"

// The controls a band holds. Each has a box in millimetres from its band's
// top left corner and can be switched off; when its band prints, a control
// that is on adds what it shows, as it is at that moment, to the page.
class ReportControl {
 public:
  explicit ReportControl(const QRectF& boxMm) : box_(boxMm) {}
  virtual ~ReportControl() = default;
  ReportControl(const ReportControl&) = delete;
  ReportControl& operator=(const ReportControl&) = delete;

  const QRectF& Box() const { return box_; }
  void SetBox(const QRectF& boxMm) { box_ = boxMm; }
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Adds this control's drawing, with the band's top left corner at `bandMm`.
  virtual void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const = 0;

 private:
  QRectF box_;
  bool enabled_ = true;
};

// A line of text in a box. With auto-size the box is as wide as the text
// (growing to the right of its left edge) and as high as the font; otherwise
// a text too wide for the box is cut with an ellipsis. With word wrap the
// text is broken into lines at blanks and the lines that do not fit the
// box's height are left out, the last shown one ending in an ellipsis.
class ReportLabel : public ReportControl {
 public:
  // A box with a height of 0 takes the font's line height.
  ReportLabel(const QRectF& boxMm, const QString& text = QString(), ReportFont font = {});

  const QString& Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }
  const ReportFont& Font() const { return font_; }
  void SetFont(const ReportFont& font) { font_ = font; }
  void SetBold(bool bold) { font_.Bold = bold; }
  Qt::Alignment Alignment() const { return alignment_; }
  void SetAlignment(Qt::Alignment horizontal) { alignment_ = horizontal; }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  // An auto-sized label grows no wider than this (0: no limit) and is cut
  // with an ellipsis beyond it, so a long name never runs into its neighbour.
  void SetMaxWidth(double widthMm) { maxWidth_ = widthMm; }
  double MaxWidth() const { return maxWidth_; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap) { wordWrap_ = wordWrap; }
  // A text whose first word is wider than the box is printed smaller, down
  // to kSmallestShrunkPoints, so that the word (an average with its letter,
  // an entry) is never cut; only what follows it (a note) may be.
  void SetShrinkToFit(bool shrink) { shrinkToFit_ = shrink; }
  static constexpr double kSmallestShrunkPoints = 5;
  // The label's texts are seldom printed again (a name a page, say): they are
  // measured with new texts rare (TextMeasure::NewTextsRare) and not kept
  // fitted, so that memory does not grow with them.
  void SetTextsRare(bool rare) { textsRare_ = rare; }
  bool TextsRare() const { return textsRare_; }

  void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const override;

 private:
  // A text as fitted to the box: the label of a detail band prints the same
  // few texts thousands of times, fitted once each.
  struct Fitted {
    QString Shown;  // empty: nothing to draw
    ReportFont Font;
    double WidthMm = 0;
    double AscentMm = 0;
    std::shared_ptr<const QList<QGlyphRun>> Glyphs;
  };
  // What the fitted texts depend on besides the text.
  struct FitKey {
    QSizeF BoxMm;
    ReportFont Font;
    Qt::Alignment Alignment;
    bool ShrinkToFit;
    bool operator==(const FitKey&) const = default;
  };
  Fitted Fit(const QRectF& box, TextMeasure& measure) const;

  QString text_;
  ReportFont font_;
  Qt::Alignment alignment_ = Qt::AlignLeft;
  bool autoSize_ = false;
  double maxWidth_ = 0;
  bool wordWrap_ = false;
  bool shrinkToFit_ = false;
  bool textsRare_ = false;
  mutable FitKey fitKey_;
  mutable QHash<QString, Fitted> fitted_;
};

// A label that numbers the pages: its text is a pattern in which %1 stands
// for the page's number and %2 for the number of pages ("Page %1 of %2").
// Unless the page knows the number of pages as it is laid out (Count), %2
// shows an ellipsis until the run is over and the layouter fills it in
// (FillPageCount).
class PageNumberLabel : public ReportLabel {
 public:
  using ReportLabel::ReportLabel;

  void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const override;
  // Lays out the page's texts that name the number of pages, with `count`.
  static void FillPageCount(ReportPage& page, int count, TextMeasure& measure);
};

// A line of text turned by 90 degrees counter-clockwise, reading upwards from
// the bottom of its box, centred across the box's width, cut with an
// ellipsis when longer than the box is high.
class RotatedLabel : public ReportControl {
 public:
  RotatedLabel(const QRectF& boxMm, const QString& text = QString(), ReportFont font = {});

  const QString& Text() const { return text_; }
  void SetText(const QString& text) { text_ = text; }
  const ReportFont& Font() const { return font_; }
  void SetFont(const ReportFont& font) { font_ = font; }

  void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const override;

 private:
  QString text_;
  ReportFont font_;
};

// A rectangle (its outline) or a line through the middle of the box. Pen
// widths are in the designs' unit, kPenWidthUnitMm.
class ReportShape : public ReportControl {
 public:
  ReportShape(const QRectF& boxMm, ShapeKind kind = ShapeKind::Rectangle, double penWidth = 1);

  ShapeKind Kind() const { return kind_; }
  double PenWidth() const { return penWidth_; }
  void SetPenWidth(double penWidth) { penWidth_ = penWidth; }

  void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const override;

 private:
  ShapeKind kind_;
  double penWidth_;
};

// A text box of several lines of fixed size: left-aligned, words wrapped,
// lines that do not fit left out (the last shown one ends in an ellipsis).
class ReportMemo : public ReportControl {
 public:
  ReportMemo(const QRectF& boxMm, ReportFont font = {});

  const QStringList& Lines() const { return lines_; }
  void SetLines(const QStringList& lines) { lines_ = lines; }
  void AddLine(const QString& line) { lines_.append(line); }
  void Clear() { lines_.clear(); }
  const ReportFont& Font() const { return font_; }

  void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const override;

 private:
  QStringList lines_;
  ReportFont font_;
};

// A picture stretched to fill its box: a bitmap or a recorded drawing (a
// QPicture keeps vector drawings sharp on paper and in PDF).
class ReportImage : public ReportControl {
 public:
  explicit ReportImage(const QRectF& boxMm) : ReportControl(boxMm) {}

  void SetImage(const QImage& image);
  void SetPicture(const QPicture& picture);
  bool IsEmpty() const { return !image_ && !picture_; }

  void AddTo(ReportPage& page, QPointF bandMm, TextMeasure& measure) const override;

 private:
  std::shared_ptr<const QImage> image_;
  std::shared_ptr<const QPicture> picture_;
};

// Adds the lines of `text` broken into `box` (see ReportLabel's word wrap).
void AddWrappedText(ReportPage& page, const QRectF& box, const QString& text,
                    const ReportFont& font, Qt::Alignment alignment, TextMeasure& measure);
