#pragma once

#include "chart_items.h"

// Combines neighbouring ranges of one first letter: of each run of
// neighbouring ranges whose letters begin with the same character, the lowest
// (the last of the run) stays, and every letter is cut to its first
// character. A range without a letter stays and ends a run.
ChartItems MergeSingleLetter(const ChartItems& bins);

// The index of the first range whose lowest value is not above x, or 0 when
// none is (a value below the lowest range counts in the first, highest one).
int BinIndexForValue(const ChartItems& bins, double x);

// How many values fall into each range: the ranges' letters with the counts.
ChartItems CountIntoBins(const ChartItems& bins, const ChartItems& data);

// The letter rank of a value: the lowest range ranks 0, each range above it
// one more. Only meaningful when there is at least one range.
double LetterRank(const ChartItems& bins, double x);
