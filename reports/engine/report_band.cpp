/*
 * Builds and prints a band tree: AddChild stacks owned child bands, TotalHeight sums the room a
 * band and its enabled descendants take, and AddTo emits the band's frame lines, its enabled
 * controls, then each child directly below the one before.
 */
#include "report_band.h"

#include "report_units.h"

Band* Band::AddChild(double heightMm) {
  children_.push_back(std::make_unique<Band>(heightMm));
  return children_.back().get();
}

double Band::TotalHeight() const {
  // An off band counts 0 even with children, matching AddTo, which then prints none of them.
  if (!enabled_) return 0;
  double height = height_;
  for (const auto& child : children_) height += child->TotalHeight();
  return height;
}

void Band::AddTo(ReportPage& page, QPointF topLeftMm, double widthMm, TextMeasure& measure) const {
  if (!enabled_) return;
  // The resolved width is also handed to children, so a child without its own width takes its
  // parent's.
  const double width = width_ > 0 ? width_ : widthMm;
  if (frame_ != BandFrameSide::None && height_ > 0) {
    const double pen = framePenWidth_ * report_units::kPenWidthUnitMm;
    const double left = topLeftMm.x();
    const double top = topLeftMm.y();
    // Each side is a line through the middle of a box as wide as the pen.
    auto add = [&](ShapeKind kind, QRectF box) { page.Shapes.push_back({kind, box, pen}); };
    if (frame_ & BandFrameSide::Top)
      add(ShapeKind::HorizontalLine, QRectF(left, top - pen / 2, width, pen));
    if (frame_ & BandFrameSide::Bottom)
      add(ShapeKind::HorizontalLine, QRectF(left, top + height_ - pen / 2, width, pen));
    if (frame_ & BandFrameSide::Left)
      add(ShapeKind::VerticalLine, QRectF(left - pen / 2, top, pen, height_));
    if (frame_ & BandFrameSide::Right)
      add(ShapeKind::VerticalLine, QRectF(left + width - pen / 2, top, pen, height_));
  }
  for (const auto& control : controls_)
    if (control->IsEnabled()) control->AddTo(page, topLeftMm, measure);
  double childTop = topLeftMm.y() + height_;
  for (const auto& child : children_) {
    child->AddTo(page, QPointF(topLeftMm.x(), childTop), width, measure);
    // Stepping by TotalHeight lets a switched-off child take no room and a child's own children
    // push later siblings down.
    childTop += child->TotalHeight();
  }
}
