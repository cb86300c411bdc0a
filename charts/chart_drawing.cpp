#include "chart_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace {

const QColor kPalette[] = {QColor(0x3b, 0x6e, 0xa8), QColor(0xe0, 0x8a, 0x2c),
                           QColor(0x4a, 0x9a, 0x5b), QColor(0xc4, 0x4e, 0x52),
                           QColor(0x81, 0x72, 0xb2), QColor(0x93, 0x78, 0x60),
                           QColor(0xd9, 0x7a, 0xb8), QColor(0x6e, 0x6e, 0x6e),
                           QColor(0xb5, 0xb0, 0x3a), QColor(0x3a, 0xaa, 0xb8)};
const QColor kGridColor(0xd8, 0xd8, 0xd8);
const QColor kAxisColor(0x50, 0x50, 0x50);
const QColor kWallColor(0xf2, 0xf2, 0xf2);

QColor PaletteColor(std::size_t i) {
  return kPalette[i % std::size(kPalette)];
}

QFont ScaledFont(const ChartContent& content, ChartFontUse use, double factor, bool bold) {
  QFont font = content.Font;
  // A chart's texts are read from further away than the window's: a third larger.
  const double base = (font.pointSizeF() > 0 ? font.pointSizeF() : 9.0) * 4 / 3;
  const int percent = content.FontPercent[static_cast<int>(use)];
  font.setPointSizeF(std::max(1.0, base * percent / 100.0 * factor));
  font.setBold(bold);
  return font;
}

// The value axis: from a round number at or below the lowest value (and 0)
// to one at or above the highest, in round steps. The ticks are counted as
// multiples of the step rather than stepped to, and the step is found from a
// fifth of each end, so any finite values (near the limits of a double too)
// give a handful of ticks: no step is too small to move a huge value, and no
// end lies beyond the largest double.
struct ValueScale {
  double Low = 0;
  double High = 1;
  double Step = 1;
  double FirstMultiple = 0;  // the lowest tick is FirstMultiple * Step
  int TickCount = 2;

  // The ticks from Low upwards; a multiple beyond the largest double is left out.
  std::vector<double> Ticks() const {
    std::vector<double> ticks;
    for (int i = 0; i < TickCount; ++i)
      if (const double v = (FirstMultiple + i) * Step; std::isfinite(v)) ticks.push_back(v);
    return ticks;
  }
};

ValueScale MakeScale(const ChartContent& content) {
  double low = 0, high = 0;
  bool whole = true;  // counts: the steps stay whole numbers
  for (const auto& set : content.Sets)
    for (double v : set)
      if (std::isfinite(v)) {
        low = std::min(low, v);
        high = std::max(high, v);
        whole = whole && v == std::floor(v);
      }
  if (low == high) return {};  // nothing but zeros: 0 to 1
  constexpr double kLargest = std::numeric_limits<double>::max();
  // A fifth of each end cannot overflow; the smallest normal double keeps a
  // range of tiny subnormal values from a step of 0.
  const double raw = std::max(high / 5 - low / 5, std::numeric_limits<double>::min());
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double r = raw / magnitude;
  double step = (r <= 1 ? 1 : r <= 2 ? 2 : r <= 2.5 ? 2.5 : r <= 5 ? 5 : 10) * magnitude;
  if (whole) step = std::max(1.0, std::round(step));
  // The step is at least a fifth of the range, so these are a few multiples.
  const double first = std::floor(low / step);
  const double last = std::ceil(high / step);
  ValueScale scale;
  scale.Step = step;
  scale.FirstMultiple = first;
  scale.Low = std::max(first * step, -kLargest);
  scale.High = std::min(last * step, kLargest);
  scale.TickCount = static_cast<int>(std::clamp(last - first + 1, 2.0, 16.0));
  return scale;
}

QString TickText(double value, double step) {
  if (std::abs(value) < step * 1e-9) value = 0;
  return QString::number(value, 'g', 6);
}

// Places values and points inside the plot area, upright or lying.
struct Geometry {
  QRectF Plot;
  ValueScale Scale;
  bool Horizontal = false;
  int Points = 0;

  double Band() const { return (Horizontal ? Plot.height() : Plot.width()) / std::max(1, Points); }
  double CategoryStart(int i) const { return (Horizontal ? Plot.top() : Plot.left()) + Band() * i; }
  double CategoryCentre(int i) const { return CategoryStart(i) + Band() / 2; }
  double ValuePos(double v) const {
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, Scale.Low, Scale.High);
    // In halves, so a scale from near the lowest double to near the highest
    // does not overflow.
    const double t = (v / 2 - Scale.Low / 2) / (Scale.High / 2 - Scale.Low / 2);
    return Horizontal ? Plot.left() + t * Plot.width() : Plot.bottom() - t * Plot.height();
  }
  double BaseValue() const { return std::clamp(0.0, Scale.Low, Scale.High); }
  // A point from a position along the categories and a value position.
  QPointF At(double category, double valuePos) const {
    return Horizontal ? QPointF(valuePos, category) : QPointF(category, valuePos);
  }
  // The rectangle between two value positions over a stretch of categories.
  QRectF Span(double categoryFrom, double categoryTo, double valueFrom, double valueTo) const {
    return QRectF(At(categoryFrom, valueFrom), At(categoryTo, valueTo)).normalized();
  }
};

double TitleBlock(QPainter& painter, QRectF& area, const QString& text, const QFont& font,
                  bool atTop) {
  if (text.isEmpty()) return 0;
  const QFontMetricsF metrics(font, painter.device());
  const double height = metrics.height() * 1.4;
  QRectF strip(area.left(), atTop ? area.top() : area.bottom() - height, area.width(), height);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine,
                   metrics.elidedText(text, Qt::ElideRight, strip.width()));
  if (atTop)
    area.setTop(strip.bottom());
  else
    area.setBottom(strip.top());
  return height;
}

// How many points apart the labels must stand so that they do not overlap.
int LabelStride(const Geometry& geometry, double labelExtent) {
  const double band = geometry.Band();
  if (band <= 0) return 1;
  return std::max(1, static_cast<int>(std::ceil(labelExtent / band)));
}

void DrawWallsAndGrid(QPainter& painter, const Geometry& g, double depth) {
  const QPointF back(depth, -depth);
  if (depth > 0) {
    painter.setPen(QPen(kGridColor, 1));
    painter.setBrush(kWallColor);
    painter.drawRect(g.Plot.translated(back));
    // The floor (or the wall behind lying bars) joins the front plane to the back.
    const QPointF a = g.Horizontal ? g.Plot.topLeft() : g.Plot.bottomLeft();
    const QPointF b = g.Horizontal ? g.Plot.bottomLeft() : g.Plot.bottomRight();
    painter.drawPolygon(QPolygonF({a, a + back, b + back, b}));
  }
  painter.setPen(QPen(kGridColor, 1));
  for (const double v : g.Scale.Ticks()) {
    const double p = g.ValuePos(v);
    const QPointF from = g.Horizontal ? QPointF(p, g.Plot.bottom()) : QPointF(g.Plot.left(), p);
    const QPointF to = g.Horizontal ? QPointF(p, g.Plot.top()) : QPointF(g.Plot.right(), p);
    if (depth > 0)
      painter.drawPolyline(QPolygonF({from, from + back, to + back}));
    else
      painter.drawLine(from, to);
  }
}

void DrawAxes(QPainter& painter, const Geometry& g, const QFont& font) {
  painter.setPen(QPen(kAxisColor, 1));
  painter.drawLine(g.Horizontal ? QLineF(g.Plot.bottomLeft(), g.Plot.topLeft())
                                : QLineF(g.Plot.bottomLeft(), g.Plot.bottomRight()));
  const double base = g.ValuePos(g.BaseValue());
  painter.drawLine(g.Horizontal ? QLineF(base, g.Plot.top(), base, g.Plot.bottom())
                                : QLineF(g.Plot.left(), base, g.Plot.right(), base));
  painter.drawLine(g.Horizontal ? QLineF(g.Plot.bottomLeft(), g.Plot.bottomRight())
                                : QLineF(g.Plot.bottomLeft(), g.Plot.topLeft()));
  painter.setFont(font);
  const QFontMetricsF metrics(font, painter.device());
  for (const double v : g.Scale.Ticks()) {
    const QString text = TickText(v, g.Scale.Step);
    const double p = g.ValuePos(v);
    if (g.Horizontal) {
      const double w = metrics.horizontalAdvance(text);
      painter.drawText(QRectF(p - w / 2 - 2, g.Plot.bottom() + 3, w + 4, metrics.height()),
                       Qt::AlignCenter, text);
    } else {
      painter.drawText(
          QRectF(g.Plot.left() - 200 - 5, p - metrics.height() / 2, 200, metrics.height()),
          Qt::AlignRight | Qt::AlignVCenter, text);
    }
  }
}

void DrawPointLabels(QPainter& painter, const Geometry& g, const ChartContent& content,
                     const QFont& font, double labelRoom) {
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font, painter.device());
  double extent = metrics.height();
  if (!g.Horizontal) {
    extent = 0;
    for (const QString& label : content.PointLabels)
      extent = std::max(extent, metrics.horizontalAdvance(label));
    extent += metrics.averageCharWidth();
  }
  const int stride = LabelStride(g, extent);
  for (int i = 0; i < g.Points; i += stride) {
    const QString& label = content.PointLabels[i];
    const double c = g.CategoryCentre(i);
    if (g.Horizontal)
      painter.drawText(QRectF(g.Plot.left() - labelRoom - 4, c - metrics.height() / 2, labelRoom,
                              metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter,
                       metrics.elidedText(label, Qt::ElideRight, labelRoom));
    else
      painter.drawText(QRectF(c - extent / 2, g.Plot.bottom() + 3, extent, metrics.height()),
                       Qt::AlignCenter, label);
  }
}

void DrawBars(QPainter& painter, const Geometry& g, const ChartContent& content, double depth) {
  const int sets = static_cast<int>(content.Sets.size());
  const double band = g.Band();
  const double width = band * (band >= 4 ? 0.7 : 1.0) / sets;
  const bool outline = width >= 4;
  // Narrow bars in many colours blur into grey: they share one colour.
  const bool colourEachPoint = sets == 1 && width >= 3;
  const QPointF back(depth, -depth);
  const double base = g.ValuePos(g.BaseValue());
  // Lying 3D bars are drawn from the bottom up, so each bar's front hides the
  // top of the bar below it.
  for (int k = 0; k < g.Points; ++k) {
    const int i = g.Horizontal && depth > 0 ? g.Points - 1 - k : k;
    for (int s = 0; s < sets; ++s) {
      const double from = g.CategoryStart(i) + (band - width * sets) / 2 + width * s;
      const QRectF bar = g.Span(from, from + width, base, g.ValuePos(content.Sets[s][i]));
      const QColor colour = colourEachPoint ? PaletteColor(i) : PaletteColor(s);
      painter.setPen(outline ? QPen(colour.darker(140), 1) : QPen(Qt::NoPen));
      // Faces of bars narrower than a few pixels would not be seen.
      if (depth > 0 && outline) {
        painter.setBrush(colour.lighter(130));
        painter.drawPolygon(QPolygonF(
            {bar.topLeft(), bar.topLeft() + back, bar.topRight() + back, bar.topRight()}));
        painter.setBrush(colour.darker(130));
        painter.drawPolygon(QPolygonF(
            {bar.topRight(), bar.topRight() + back, bar.bottomRight() + back, bar.bottomRight()}));
      }
      painter.setBrush(colour);
      // Upright rectangles need no antialiasing: they are snapped to whole pixels.
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.drawRect(bar.toRect());
      painter.setRenderHint(QPainter::Antialiasing, true);
    }
  }
}

void DrawLinesOrAreas(QPainter& painter, const Geometry& g, const ChartContent& content,
                      bool area) {
  const double base = g.ValuePos(g.BaseValue());
  const bool markers = g.Band() >= 8;
  for (std::size_t s = 0; s < content.Sets.size(); ++s) {
    QPolygonF line;
    line.reserve(g.Points + 2);
    for (int i = 0; i < g.Points; ++i)
      line.append(g.At(g.CategoryCentre(i), g.ValuePos(content.Sets[s][i])));
    const QColor colour = PaletteColor(s);
    if (area) {
      QPolygonF shape = line;
      shape.prepend(g.At(g.CategoryCentre(0), base));
      shape.append(g.At(g.CategoryCentre(g.Points - 1), base));
      QColor fill = colour;
      fill.setAlpha(150);
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawPolygon(shape);
    }
    // Round joins cost arcs at every point: only where the points stand apart.
    painter.setPen(QPen(colour.darker(area ? 130 : 100), 2, Qt::SolidLine,
                        markers ? Qt::RoundCap : Qt::FlatCap,
                        markers ? Qt::RoundJoin : Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    if (markers || g.Points == 1) {
      painter.setBrush(colour);
      painter.setPen(QPen(Qt::white, 1));
      for (const QPointF& p : line) painter.drawEllipse(p, 3.5, 3.5);
    }
  }
}

}  // namespace

void DrawChart(QPainter& painter, const QRectF& area, const ChartContent& content) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.fillRect(area, Qt::white);

  const QFont labelFont = ScaledFont(content, ChartFontUse::Labels, 1, false);
  const QFontMetricsF labelMetrics(labelFont, painter.device());
  const double gap = labelMetrics.height() * 0.6;
  QRectF rest = area.adjusted(gap, gap / 2, -gap, -gap / 2);
  TitleBlock(painter, rest, content.Title, ScaledFont(content, ChartFontUse::Title, 1.4, true),
             true);
  TitleBlock(painter, rest, content.BottomTitle,
             ScaledFont(content, ChartFontUse::OtherTitles, 1.1, false), false);

  int points = content.PointCount();
  for (const auto& set : content.Sets) points = std::min(points, static_cast<int>(set.size()));
  const bool drawable = points > 0 && !content.Sets.empty() && content.Type != ChartType::None;
  if (!drawable || rest.width() < 20 || rest.height() < 20) {
    painter.restore();
    return;
  }

  Geometry g;
  g.Scale = MakeScale(content);
  g.Points = points;
  g.Horizontal = content.Horizontal && IsBarType(content.Type);
  // Room for the tick texts on the value axis and the point labels beside it.
  double tickWidth = 0;
  for (const double v : g.Scale.Ticks())
    tickWidth = std::max(tickWidth, labelMetrics.horizontalAdvance(TickText(v, g.Scale.Step)));
  double labelRoom = 0;
  if (g.Horizontal) {
    for (const QString& label : content.PointLabels)
      labelRoom = std::max(labelRoom, labelMetrics.horizontalAdvance(label));
    labelRoom = std::min(labelRoom, rest.width() * 0.3);
    g.Plot = rest.adjusted(labelRoom + 8, gap, -tickWidth / 2 - 2, -labelMetrics.height() - 6);
  } else {
    g.Plot = rest.adjusted(tickWidth + 8, gap, -gap, -labelMetrics.height() - 6);
  }
  double depth = 0;
  if (content.Type == ChartType::Bar3D) {
    depth = std::clamp(g.Band() * 0.45, 2.0, 16.0);
    g.Plot.adjust(0, depth, -depth, 0);
    depth = std::min(depth, std::max(2.0, g.Band() * 0.45));
  }
  if (g.Plot.width() < 4 || g.Plot.height() < 4) {
    painter.restore();
    return;
  }

  DrawWallsAndGrid(painter, g, depth);
  switch (content.Type) {
    case ChartType::Bar2D:
    case ChartType::Bar3D:
      DrawBars(painter, g, content, depth);
      break;
    case ChartType::Area:
      DrawLinesOrAreas(painter, g, content, true);
      break;
    default:
      // Every other type of the table is drawn as lines.
      DrawLinesOrAreas(painter, g, content, false);
      break;
  }
  DrawAxes(painter, g, labelFont);
  DrawPointLabels(painter, g, content, labelFont, labelRoom);
  painter.restore();
}
