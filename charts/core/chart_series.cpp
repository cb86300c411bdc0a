/*
 * Turns collected values into what one chart shows: BuildChartSeries sorts the values, bins them
 * and may swap them for letter ranks before taking statistics, and ChartPoints labels whichever
 * list is plotted.
 */
#include "chart_series.h"

#include <utility>

#include "chart_histogram.h"

std::string ChartSeries::StatisticsText() const {
  // Five ranges make the highest rank 4, giving " of 4"; -1 leaves that part out.
  return StatisticsLine(Statistics, LetterRanks ? static_cast<int>(Bins.size()) - 1 : -1);
}

ChartSeries BuildChartSeries(ChartItems data, const ChartItems& numberToLetter,
                             const ChartOptions& options) {
  ChartSeries series;
  // Sorting first fixes the order that the counts, ranks and plotted labels all follow.
  SortDescending(data);
  series.Data = std::move(data);
  series.Histogram = options.Histogram;
  if (options.Histogram) {
    series.Bins = options.SingleLetter ? MergeSingleLetter(numberToLetter) : numberToLetter;
    // Counting needs the raw values, so it must come before they are replaced by ranks below.
    series.Counts = CountIntoBins(series.Bins, series.Data);
    series.LetterRanks = options.LetterStats && !series.Bins.empty();
    if (series.LetterRanks)
      for (ChartItem& item : series.Data) item.Value = LetterRank(series.Bins, item.Value);
  }
  series.Statistics = ComputeStatistics(series.Data);
  return series;
}

ChartItems ChartPoints(const ChartSeries& series, bool initials) {
  const ChartItems& plotted = series.Plotted();
  ChartItems points;
  if (plotted.size() < 2) return points;
  points.reserve(plotted.size());
  for (std::size_t i = 0; i < plotted.size(); ++i) {
    std::string label =
        initials ? std::string(LeadingCharacters(plotted[i].Label, 2)) : std::to_string(i + 1);
    points.push_back({std::move(label), plotted[i].Value});
  }
  return points;
}
