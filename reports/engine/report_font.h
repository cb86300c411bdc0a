#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPaintDevice;

// A font as a report design names it. "Arial" is drawn with Liberation Sans,
// which has the same metrics and is embedded in every PDF the engine writes.
struct ReportFont {
  QString Family = QStringLiteral("Arial");
  double PointSize = 10.0;
  bool Bold = false;
  bool Italic = false;

  bool operator==(const ReportFont&) const = default;
};

// The family that draws `family` ("Arial" becomes "Liberation Sans").
QString DrawingFamily(const QString& family);

// Makes sure the families that stand in for the report fonts are known to
// Qt, loading the Liberation files from the system's font folder if the font
// database has not found them. Needs a QGuiApplication.
void EnsureReportFonts();

// A QFont for `font` at `pointSize` points (the size a device needs so that the
// text comes out at the font's size in millimetres). Never hinted, so widths
// scale exactly with the size on every device.
QFont MakeQFont(const ReportFont& font, double pointSize);

// Texts are measured in a font this many pixels a point high: a PDF page at
// 7200 dots an inch draws with the same pixels.
inline constexpr double kShapedPixelsPerPoint = 100.0;

// A line of text shaped once: its advance in pixels, and its glyph runs with
// positions from the start of the baseline. Texts with control characters,
// which drawing treats apart, have no runs.
struct ShapedText {
  double Advance = 0;
  std::shared_ptr<const QList<QGlyphRun>> Runs;
};

// `text` shaped on one line in `font` (for `device`), as drawText shapes it.
ShapedText ShapeText(const QString& text, const QFont& font, const QPaintDevice* device);

// Measures texts in millimetres, the same on every device, and shapes them to
// boxes: cut with an ellipsis, broken into lines at blanks. Each text is
// shaped once, since a report repeats the same few texts many times; its
// glyph runs (at kShapedPixelsPerPoint) go with the page for drawing. The
// texts kept are bounded: those long unused are shaped again when asked for.
class TextMeasure {
 public:
  // At least this many texts of a font asked for last stay kept.
  static constexpr int kKeptTexts = 2048;

  // While new texts are rare (SetNewTextsKept(false), or a NewTextsRare for a
  // while), a text is kept only when it is asked for again after other
  // texts, lately: a name or page number printed once takes no memory for
  // the rest of the run, and a long report's memory stays flat. A text asked
  // for twice in a row is shaped once all the same.
  void SetNewTextsKept(bool kept) { keepNew_ = kept; }
  bool NewTextsKept() const { return keepNew_; }
  class NewTextsRare {
   public:
    NewTextsRare(TextMeasure& measure, bool rare) : measure_(measure), was_(measure.keepNew_) {
      if (rare) measure.keepNew_ = false;
    }
    ~NewTextsRare() { measure_.keepNew_ = was_; }
    NewTextsRare(const NewTextsRare&) = delete;
    NewTextsRare& operator=(const NewTextsRare&) = delete;

   private:
    TextMeasure& measure_;
    bool was_;
  };

  double WidthMm(const ReportFont& font, const QString& text);
  // The glyph runs `text` was measured with; null for a text with control
  // characters.
  std::shared_ptr<const QList<QGlyphRun>> Runs(const ReportFont& font, const QString& text);
  double AscentMm(const ReportFont& font);
  double LineHeightMm(const ReportFont& font);  // ascent + descent

  // `text` unchanged when it fits `widthMm`, otherwise as much of it as fits
  // followed by an ellipsis (an ellipsis alone, or nothing, when even that
  // does not fit).
  QString Elided(const ReportFont& font, const QString& text, double widthMm);

  // `text` broken into lines no wider than `widthMm`: at line breaks, and at
  // runs of blanks, which vanish where a line ends. A single word wider than
  // the box is cut with an ellipsis.
  QStringList WrappedLines(const ReportFont& font, const QString& text, double widthMm);

 private:
  struct FontEntry {
    QFont Font;
    double Ascent = 0;
    double Height = 0;
    QHash<QString, ShapedText> Texts;
    QHash<QString, ShapedText> Older;  // see Shaped
    // While new texts are rare: the hashes of texts shaped and not kept
    // lately (two generations, as the texts), and the last of them.
    QSet<size_t> Seen;
    QSet<size_t> SeenOlder;
    QString LastText;
    ShapedText Last;
  };
  FontEntry& Entry(const ReportFont& font);
  const ShapedText& Shaped(const ReportFont& font, const QString& text);

  std::vector<std::pair<ReportFont, FontEntry>> fonts_;
  size_t last_ = 0;  // the entry asked for last
  bool keepNew_ = true;
};
