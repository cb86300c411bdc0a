/*
 * Finds a chart type by its table name. A name's index in kTypeNames is cast straight to
 * ChartType, so the list must keep the enum's order; an unknown name gives None.
 */
#include "chart_types.h"

#include <iterator>

namespace {

constexpr std::string_view kTypeNames[] = {"None",   "2D pie",  "3D pie", "2D bar",
                                           "3D bar", "Gantt",   "Line",   "Log/Lin",
                                           "Area",   "Scatter", "Polar",  "HLC"};

}  // namespace

ChartType ChartTypeForName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kTypeNames); ++i)
    if (kTypeNames[i] == name) return static_cast<ChartType>(i);
  return ChartType::None;
}
