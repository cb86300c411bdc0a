/*
 * Keeps one chart's content and draws it on the widget. Every setter edits content_ and then calls
 * Changed, which repaints unless the draw mode is NoDraw. The current point and set are stored
 * unchecked. They are checked, counted from 1, only when Data or SetData use them. SetDrawMode
 * with WriteImage writes the content to imageFile_ through WriteChartImage and keeps the reason
 * for any failure in imageError_.
 */
#include "chart_view.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "chart_drawing.h"
#include "chart_image.h"

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
  // Qt does not clear the background before paintEvent, so all of rect() is left to DrawChart.
  setAttribute(Qt::WA_OpaquePaintEvent);
  content_.Font = font();
  ResetData();
}

void ChartView::SetType(ChartType type) {
  content_.Type = type;
  Changed();
}

void ChartView::SetStyle(ChartStyle style) {
  content_.Horizontal = style == ChartStyle::Horizontal;
  Changed();
}

void ChartView::SetPointCount(int count) {
  // Negative counts become 0. Every set and the label list are resized together: new points are
  // 0.0 with empty labels, and shrinking drops the last ones.
  count = std::max(0, count);
  for (auto& set : content_.Sets) set.resize(count, 0.0);
  content_.PointLabels.resize(count);
  Changed();
}

void ChartView::SetSetCount(int count) {
  // At least one set always remains, so 0 gives 1; each new set gets PointCount() zeros, keeping
  // all sets the same length.
  content_.Sets.resize(std::max(1, count), std::vector<double>(PointCount(), 0.0));
  Changed();
}

void ChartView::SetCurrentPoint(int point) {
  // Not checked here; Data and SetData ignore a point outside the counts.
  currentPoint_ = point;
}

void ChartView::SetCurrentSet(int set) {
  currentSet_ = set;
}

double ChartView::Data() const {
  // Example: with one set, a current set of 2 reads 0.
  if (currentSet_ < 1 || currentSet_ > SetCount()) return 0;
  const auto& set = content_.Sets[currentSet_ - 1];
  if (currentPoint_ < 1 || currentPoint_ > static_cast<int>(set.size())) return 0;
  return set[currentPoint_ - 1];
}

void ChartView::SetData(double value) {
  if (currentSet_ < 1 || currentSet_ > SetCount()) return;
  auto& set = content_.Sets[currentSet_ - 1];
  if (currentPoint_ < 1 || currentPoint_ > static_cast<int>(set.size())) return;
  set[currentPoint_ - 1] = value;
  Changed();
}

QString ChartView::PointLabel(int point) const {
  return point >= 1 && point <= PointCount() ? content_.PointLabels[point - 1] : QString();
}

void ChartView::SetPointLabel(int point, const QString& label) {
  if (point < 1 || point > PointCount()) return;
  content_.PointLabels[point - 1] = label;
  Changed();
}

void ChartView::SetTitle(const QString& title) {
  content_.Title = title;
  Changed();
}

void ChartView::SetBottomTitle(const QString& title) {
  content_.BottomTitle = title;
  Changed();
}

void ChartView::ResetData() {
  content_.Sets.assign(1, {});
  content_.PointLabels.clear();
  currentPoint_ = 1;
  currentSet_ = 1;
  Changed();
}

void ChartView::SetDrawMode(DrawMode mode) {
  drawMode_ = mode;
  if (mode == DrawMode::Draw) update();
  // The mode stays WriteImage afterwards; since that is not NoDraw, later changes still repaint.
  if (mode == DrawMode::WriteImage) WriteImageFile();
}

int ChartView::FontSize() const {
  // With All, entry 0 is read; SetFontSize with All has written the same size into every entry.
  const int use = fontUse_ == ChartFontUse::All ? 0 : static_cast<int>(fontUse_);
  return content_.FontPercent[use];
}

void ChartView::SetFontSize(int percent) {
  // Out-of-range sizes are pulled in: 5 becomes 10 and 2000 becomes 1000.
  percent = std::clamp(percent, 10, 1000);
  if (fontUse_ == ChartFontUse::All)
    std::fill(std::begin(content_.FontPercent), std::end(content_.FontPercent), percent);
  else
    content_.FontPercent[static_cast<int>(fontUse_)] = percent;
  Changed();
}

bool ChartView::WriteImageFile() {
  // A hidden or zero-sized widget is written at sizeHint, 640 by 400.
  const QSize shown = isVisible() && !size().isEmpty() ? size() : sizeHint();
  imageError_ = WriteChartImage(Content(), shown, logicalDpiY(), imageFile_);
  return imageError_.isEmpty();
}

void ChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawChart(painter, rect(), content_);
}

void ChartView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The new font is copied into the content, so chart text follows the widget's font.
    content_.Font = font();
    Changed();
  }
  QWidget::changeEvent(event);
}

void ChartView::Changed() {
  // While data are fed nothing is drawn; the chart is drawn whole afterwards.
  if (drawMode_ != DrawMode::NoDraw) update();
}
