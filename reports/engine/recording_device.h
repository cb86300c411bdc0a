#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

#include "report_page.h"

// A paint device that keeps what is painted on it instead of showing it, for
// tests: texts with their positions and fonts, lines and rectangles with
// their pen widths, pictures with their boxes. Positions are in millimetres
// from the device's top left corner (its resolution is 100 pixels a
// millimetre), after the painter's transformation.

struct RecordedText {
  QString Text;
  double XMm = 0;         // where the baseline starts
  double BaselineMm = 0;  // for turned text, XMm/BaselineMm is the start point
  double TopMm = 0;       // top of the text's line box (unturned text)
  double WidthMm = 0;     // the text's advance
  int Rotation = 0;       // degrees counter-clockwise
  QString Family;
  double PointSize = 0;
  bool Bold = false;
};

struct RecordedLine {
  QLineF LineMm;
  double PenWidthMm = 0;
};

struct RecordedRect {
  QRectF RectMm;
  double PenWidthMm = 0;
};

struct RecordedPage {
  std::vector<RecordedText> Texts;
  std::vector<RecordedLine> Lines;
  std::vector<RecordedRect> Rects;
  std::vector<QRectF> ImagesMm;
};

class RecordingEngine;

class RecordingDevice : public QPaintDevice {
 public:
  static constexpr double kPixelsPerMm = 100.0;

  explicit RecordingDevice(QSizeF paperMm = QSizeF(215.9, 279.4));
  ~RecordingDevice() override;

  QPaintEngine* paintEngine() const override;
  const RecordedPage& Page() const;
  void Clear();

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSizeF paperMm_;
  std::unique_ptr<RecordingEngine> engine_;
};

// Each laid-out page drawn on a recording device of its paper's size.
std::vector<RecordedPage> RecordPages(const std::vector<ReportPage>& pages);
