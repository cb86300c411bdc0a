#pragma once

#include <string>

#include "chart_items.h"

// Count, mean and population standard deviation of a chart's values; both
// are 0 for an empty list.
struct ChartStatistics {
  int Count = 0;
  double Mean = 0;
  double StandardDeviation = 0;

  bool operator==(const ChartStatistics&) const = default;
};

ChartStatistics ComputeStatistics(const ChartItems& data);

// The line under the chart: "Count 24, Mean 81.3, Std Dev 9.62", or, for
// statistics on letter ranks, the highest rank after the mean:
// "Count 24, Mean 2.5 of 4, Std Dev 1.1". `highestRank` < 0 gives the plain line.
std::string StatisticsLine(const ChartStatistics& statistics, int highestRank = -1);
