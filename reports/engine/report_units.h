#pragma once

// Reports are designed in millimetres; these are the conversions the engine uses.
namespace report_units {

inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;

// A pen width of 1 is one screen pixel of 96 dots an inch, the unit report
// designs give pen widths in.
inline constexpr double kPenWidthUnitMm = kMillimetresPerInch / 96.0;

inline constexpr double PointsToMm(double points) {
  return points * kMillimetresPerInch / kPointsPerInch;
}

inline constexpr double MmToPixels(double mm, double dotsPerInch) {
  return mm * dotsPerInch / kMillimetresPerInch;
}

}  // namespace report_units
