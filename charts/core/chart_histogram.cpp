/*
 * Sorts values into the letter ranges of a number-to-letter table, listed highest first with each
 * range's lowest value; BinIndexForValue finds a value's range, and both CountIntoBins and
 * LetterRank build on it.
 */
#include "chart_histogram.h"

#include <optional>

ChartItems MergeSingleLetter(const ChartItems& bins) {
  // Walk from the lowest range up, so that the lowest of each run is kept.
  ChartItems kept;
  std::optional<std::string_view> runLetter;
  for (auto bin = bins.rbegin(); bin != bins.rend(); ++bin) {
    const std::string_view first = LeadingCharacters(bin->Label, 1);
    if (first.empty()) {
      // A range without a letter ends the run, so the next lettered range always starts a new one.
      runLetter.reset();
    } else if (runLetter && *runLetter == first) {
      continue;
    } else {
      runLetter = first;
    }
    kept.push_back(*bin);
  }
  // Reversing again restores the highest-first order the other functions expect.
  ChartItems merged(kept.rbegin(), kept.rend());
  for (ChartItem& bin : merged) bin.Label = std::string(LeadingCharacters(bin.Label, 1));
  return merged;
}

int BinIndexForValue(const ChartItems& bins, double x) {
  // With ranges A 90, B 80 and C 70, the value 85 stops at B (index 1), and 50 matches none, so it
  // falls back to A (index 0).
  for (int i = 0; i < static_cast<int>(bins.size()); ++i)
    if (bins[i].Value <= x) return i;
  return 0;
}

ChartItems CountIntoBins(const ChartItems& bins, const ChartItems& data) {
  ChartItems counts = bins;
  for (ChartItem& count : counts) count.Value = 0;
  if (counts.empty()) return counts;
  for (const ChartItem& item : data) counts[BinIndexForValue(bins, item.Value)].Value += 1;
  return counts;
}

double LetterRank(const ChartItems& bins, double x) {
  // With those ranges, 85 ranks 3 - 1 - 1 = 1.
  return static_cast<double>(bins.size()) - 1 - BinIndexForValue(bins, x);
}
