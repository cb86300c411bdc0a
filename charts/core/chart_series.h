#pragma once

#include <string>

#include "chart_items.h"
#include "chart_statistics.h"

// The histogram buttons of the chart window.
struct ChartOptions {
  bool Histogram = false;
  bool SingleLetter = false;  // ranges of one first letter combined
  bool LetterStats = false;   // statistics on letter ranks instead of values
};

// Everything one chart shows, computed from the collected values: the values
// sorted largest first (or their letter ranks), the histogram ranges with
// their counts, and the statistics. Built whole every time, so nothing is
// left over from an earlier chart.
struct ChartSeries {
  ChartItems Data;
  ChartItems Bins;    // the ranges: letter and lowest value, highest first
  ChartItems Counts;  // the ranges: letter and number of values
  ChartStatistics Statistics;
  bool Histogram = false;
  bool LetterRanks = false;  // Data holds letter ranks

  // What the chart draws: the counts in histogram mode, else the values.
  const ChartItems& Plotted() const { return Histogram ? Counts : Data; }
  // "Count 24, Mean 81.3, Std Dev 9.62", with " of " and the highest rank
  // after the mean when the statistics are on letter ranks.
  std::string StatisticsText() const;
};

// `numberToLetter` is the number-to-letter table as ranges: letter and lowest
// value, highest first. Without ranges a histogram is empty and letter ranks
// are not used: the statistics stay those of the values.
ChartSeries BuildChartSeries(ChartItems data, const ChartItems& numberToLetter,
                             const ChartOptions& options);

// The points the chart is fed with, labelled with the first two characters of
// their texts (`initials`) or with their numbers from 1. None when fewer than
// two would be drawn: a single value makes no chart.
ChartItems ChartPoints(const ChartSeries& series, bool initials);
