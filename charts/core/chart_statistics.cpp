/*
 * Computes the count, mean and population standard deviation of chart values, and formats them as
 * the window's statistics line.
 */
#include "chart_statistics.h"

#include <cmath>

#include "entries.h"

ChartStatistics ComputeStatistics(const ChartItems& data) {
  ChartStatistics statistics;
  statistics.Count = static_cast<int>(data.size());
  // Empty data returns a count of 0 with the mean and deviation left at their defaults, which
  // avoids dividing by zero.
  if (data.empty()) return statistics;
  double sum = 0;
  for (const ChartItem& item : data) sum += item.Value;
  statistics.Mean = sum / statistics.Count;
  // The deviation is summed around the mean (two passes), so that values far
  // from 0 lose no precision.
  double squares = 0;
  for (const ChartItem& item : data)
    squares += (item.Value - statistics.Mean) * (item.Value - statistics.Mean);
  // This divides by the count, not count - 1: for 80 and 90, the mean is 85, the squares sum to 50
  // and the deviation is sqrt(25) = 5.
  statistics.StandardDeviation = std::sqrt(squares / statistics.Count);
  return statistics;
}

std::string StatisticsLine(const ChartStatistics& statistics, int highestRank) {
  std::string line =
      "Count " + std::to_string(statistics.Count) + ", Mean " + FormatNumber(statistics.Mean);
  // A negative highest rank leaves out the " of" part.
  if (highestRank >= 0) line += " of " + std::to_string(highestRank);
  return line + ", Std Dev " + FormatNumber(statistics.StandardDeviation);
}
