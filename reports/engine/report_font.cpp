#include "report_font.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <utility>

#include "report_units.h"

namespace {

// Texts are measured at a hundred times their size on a 72 dots-an-inch
// image, so one pixel is a hundredth of a point and rounding stays far below
// 0.01 mm.
constexpr double kMeasureScale = kShapedPixelsPerPoint;

const QImage& MeasureDevice() {
  static const QImage image = [] {
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(2835);  // reads back as 72 dots an inch
    device.setDotsPerMeterY(2835);
    return device;
  }();
  return image;
}

// How many shaped texts a font keeps, twice over (see TextMeasure::Shaped).
constexpr qsizetype kMaxShapedTexts = TextMeasure::kKeptTexts;

double PixelsToMm(double pixels) {
  return report_units::PointsToMm(pixels / kMeasureScale);
}

}  // namespace

QString DrawingFamily(const QString& family) {
  if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  return family;
}

void EnsureReportFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) return;
  for (const char* folder :
       {"/usr/share/fonts/truetype/liberation2", "/usr/share/fonts/truetype/liberation"}) {
    const QDir dir(QString::fromLatin1(folder));
    for (const QString& file : dir.entryList({QStringLiteral("LiberationSans-*.ttf")}))
      QFontDatabase::addApplicationFont(dir.filePath(file));
  }
}

QFont MakeQFont(const ReportFont& font, double pointSize) {
  QFont qfont(DrawingFamily(font.Family));
  qfont.setPointSizeF(pointSize);
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  qfont.setKerning(false);
  return qfont;
}

TextMeasure::FontEntry& TextMeasure::Entry(const ReportFont& font) {
  // A report asks for the same font many times in a row.
  if (last_ < fonts_.size() && fonts_[last_].first == font) return fonts_[last_].second;
  for (last_ = 0; last_ < fonts_.size(); ++last_)
    if (fonts_[last_].first == font) return fonts_[last_].second;
  FontEntry entry;
  entry.Font = MakeQFont(font, font.PointSize * kMeasureScale);
  const QFontMetricsF metrics(entry.Font, &MeasureDevice());
  entry.Ascent = PixelsToMm(metrics.ascent());
  entry.Height = PixelsToMm(metrics.ascent() + metrics.descent());
  fonts_.emplace_back(font, entry);
  return fonts_.back().second;
}

ShapedText ShapeText(const QString& text, const QFont& font, const QPaintDevice* device) {
  for (const QChar ch : text)
    if (ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
      return {QFontMetricsF(font, device).horizontalAdvance(text), nullptr};
  QTextLayout layout(text, font, device);
  // Kept after the layout, so that the glyph runs are not shaped again.
  layout.setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return {0, std::make_shared<const QList<QGlyphRun>>()};
  QList<QGlyphRun> runs = line.glyphRuns();
  // Positions relative to the baseline, so that a run is drawn at the origin
  // drawText would take. The ascent is a whole 64th of a pixel, so the
  // subtraction is exact.
  const qreal ascent = line.ascent();
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) position.ry() -= ascent;
    run.setPositions(positions);
  }
  // The line's advance is the font metrics' width of the text, trailing
  // blanks included.
  return {line.horizontalAdvance(), std::make_shared<const QList<QGlyphRun>>(std::move(runs))};
}

const ShapedText& TextMeasure::Shaped(const ReportFont& font, const QString& text) {
  FontEntry& entry = Entry(font);
  auto found = entry.Texts.constFind(text);
  if (found != entry.Texts.constEnd()) return *found;
  // A long report's names are new texts on every line: when the texts of a
  // font fill up they become the older ones, and those not asked for again
  // before the next fill are let go, so memory stays bounded while the texts
  // in use (entries, averages, a column group's names) stay shaped.
  const auto older = entry.Older.constFind(text);
  if (older == entry.Older.constEnd() && !keepNew_) {
    if (entry.LastText == text && !entry.LastText.isNull()) return entry.Last;
    // Kept only when asked for again lately, as its hash tells.
    const size_t key = qHash(text);
    if (!entry.Seen.contains(key) && !entry.SeenOlder.contains(key)) {
      if (entry.Seen.size() >= kMaxShapedTexts) entry.SeenOlder = std::exchange(entry.Seen, {});
      entry.Seen.insert(key);
      entry.Last = ShapeText(text, entry.Font, &MeasureDevice());
      entry.LastText = text;
      return entry.Last;
    }
  }
  const ShapedText shaped =
      older != entry.Older.constEnd() ? *older : ShapeText(text, entry.Font, &MeasureDevice());
  if (entry.Texts.size() >= kMaxShapedTexts) entry.Older = std::exchange(entry.Texts, {});
  return *entry.Texts.insert(text, shaped);
}

double TextMeasure::WidthMm(const ReportFont& font, const QString& text) {
  return PixelsToMm(Shaped(font, text).Advance);
}

std::shared_ptr<const QList<QGlyphRun>> TextMeasure::Runs(const ReportFont& font,
                                                          const QString& text) {
  return Shaped(font, text).Runs;
}

double TextMeasure::AscentMm(const ReportFont& font) {
  return Entry(font).Ascent;
}

double TextMeasure::LineHeightMm(const ReportFont& font) {
  return Entry(font).Height;
}

QString TextMeasure::Elided(const ReportFont& font, const QString& text, double widthMm) {
  if (WidthMm(font, text) <= widthMm) return text;
  const QString ellipsis(QChar(0x2026));
  if (WidthMm(font, ellipsis) > widthMm) return QString();
  // The longest head that fits with the ellipsis, found by halving.
  qsizetype low = 0;
  qsizetype high = text.size();
  while (low < high) {
    const qsizetype middle = (low + high + 1) / 2;
    if (WidthMm(font, text.left(middle) + ellipsis) <= widthMm)
      low = middle;
    else
      high = middle - 1;
  }
  QString head = text.left(low);
  if (!head.isEmpty() && head.back().isHighSurrogate()) head.chop(1);
  while (!head.isEmpty() && head.back().isSpace()) head.chop(1);
  return head + ellipsis;
}

QStringList TextMeasure::WrappedLines(const ReportFont& font, const QString& text, double widthMm) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QString line;
    bool firstPiece = true;
    qsizetype at = 0;
    while (at < paragraph.size()) {
      // The next piece: a run of blanks and the word after it.
      qsizetype end = at;
      while (end < paragraph.size() && paragraph[end].isSpace()) ++end;
      const qsizetype wordStart = end;
      while (end < paragraph.size() && !paragraph[end].isSpace()) ++end;
      if (wordStart == end) break;  // blanks at the end of the paragraph
      const QString piece = paragraph.mid(at, end - at);
      const QString word = paragraph.mid(wordStart, end - wordStart);
      at = end;
      if (firstPiece) {
        line = WidthMm(font, piece) <= widthMm ? piece : word;
        firstPiece = false;
      } else if (WidthMm(font, line + piece) <= widthMm) {
        line += piece;
        continue;
      } else {
        lines.append(line);
        line = word;
      }
      if (WidthMm(font, line) > widthMm) line = Elided(font, line, widthMm);
    }
    lines.append(line);
  }
  return lines;
}
