#pragma once

#include <string_view>

// The chart types the chart control knows, numbered as its type table lists
// them. The chart window offers 2D bar, 3D bar, line and area.
enum class ChartType {
  None = 0,
  Pie2D = 1,
  Pie3D = 2,
  Bar2D = 3,
  Bar3D = 4,
  Gantt = 5,
  Line = 6,
  LogLin = 7,
  Area = 8,
  Scatter = 9,
  Polar = 10,
  HighLowClose = 11,
};

// The type named in the type table ("2D bar", "3D bar", "Line", "Area", ...);
// None for a name that is not in it.
ChartType ChartTypeForName(std::string_view name);

// Bars can lie on their side; the other types cannot.
inline bool IsBarType(ChartType type) {
  return type == ChartType::Bar2D || type == ChartType::Bar3D;
}
