#pragma once

#include <string>
#include <string_view>
#include <vector>

// One value of a chart with its text: a short label of a student or grade, or
// a range letter with its lowest value or its count.
struct ChartItem {
  std::string Label;
  double Value = 0;

  bool operator==(const ChartItem&) const = default;
};

using ChartItems = std::vector<ChartItem>;

// Orders the items by value, largest first, with the exchange order the letter
// tables use: for each place i, every later item that is larger than the one
// at i changes places with it. Items with equal values end in the order these
// exchanges leave them, which decides the order of the labels on the chart.
void SortDescending(ChartItems& items);

// The first `count` characters (UTF-8 code points) of a text.
std::string_view LeadingCharacters(std::string_view text, int count);
