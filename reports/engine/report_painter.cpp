#include "report_painter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "byte_stream.h"
#include "file_io.h"
#include "pdf_compression.h"
#include "report_layout.h"
#include "report_units.h"

namespace {

// PDF pages are drawn at this resolution, at which font sizes of whole and
// half points are whole pixels (Qt rounds font sizes to pixels).
constexpr int kPdfDotsPerInch = 7200;

// The point size that draws a font of one point at its size on `device` at
// `pixelsPerMm`, whatever resolution the device reports for point sizes.
double PointFactor(const QPaintDevice& device, double pixelsPerMm) {
  return pixelsPerMm * report_units::kMillimetresPerInch / device.logicalDpiY();
}

// Texts shaped once for a whole document and drawn as glyph runs. A report
// repeats the same few texts (entries, averages) thousands of times, and
// shaping each anew is most of the cost of a long PDF. The glyphs and their
// positions are exactly those drawText would shape and place. Where the
// device draws with the pixels texts are measured in, the layout's glyph
// runs are taken as they are.
class ShapedTexts {
 public:
  // `pointFactor` turns a report font's size into the point size that draws
  // it at its size on `device`.
  ShapedTexts(const QPaintDevice* device, double pointFactor)
      : device_(device), pointFactor_(pointFactor) {}

  // The glyph runs of `text` with the baseline at y 0; null where the text
  // must be drawn as text (control characters, which the two ways treat
  // differently).
  const QList<QGlyphRun>* Runs(const PageText& text) {
    if (!current_ || !(current_->Font == text.Font)) current_ = &Entry(text.Font);
    if (text.Glyphs && LayoutGlyphsFit(*current_, *text.Glyphs)) return text.Glyphs.get();
    auto found = current_->Runs.constFind(text.Text);
    if (found == current_->Runs.constEnd())
      found =
          current_->Runs.insert(text.Text, ShapeText(text.Text, current_->QtFont, device_).Runs);
    return found->get();
  }

 private:
  struct FontEntry {
    ReportFont Font;
    QFont QtFont;
    // Whether the device draws the font with the pixels of the layout's runs;
    // known from the first run.
    std::optional<bool> LayoutGlyphsFit;
    QHash<QString, std::shared_ptr<const QList<QGlyphRun>>> Runs;
  };

  FontEntry& Entry(const ReportFont& font) {
    for (FontEntry& entry : fonts_)
      if (entry.Font == font) return entry;
    // A deque keeps the entries in place as fonts are added.
    return fonts_.emplace_back(
        FontEntry{font, MakeQFont(font, font.PointSize * pointFactor_), std::nullopt, {}});
  }

  bool LayoutGlyphsFit(FontEntry& entry, const QList<QGlyphRun>& runs) const {
    if (!entry.LayoutGlyphsFit && !runs.isEmpty())
      entry.LayoutGlyphsFit =
          runs.front().rawFont().pixelSize() == QFontInfo(QFont(entry.QtFont, device_)).pixelSize();
    return entry.LayoutGlyphsFit.value_or(true);  // no glyphs: nothing to draw
  }

  const QPaintDevice* device_;
  double pointFactor_;
  std::deque<FontEntry> fonts_;
  FontEntry* current_ = nullptr;
};

class PageDrawer {
 public:
  PageDrawer(QPainter& painter, double pixelsPerMm, ShapedTexts* shaped = nullptr)
      : painter_(painter),
        shaped_(shaped),
        scale_(pixelsPerMm),
        pointFactor_(PointFactor(*painter.device(), pixelsPerMm)) {}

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

  // Shapes are drawn a pen width at a time, rectangles and lines each in one
  // call, which keeps printer and PDF output small and quick: a change of pen
  // is a new graphics state. All strokes are black and nothing is filled, so
  // the order in which they are drawn does not change the page.
  void DrawShapes(const std::vector<PageShape>& shapes) {
    struct PenRun {
      double PenWidthMm;
      QList<QRectF> Rects;
      QList<QLineF> Lines;
    };
    std::vector<PenRun> runs;
    for (const PageShape& shape : shapes) {
      auto run = std::find_if(runs.begin(), runs.end(),
                              [&](const PenRun& r) { return r.PenWidthMm == shape.PenWidthMm; });
      if (run == runs.end()) run = runs.insert(runs.end(), PenRun{shape.PenWidthMm, {}, {}});
      const QRectF box = Px(shape.BoxMm);
      switch (shape.Kind) {
        case ShapeKind::Rectangle:
          run->Rects.append(box);
          break;
        case ShapeKind::HorizontalLine:
          run->Lines.append(QLineF(box.left(), box.center().y(), box.right(), box.center().y()));
          break;
        case ShapeKind::VerticalLine:
          run->Lines.append(QLineF(box.center().x(), box.top(), box.center().x(), box.bottom()));
          break;
      }
    }
    for (const PenRun& run : runs) {
      QPen pen(Qt::black);
      pen.setWidthF(Px(run.PenWidthMm));
      pen.setCapStyle(Qt::SquareCap);
      pen.setJoinStyle(Qt::MiterJoin);
      painter_.setPen(pen);
      if (!run.Rects.isEmpty()) painter_.drawRects(run.Rects.constData(), int(run.Rects.size()));
      if (!run.Lines.isEmpty()) painter_.drawLines(run.Lines.constData(), int(run.Lines.size()));
    }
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
    const QList<QGlyphRun>* runs = shaped_->Runs(text);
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
    const QList<QGlyphRun>* runs = shaped_ ? shaped_->Runs(text) : nullptr;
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

// The PDF engine takes two buffers of 10 MB and a new compressor for every
// page and frees them again. With glibc's default thresholds each is mapped
// and faulted in afresh, which was a third of the time of a long report.
// From the first paged drawing on, freed blocks up to 32 MB come from and go
// back to the heap, which keeps up to 64 MB free for reuse. glibc then stops
// adapting its thresholds, so they stay raised for the rest of the run.
// Every so many pages the heap's free memory is given back: small blocks
// kept between pages (the PDF's cross-reference, texts kept for later pages)
// land in the room the big buffers were freed from, which then move on and
// touch fresh memory each time, so that a long report's peak memory would
// grow by up to their size. Touched again, the buffers cost a few page
// faults: once in 64 pages, nothing to measure.
constexpr int kPagesBetweenTrims = 64;

void GiveBackFreeMemory(int pagesDrawn) {
#ifdef __GLIBC__
  if (pagesDrawn % kPagesBetweenTrims == 0) malloc_trim(0);
#else
  (void)pagesDrawn;
#endif
}

void KeepFreedMemoryForReuse() {
#ifdef __GLIBC__
  static const bool raised = [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    return true;
  }();
  (void)raised;
#endif
}

}  // namespace

namespace {

// Gives the pages to draw one after another; null after the last.
using PageSource = std::function<const ReportPage*()>;

bool DrawPages(QPagedPaintDevice& device, const PageSource& next) {
  const ReportPage* page = next();
  if (!page) return true;
  device.setPageLayout(LayoutFor(*page));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double pixelsPerMm = device.logicalDpiX() / report_units::kMillimetresPerInch;
  ShapedTexts shaped(&device, PointFactor(device, pixelsPerMm));
  int drawn = 0;
  for (bool first = true; page; page = next(), first = false) {
    if (!first) {
      device.setPageLayout(LayoutFor(*page));
      if (!device.newPage()) return false;
    }
    PageDrawer(painter, pixelsPerMm, &shaped).Draw(*page);
    GiveBackFreeMemory(++drawn);
  }
  return painter.end();
}

PageSource PagesOf(const std::vector<ReportPage>& pages) {
  return [&pages, at = size_t(0)]() mutable { return at < pages.size() ? &pages[at++] : nullptr; };
}

// The PDF writer's output, handed to the file in pieces of a good size; the
// first failure is kept and every later write refused.
class SavingDevice : public QIODevice {
 public:
  explicit SavingDevice(FileSaver& saver) : saver_(saver) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  // Hands on what is left; false when any write failed.
  bool Finish() {
    Hand();
    return error_.isEmpty();
  }
  const QString& Error() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (!error_.isEmpty()) return -1;
    pending_.append(data, static_cast<size_t>(size));
    if (pending_.size() >= kPiece) Hand();
    return error_.isEmpty() ? size : -1;
  }

 private:
  static constexpr size_t kPiece = 256 * 1024;

  void Hand() {
    if (!error_.isEmpty()) return;
    try {
      saver_.Write(pending_);
    } catch (const FileWriteError& failure) {
      error_ = QString::fromLocal8Bit(failure.what());
    }
    pending_.clear();
  }

  FileSaver& saver_;
  std::string pending_;
  QString error_;
};

// Writes the pages `next` gives as a PDF file by the rule of every output:
// a file is replaced only once every byte is on disk, a device or pipe is
// written through, and any failure is reported. The file is begun only
// once there is a first page.
PdfWriteResult WritePdf(const PageSource& next, const QString& path, const QString& title,
                        QString* error) {
  KeepFreedMemoryForReuse();
  const ReportPage* first = next();
  if (!first) {
    if (error) *error = QCoreApplication::translate("ReportPainter", "There is nothing to print.");
    return PdfWriteResult::NothingToPrint;
  }
  const auto fail = [error](const QString& why) {
    if (error) *error = why;
    return PdfWriteResult::Failed;
  };
  try {
    FileSaver saver(QFile::encodeName(path).toStdString());
    SavingDevice device(saver);
    bool drawn = false;
    {
      const FastPdfCompression fast;
      QPdfWriter writer(&device);
      writer.setResolution(kPdfDotsPerInch);
      writer.setTitle(title);
      writer.setCreator(QStringLiteral("Quillmark"));
      drawn = DrawPages(writer, [&, given = false]() mutable -> const ReportPage* {
        if (given) return next();
        given = true;
        return first;
      });
    }
    if (!device.Finish()) return fail(device.Error());
    if (!drawn)
      return fail(QCoreApplication::translate("ReportPainter", "The PDF could not be drawn."));
    saver.Commit();
  } catch (const FileWriteError& failure) {
    return fail(QString::fromLocal8Bit(failure.what()));
  }
  return PdfWriteResult::Written;
}

}  // namespace

bool DrawReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages) {
  if (!pages.empty()) KeepFreedMemoryForReuse();
  return DrawPages(device, PagesOf(pages));
}

bool WriteReportPdf(const std::vector<ReportPage>& pages, const QString& path, const QString& title,
                    QString* error) {
  return WritePdf(PagesOf(pages), path, title, error) == PdfWriteResult::Written;
}

PdfWriteResult WriteReportPdf(Report& report, const QString& path, const QString& title,
                              QString* error) {
  ReportLayouter layouter(report);
  std::optional<ReportPage> current;
  return WritePdf(
      [&]() -> const ReportPage* {
        if (current) layouter.GiveBack(std::move(*current));
        current = layouter.TakeCompletedPage();
        return current ? &*current : nullptr;
      },
      path, title, error);
}
