#include "report_painter.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <optional>

#include "report_units.h"

namespace {

// PDF pages are drawn at this resolution, at which font sizes of whole and
// half points are whole pixels (Qt rounds font sizes to pixels).
constexpr int kPdfDotsPerInch = 7200;

// Texts shaped once for a whole document and drawn as glyph runs. A report
// repeats the same few texts (entries, averages) thousands of times, and
// shaping each anew is most of the cost of a long PDF. The glyphs and their
// positions are exactly those drawText would shape and place.
class ShapedTexts {
 public:
  // The glyph runs of `text` in the painter's font with the baseline at y 0;
  // null where the text must be drawn as text (control characters, which the
  // two ways treat differently).
  const QList<QGlyphRun>* Runs(QPainter& painter, const ReportFont& font, const QString& text) {
    if (!font_ || !(*font_ == font)) {
      font_ = font;
      runs_ = &byFont_[FontKey(font)];
    }
    auto found = runs_->constFind(text);
    if (found == runs_->constEnd()) found = runs_->insert(text, Shape(painter, text));
    return found->isEmpty() ? nullptr : &*found;
  }

 private:
  static QString FontKey(const ReportFont& font) {
    return QStringLiteral("%1/%2/%3%4")
        .arg(font.Family)
        .arg(font.PointSize)
        .arg(int(font.Bold))
        .arg(int(font.Italic));
  }

  static QList<QGlyphRun> Shape(QPainter& painter, const QString& text) {
    for (const QChar ch : text)
      if (ch.unicode() < 0x20 || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
        return {};
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return {};
    QList<QGlyphRun> runs = line.glyphRuns();
    // Positions relative to the baseline, so that a run is drawn at the
    // origin drawText would take. The ascent is a whole 64th of a pixel, so
    // the subtraction is exact.
    const qreal ascent = line.ascent();
    for (QGlyphRun& run : runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& position : positions) position.ry() -= ascent;
      run.setPositions(positions);
    }
    return runs;
  }

  QHash<QString, QHash<QString, QList<QGlyphRun>>> byFont_;
  std::optional<ReportFont> font_;
  QHash<QString, QList<QGlyphRun>>* runs_ = nullptr;
};

class PageDrawer {
 public:
  PageDrawer(QPainter& painter, double pixelsPerMm, ShapedTexts* shaped = nullptr)
      : painter_(painter),
        shaped_(shaped),
        scale_(pixelsPerMm),
        // A font of p points must come out p/72 inch high at our scale,
        // whatever resolution the device reports for point sizes.
        pointFactor_(pixelsPerMm * report_units::kMillimetresPerInch /
                     painter.device()->logicalDpiY()) {}

  void Draw(const ReportPage& page) {
    for (const PageImage& image : page.Images) DrawImage(image);
    painter_.setBrush(Qt::NoBrush);
    DrawShapes(page.Shapes);
    painter_.setPen(Qt::black);
    batches_.clear();
    for (const PageText& text : page.Texts)
      if (!AddToBatch(text)) DrawText(text);
    for (const GlyphBatch& batch : batches_) {
      QGlyphRun run;
      run.setRawFont(batch.Font);
      run.setGlyphIndexes(batch.Glyphs);
      run.setPositions(batch.Positions);
      painter_.drawGlyphRun(QPointF(0, 0), run);
    }
  }

 private:
  double Px(double mm) const { return mm * scale_; }
  QRectF Px(const QRectF& mm) const {
    return QRectF(Px(mm.left()), Px(mm.top()), Px(mm.width()), Px(mm.height()));
  }

  void DrawImage(const PageImage& image) {
    const QRectF target = Px(image.BoxMm);
    if (image.Image) {
      painter_.drawImage(target, *image.Image);
    } else if (image.Picture) {
      const QRectF source = image.Picture->boundingRect();
      if (source.isEmpty()) return;
      painter_.save();
      painter_.translate(target.topLeft());
      // Playing a picture scales it from its resolution to the device's.
      const QPaintDevice* device = painter_.device();
      painter_.scale(
          target.width() / source.width() * image.Picture->logicalDpiX() / device->logicalDpiX(),
          target.height() / source.height() * image.Picture->logicalDpiY() / device->logicalDpiY());
      painter_.translate(-source.topLeft());
      painter_.drawPicture(0, 0, *image.Picture);
      painter_.restore();
    }
  }

  // Shapes are drawn in runs of one pen width, rectangles and lines each in
  // one call, which keeps printer and PDF output small and quick.
  void DrawShapes(const std::vector<PageShape>& shapes) {
    QList<QRectF> rects;
    QList<QLineF> lines;
    double penWidth = -1;
    auto flush = [&] {
      if (!rects.isEmpty()) painter_.drawRects(rects.constData(), int(rects.size()));
      if (!lines.isEmpty()) painter_.drawLines(lines.constData(), int(lines.size()));
      rects.clear();
      lines.clear();
    };
    for (const PageShape& shape : shapes) {
      if (shape.PenWidthMm != penWidth) {
        flush();
        penWidth = shape.PenWidthMm;
        QPen pen(Qt::black);
        pen.setWidthF(Px(penWidth));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(pen);
      }
      const QRectF box = Px(shape.BoxMm);
      switch (shape.Kind) {
        case ShapeKind::Rectangle:
          rects.append(box);
          break;
        case ShapeKind::HorizontalLine:
          lines.append(QLineF(box.left(), box.center().y(), box.right(), box.center().y()));
          break;
        case ShapeKind::VerticalLine:
          lines.append(QLineF(box.center().x(), box.top(), box.center().x(), box.bottom()));
          break;
      }
    }
    flush();
  }

  void SetFont(const ReportFont& font) {
    if (font_ && *font_ == font) return;
    font_ = font;
    painter_.setFont(MakeQFont(font, font.PointSize * pointFactor_));
  }

  // The glyphs of every upright text in one font go out together, each at the
  // place drawText would give it: one text object a font on the page instead
  // of one a text, which is most of what a PDF page of a long table holds.
  bool AddToBatch(const PageText& text) {
    if (!shaped_ || text.Rotation != 0) return false;
    SetFont(text.Font);
    const QList<QGlyphRun>* runs = shaped_->Runs(painter_, text.Font, text.Text);
    if (!runs) return false;
    for (const QGlyphRun& run : *runs)
      if (run.flags() != QGlyphRun::GlyphRunFlags()) return false;
    const QPointF origin(Px(text.OriginXMm), Px(text.BaselineYMm));
    for (const QGlyphRun& run : *runs) {
      const QRawFont font = run.rawFont();
      auto batch = std::find_if(batches_.begin(), batches_.end(),
                                [&](const GlyphBatch& b) { return b.Font == font; });
      if (batch == batches_.end())
        batch = batches_.insert(batches_.end(), GlyphBatch{font, {}, {}});
      batch->Glyphs.append(run.glyphIndexes());
      for (const QPointF& position : run.positions()) batch->Positions.append(origin + position);
    }
    return true;
  }

  void DrawText(const PageText& text) {
    SetFont(text.Font);
    const QPointF origin(Px(text.OriginXMm), Px(text.BaselineYMm));
    if (text.Rotation == 0) {
      DrawLine(origin, text);
      return;
    }
    painter_.save();
    painter_.translate(origin);
    painter_.rotate(-text.Rotation);
    DrawLine(QPointF(0, 0), text);
    painter_.restore();
  }

  void DrawLine(QPointF origin, const PageText& text) {
    const QList<QGlyphRun>* runs =
        shaped_ ? shaped_->Runs(painter_, text.Font, text.Text) : nullptr;
    if (!runs) {
      painter_.drawText(origin, text.Text);
      return;
    }
    for (const QGlyphRun& run : *runs) painter_.drawGlyphRun(origin, run);
  }

  struct GlyphBatch {
    QRawFont Font;
    QList<quint32> Glyphs;
    QList<QPointF> Positions;
  };

  QPainter& painter_;
  ShapedTexts* shaped_;
  std::vector<GlyphBatch> batches_;
  double scale_;
  double pointFactor_;
  std::optional<ReportFont> font_;
};

}  // namespace

void DrawReportPage(QPainter& painter, const ReportPage& page, double pixelsPerMm) {
  if (pixelsPerMm <= 0)
    pixelsPerMm = painter.device()->logicalDpiX() / report_units::kMillimetresPerInch;
  PageDrawer(painter, pixelsPerMm).Draw(page);
}

namespace {

QPageLayout LayoutFor(const ReportPage& page) {
  const QSizeF paper = page.PaperMm;
  const bool landscape = paper.width() > paper.height();
  const QPageSize size(landscape ? paper.transposed() : paper, QPageSize::Millimeter, QString(),
                       QPageSize::FuzzyOrientationMatch);
  return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

bool DrawReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages) {
  if (pages.empty()) return true;
  device.setPageLayout(LayoutFor(pages.front()));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  ShapedTexts shaped;
  const double pixelsPerMm = device.logicalDpiX() / report_units::kMillimetresPerInch;
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      device.setPageLayout(LayoutFor(pages[i]));
      if (!device.newPage()) return false;
    }
    PageDrawer(painter, pixelsPerMm, &shaped).Draw(pages[i]);
  }
  return painter.end();
}

bool WriteReportPdf(const std::vector<ReportPage>& pages, const QString& path, const QString& title,
                    QString* error) {
  // Written beside the target and renamed over it only when complete.
  QSaveFile file(path);
  if (pages.empty() || !file.open(QIODevice::WriteOnly)) {
    if (error)
      *error = pages.empty()
                   ? QCoreApplication::translate("ReportPainter", "There is nothing to print.")
                   : file.errorString();
    return false;
  }
  bool drawn = false;
  {
    QPdfWriter writer(&file);
    writer.setResolution(kPdfDotsPerInch);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Quillmark"));
    drawn = DrawReportPages(writer, pages);
  }
  if (!drawn) {
    file.cancelWriting();
    if (error) *error = QCoreApplication::translate("ReportPainter", "The PDF could not be drawn.");
    return false;
  }
  if (!file.commit()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}
