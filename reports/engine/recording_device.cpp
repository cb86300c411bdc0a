/*
 * Records what a report page draws, in millimetres, instead of turning it into pixels. RecordPages
 * paints each ReportPage through DrawReportPage onto its own RecordingDevice. That device's engine
 * maps each drawn text, line, rect, path, polygon and image through the current transform,
 * converts it from device pixels to mm and appends it to a RecordedPage. The page is copied out
 * once the painter has ended. Paths and polygons are kept only as their bounding rects, in the
 * Rects list.
 */
#include "recording_device.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>
#include <cmath>

#include "report_painter.h"
#include "report_units.h"

class RecordingEngine : public QPaintEngine {
 public:
  explicit RecordingEngine(RecordingDevice* device)
      : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Only the transform and the pen are tracked; all other state changes are ignored.
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyTransform) transform_ = state.transform();
    if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
  }

  void drawTextItem(const QPointF& point, const QTextItem& item) override {
    const QFont font = item.font();
    const QFontMetricsF metrics(font, device_);
    RecordedText text;
    text.Text = item.text();
    const QPointF origin = transform_.map(point);
    text.XMm = Mm(origin.x());
    text.BaselineMm = Mm(origin.y());
    // The top is the baseline less the ascent, as this device's font metrics measure it.
    text.TopMm = Mm(origin.y() - metrics.ascent());
    // Measured as the layout and PDF files measure, unhinted, not at this
    // device's pixel size.
    const ReportFont reportFont{font.family(), font.pointSizeF(), font.bold(), font.italic()};
    text.WidthMm = measure_.WidthMm(reportFont, text.Text);
    // The angle comes from the transform's first column and its sign is flipped, so a painter
    // rotated by 90 records -90.
    text.Rotation = static_cast<int>(
        std::lround(-std::atan2(transform_.m12(), transform_.m11()) * 180.0 / M_PI));
    text.Family = font.family();
    text.PointSize = font.pointSizeF();
    text.Bold = font.bold();
    page_.Texts.push_back(text);
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      const QLineF mapped = transform_.map(lines[i]);
      page_.Lines.push_back(RecordedLine{
          QLineF(Mm(mapped.x1()), Mm(mapped.y1()), Mm(mapped.x2()), Mm(mapped.y2())), PenMm()});
    }
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QRectF mapped = transform_.mapRect(rects[i]);
      page_.Rects.push_back(RecordedRect{MmRect(mapped), PenMm()});
    }
  }

  void drawPath(const QPainterPath& path) override {
    page_.Rects.push_back(RecordedRect{MmRect(transform_.map(path).boundingRect()), PenMm()});
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << points[i];
    page_.Rects.push_back(RecordedRect{MmRect(transform_.map(polygon).boundingRect()), PenMm()});
  }

  void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override {
    page_.ImagesMm.push_back(MmRect(transform_.mapRect(rect)));
  }

  void drawImage(const QRectF& rect, const QImage&, const QRectF&,
                 Qt::ImageConversionFlags) override {
    page_.ImagesMm.push_back(MmRect(transform_.mapRect(rect)));
  }

  RecordedPage page_;

 private:
  static double Mm(double pixels) { return pixels / RecordingDevice::kPixelsPerMm; }
  static QRectF MmRect(const QRectF& r) {
    return QRectF(Mm(r.left()), Mm(r.top()), Mm(r.width()), Mm(r.height()));
  }
  // The pen width is scaled by the square root of the transform's determinant, its uniform scale:
  // a scale of 2 doubles it. A zero-width pen records 0.
  double PenMm() const { return Mm(pen_.widthF() * std::sqrt(std::abs(transform_.determinant()))); }

  RecordingDevice* device_;
  TextMeasure measure_;
  QTransform transform_;
  QPen pen_;
};

RecordingDevice::RecordingDevice(QSizeF paperMm)
    : paperMm_(paperMm), engine_(std::make_unique<RecordingEngine>(this)) {}

RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const {
  return engine_.get();
}

const RecordedPage& RecordingDevice::Page() const {
  return engine_->page_;
}

void RecordingDevice::Clear() {
  engine_->page_ = RecordedPage{};
}

// Paper sizes are reported in device pixels at kPixelsPerMm. DPI is kPixelsPerMm times millimetres
// per inch, truncated to an int.
int RecordingDevice::metric(PaintDeviceMetric metric) const {
  const double dpi = kPixelsPerMm * report_units::kMillimetresPerInch;
  switch (metric) {
    case PdmWidth:
      return static_cast<int>(std::lround(paperMm_.width() * kPixelsPerMm));
    case PdmHeight:
      return static_cast<int>(std::lround(paperMm_.height() * kPixelsPerMm));
    case PdmWidthMM:
      return static_cast<int>(std::lround(paperMm_.width()));
    case PdmHeightMM:
      return static_cast<int>(std::lround(paperMm_.height()));
    case PdmNumColors:
      return INT_MAX;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return static_cast<int>(dpi);
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}

std::vector<RecordedPage> RecordPages(const std::vector<ReportPage>& pages) {
  std::vector<RecordedPage> recorded;
  for (const ReportPage& page : pages) {
    RecordingDevice device(page.PaperMm);
    {
      QPainter painter(&device);
      DrawReportPage(painter, page, RecordingDevice::kPixelsPerMm);
    }
    recorded.push_back(device.Page());
  }
  return recorded;
}
