/*
 * Checks the chart pipeline without any widgets. Values are sorted, counted into the ranges of a
 * number-to-letter table and ranked by letter, then turned into statistics and a statistics line.
 * BuildChartSeries ties these steps together and ChartPoints picks what gets plotted. The last
 * fixture builds a small gradebook and checks what CollectChartData takes from it for one grade,
 * one student, or all of either. Choices there are 1-based with 0 meaning "all", while the Student
 * and Grade helpers take 0-based indexes.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "averages.h"
#include "book_builder.h"
#include "chart_histogram.h"
#include "chart_items.h"
#include "chart_series.h"
#include "chart_source.h"
#include "chart_statistics.h"
#include "chart_types.h"
#include "gradebook.h"

namespace {

// Takes the labels in list order, so a comparison against it checks the order as well as the
// contents.
std::vector<std::string> Labels(const ChartItems& items) {
  std::vector<std::string> labels;
  for (const ChartItem& item : items) labels.push_back(item.Label);
  return labels;
}

std::vector<double> Values(const ChartItems& items) {
  std::vector<double> values;
  for (const ChartItem& item : items) values.push_back(item.Value);
  return values;
}

// A five-letter table ending in a range that starts at 0.
const ChartItems kFiveLetters = {{"A", 90}, {"B", 80}, {"C", 70}, {"D", 60}, {"F", 0}};

// Equal values are expected in the order a pairwise exchange sort leaves them. That order can
// differ from the input order, so a stable sort would fail the "equal values" case.
TEST(SortDescending, LargestFirstWithTheExchangeOrderForEqualValues) {
  struct Case {
    const char* Name;
    ChartItems Items;
    std::vector<std::string> Sorted;
  };
  // Tracing "equal values" (a1 b2 c2 d3) through the exchanges: at i=0, b is swapped in and then
  // d, giving d a c b. At i=1, c is swapped ahead of a, giving d c a b. At i=2, b is swapped ahead
  // of a, giving d c b a.
  const Case cases[] = {
      {"empty", {}, {}},
      {"one item", {{"a", 5}}, {"a"}},
      {"ascending", {{"a", 1}, {"b", 2}, {"c", 3}}, {"c", "b", "a"}},
      {"already descending", {{"a", 3}, {"b", 2}, {"c", 1}}, {"a", "b", "c"}},
      // The exchanges leave the two 2s in the order c, b; a stable sort would not.
      {"equal values", {{"a", 1}, {"b", 2}, {"c", 2}, {"d", 3}}, {"d", "c", "b", "a"}},
      {"all equal", {{"a", 7}, {"b", 7}, {"c", 7}}, {"a", "b", "c"}},
      {"negative values", {{"a", -5}, {"b", 0}, {"c", -1}}, {"b", "c", "a"}},
  };
  for (const Case& c : cases) {
    ChartItems items = c.Items;
    SortDescending(items);
    EXPECT_EQ(Labels(items), c.Sorted) << c.Name;
  }
}

// (i*37)%11 gives values 0 to 10 with many repeats across the 50 items. Each label's number
// therefore recomputes the value it must still carry after sorting, and the order is checked to be
// non-increasing.
TEST(SortDescending, KeepsEveryValueWithItsLabel) {
  ChartItems items;
  for (int i = 0; i < 50; ++i) items.push_back({"s" + std::to_string(i), double((i * 37) % 11)});
  SortDescending(items);
  ASSERT_EQ(items.size(), 50u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int number = std::stoi(items[i].Label.substr(1));
    EXPECT_EQ(items[i].Value, double((number * 37) % 11));
    if (i > 0) {
      EXPECT_GE(items[i - 1].Value, items[i].Value);
    }
  }
}

// The exchanges as plainly written, to check the sort that skips work.
void PlainExchangeSort(ChartItems& items) {
  // Compares the element at i with every later one and swaps whenever a later one is larger. This
  // defines the tie order SortDescending has to reproduce.
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (items[j].Value > items[i].Value) std::swap(items[i], items[j]);
}

// The lengths run from 2 to 517, including 15, 16 and 17. For each length, the number of distinct
// values goes from 1 (all ties) to 100000 (ties are rare). The comparison is of whole items, so
// labels must land in the same places as the plain exchanges put them.
TEST(SortDescending, SameOrderAsThePlainExchangesOnLongListsWithTies) {
  unsigned state = 7;
  for (const int count : {2, 15, 16, 17, 33, 100, 517}) {
    for (const int distinct : {1, 3, 40, 100000}) {
      ChartItems items;
      for (int i = 0; i < count; ++i) {
        // Steps a pseudo-random sequence from a fixed start, so every run builds the same lists.
        // Subtracting 5 adds negative values.
        state = state * 1103515245u + 12345u;
        items.push_back({std::to_string(i), double((state >> 8) % distinct) - 5});
      }
      ChartItems expected = items;
      PlainExchangeSort(expected);
      SortDescending(items);
      EXPECT_EQ(items, expected) << count << " items, " << distinct << " values";
    }
  }
}

// The count is in UTF-8 characters: two characters of "Ωμέγα" take four bytes, and "É+" keeps the
// accented letter whole. The empty string gives the empty string.
TEST(LeadingCharacters, CountsCharactersNotBytes) {
  const std::pair<const char*, const char*> twoOf[] = {
      {"", ""}, {"A", "A"}, {"B+", "B+"}, {"Smith", "Sm"}, {"Ωμέγα", "Ωμ"}, {"É+x", "É+"}};
  for (const auto& [text, expected] : twoOf)
    EXPECT_EQ(LeadingCharacters(text, 2), expected) << text;
  EXPECT_EQ(LeadingCharacters("Ωμέγα", 1), "Ω");
}

// Only neighbouring rows whose first character is the same are combined, and the merged row takes
// that character as its label. It also keeps the run's last, lowest range: A+, A and A- become A
// at 90. A label-less row breaks a run, as does a row of another letter.
TEST(MergeSingleLetter, CombinesOnlyNeighbouringRangesOfOneFirstLetter) {
  struct Case {
    const char* Name;
    ChartItems Bins;
    ChartItems Merged;
  };
  const Case cases[] = {
      {"empty table", {}, {}},
      {"a run keeps its lowest range",
       {{"A+", 97}, {"A", 93}, {"A-", 90}, {"B+", 87}},
       {{"A", 90}, {"B", 87}}},
      {"B, D, B- are not neighbours",
       {{"B", 85}, {"D", 65}, {"B-", 50}},
       {{"B", 85}, {"D", 65}, {"B", 50}}},
      {"a range without a letter ends a run",
       {{"C+", 77}, {"", 75}, {"C", 73}, {"C-", 70}},
       {{"C", 77}, {"", 75}, {"C", 70}}},
      {"the first character is a whole character",
       {{"Éa", 90}, {"Éb", 80}, {"E", 70}},
       {{"É", 80}, {"E", 70}}},
      {"case matters", {{"a", 90}, {"A", 80}}, {{"a", 90}, {"A", 80}}},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeSingleLetter(c.Bins), c.Merged) << c.Name;
}

// The table is ordered highest range first, and the result is the index of the first range at or
// below x. For 89.99, A's 90 is above it and B's 80 is not, so the index is 1. A value below every
// range, such as -0.5, falls back to index 0, and so does an empty table.
TEST(BinIndexForValue, FirstRangeNotAboveTheValue) {
  const std::pair<double, int> cases[] = {{100, 0}, {90, 0},   {89.99, 1}, {80, 1},
                                          {0, 4},   {-0.5, 0}, {-100, 0}};
  for (const auto& [x, index] : cases) EXPECT_EQ(BinIndexForValue(kFiveLetters, x), index) << x;
  EXPECT_EQ(BinIndexForValue({}, 50), 0);
}

// 95 goes into A, 85 and 82 into B, and 70 into C. 10 is below C's 70, so it falls back to the
// first bin, giving A a count of 2. With no data each bin still appears, with a count of 0; with
// no bins the result is empty.
TEST(CountIntoBins, AValueBelowTheLowestRangeCountsInTheFirst) {
  const ChartItems bins = {{"A", 90}, {"B", 80}, {"C", 70}};
  const ChartItems data = {{"s1", 95}, {"s2", 85}, {"s3", 82}, {"s4", 70}, {"s5", 10}};
  EXPECT_EQ(CountIntoBins(bins, data), (ChartItems{{"A", 2}, {"B", 2}, {"C", 1}}));
  EXPECT_EQ(CountIntoBins(bins, {}), (ChartItems{{"A", 0}, {"B", 0}, {"C", 0}}));
  EXPECT_TRUE(CountIntoBins({}, data).empty());
}

// The rank is the table size minus 1 minus BinIndexForValue. 95 is at index 0, giving 4; 60 is at
// index 3, giving 1. -3 falls back to index 0 and so ranks 4, the top.
TEST(LetterRank, LowestRangeRanksZero) {
  const std::pair<double, double> cases[] = {{95, 4}, {85, 3}, {60, 1}, {0, 0}, {-3, 4}};
  for (const auto& [x, rank] : cases) EXPECT_EQ(LetterRank(kFiveLetters, x), rank) << x;
}

// For {2,4,4,4,5,5,7,9} the mean is 5 and the squared deviations sum to 32. Dividing by the count
// of 8 gives 4, whose root is 2; dividing by 7 would not. With no values the count, mean and
// deviation all stay 0.
TEST(ComputeStatistics, PopulationMeanAndDeviation) {
  struct Case {
    const char* Name;
    std::vector<double> Values;
    ChartStatistics Expected;
  };
  const Case cases[] = {
      {"no values", {}, {0, 0, 0}},
      {"one value", {73.5}, {1, 73.5, 0}},
      {"two values", {80, 90}, {2, 85, 5}},
      {"population, not sample", {2, 4, 4, 4, 5, 5, 7, 9}, {8, 5, 2}},
      {"all equal", {60, 60, 60}, {3, 60, 0}},
  };
  for (const Case& c : cases) {
    ChartItems items;
    for (double v : c.Values) items.push_back({"x", v});
    const ChartStatistics s = ComputeStatistics(items);
    EXPECT_EQ(s.Count, c.Expected.Count) << c.Name;
    EXPECT_DOUBLE_EQ(s.Mean, c.Expected.Mean) << c.Name;
    EXPECT_DOUBLE_EQ(s.StandardDeviation, c.Expected.StandardDeviation) << c.Name;
  }
}

TEST(StatisticsLine, CountMeanAndDeviationInThreeDigits) {
  EXPECT_EQ(StatisticsLine({24, 81.3333, 9.6234}), "Count 24, Mean 81.3, Std Dev 9.62");
  EXPECT_EQ(StatisticsLine({0, 0, 0}), "Count 0, Mean 0, Std Dev 0");
  EXPECT_EQ(StatisticsLine({1, 73.5, 0}), "Count 1, Mean 73.5, Std Dev 0");
  EXPECT_EQ(StatisticsLine({5, 2.5, 1.25}, 4), "Count 5, Mean 2.5 of 4, Std Dev 1.25");
  EXPECT_EQ(StatisticsLine({5, 0, 0}, 0), "Count 5, Mean 0 of 0, Std Dev 0");
}

// 90, 80 and 70 come out highest first. The mean is 80, and the deviation is sqrt(200/3), about
// 8.165, shown as 8.16. Outside histogram mode no bins or counts are built, and the plotted list
// is the data itself.
TEST(BuildChartSeries, PlainValuesSortedWithTheirStatistics) {
  const ChartSeries series =
      BuildChartSeries({{"Ab", 70}, {"Cd", 90}, {"Ef", 80}}, kFiveLetters, {});
  EXPECT_EQ(Labels(series.Data), (std::vector<std::string>{"Cd", "Ef", "Ab"}));
  EXPECT_EQ(&series.Plotted(), &series.Data);
  EXPECT_TRUE(series.Bins.empty());
  EXPECT_TRUE(series.Counts.empty());
  EXPECT_EQ(series.StatisticsText(), "Count 3, Mean 80, Std Dev 8.16");
}

// 95 and 91 go into A, and -4 also counts there as below every range, giving 3. 85 goes into B, 62
// into D and 0 into F. The sorted raw values stay in Data next to the counts.
TEST(BuildChartSeries, HistogramCountsTheValuesAndKeepsThem) {
  const ChartSeries series =
      BuildChartSeries({{"a", 95}, {"b", 91}, {"c", 85}, {"d", 62}, {"e", 0}, {"f", -4}},
                       kFiveLetters, {.Histogram = true});
  EXPECT_EQ(series.Bins, kFiveLetters);
  EXPECT_EQ(Values(series.Counts), (std::vector<double>{3, 1, 0, 1, 1}));
  EXPECT_EQ(&series.Plotted(), &series.Counts);
  EXPECT_EQ(Values(series.Data), (std::vector<double>{95, 91, 85, 62, 0, -4}));
  EXPECT_FALSE(series.LetterRanks);
}

// The ranks are 95→4, 72→2, 60→1 and 0→0, sorted to 4 2 1 0. The mean is 7/4 = 1.75. The squared
// deviations sum to 8.75, and sqrt(8.75/4) is about 1.479, shown as 1.48. "of 4" is the top rank.
TEST(BuildChartSeries, LetterStatsReplaceValuesByRanksOutOfTheTopRank) {
  const ChartSeries series =
      BuildChartSeries({{"a", 95}, {"b", 0}, {"c", 72}, {"d", 60}}, kFiveLetters,
                       {.Histogram = true, .LetterStats = true});
  EXPECT_EQ(Values(series.Data), (std::vector<double>{4, 2, 1, 0}));
  EXPECT_EQ(series.StatisticsText(), "Count 4, Mean 1.75 of 4, Std Dev 1.48");
}

// Without Histogram the LetterStats flag is ignored. The statistics stay on the raw 95 and 72:
// mean 83.5, deviation 11.5.
TEST(BuildChartSeries, LetterStatsCountOnlyInHistogramMode) {
  const ChartSeries series =
      BuildChartSeries({{"a", 95}, {"b", 72}}, kFiveLetters, {.LetterStats = true});
  EXPECT_FALSE(series.LetterRanks);
  EXPECT_EQ(series.StatisticsText(), "Count 2, Mean 83.5, Std Dev 11.5");
}

// Merging leaves A at 90, B at 83 and F at 0. The ranks follow the merged table, so the top is 2:
// 94 and 91 rank 2, 88 ranks 1 and 40 ranks 0. The mean is 1.25 and the deviation sqrt(2.75/4),
// about 0.829.
TEST(BuildChartSeries, SingleLetterRangesAreCountedAndRanked) {
  const ChartItems table = {{"A", 93}, {"A-", 90}, {"B+", 87}, {"B", 83}, {"F", 0}};
  const ChartSeries series =
      BuildChartSeries({{"a", 94}, {"b", 91}, {"c", 88}, {"d", 40}}, table,
                       {.Histogram = true, .SingleLetter = true, .LetterStats = true});
  EXPECT_EQ(series.Bins, (ChartItems{{"A", 90}, {"B", 83}, {"F", 0}}));
  EXPECT_EQ(Values(series.Counts), (std::vector<double>{2, 1, 1}));
  EXPECT_EQ(Values(series.Data), (std::vector<double>{2, 2, 1, 0}));
  EXPECT_EQ(series.StatisticsText(), "Count 4, Mean 1.25 of 2, Std Dev 0.829");
}

// With no ranges there is nothing to rank, so LetterStats falls back to the raw values: 95 and 75
// give mean 85 and deviation 10. The empty counts leave nothing to plot.
TEST(BuildChartSeries, AnEmptyLetterTableGivesAnEmptyHistogramAndPlainStatistics) {
  const ChartSeries series =
      BuildChartSeries({{"a", 95}, {"b", 75}}, {}, {.Histogram = true, .LetterStats = true});
  EXPECT_TRUE(series.Counts.empty());
  EXPECT_FALSE(series.LetterRanks);
  EXPECT_EQ(Values(series.Data), (std::vector<double>{95, 75}));
  EXPECT_EQ(series.StatisticsText(), "Count 2, Mean 85, Std Dev 10");
  EXPECT_TRUE(ChartPoints(series, false).empty());
}

// Every range is still listed with a count of 0. The statistics still show "of 4" from the
// five-row table.
TEST(BuildChartSeries, NoValuesGiveZerosNotLeftovers) {
  const ChartSeries series =
      BuildChartSeries({}, kFiveLetters, {.Histogram = true, .LetterStats = true});
  EXPECT_EQ(Values(series.Counts), (std::vector<double>{0, 0, 0, 0, 0}));
  EXPECT_EQ(series.StatisticsText(), "Count 0, Mean 0 of 4, Std Dev 0");
}

// A plotted list shorter than two yields no points. In histogram mode the plotted list is the
// counts, so a single value over five ranges still plots five points, while a one-range table
// plots none.
TEST(ChartPoints, FewerThanTwoItemsFeedNothing) {
  const ChartItems oneRange = {{"P", 50}};
  struct Case {
    const char* Name;
    ChartItems Data;
    ChartItems Table;
    ChartOptions Options;
    std::size_t Points;
  };
  const Case cases[] = {
      {"no values", {}, kFiveLetters, {}, 0},
      {"one value", {{"a", 80}}, kFiveLetters, {}, 0},
      {"two values", {{"a", 80}, {"b", 70}}, kFiveLetters, {}, 2},
      {"one range", {{"a", 80}, {"b", 70}}, oneRange, {.Histogram = true}, 0},
      {"one value, five ranges", {{"a", 80}}, kFiveLetters, {.Histogram = true}, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChartPoints(BuildChartSeries(c.Data, c.Table, c.Options), false).size(), c.Points)
        << c.Name;
  const ChartSeries one = BuildChartSeries({{"a", 73.5}}, kFiveLetters, {});
  EXPECT_EQ(one.StatisticsText(), "Count 1, Mean 73.5, Std Dev 0");
}

// With true, each point takes the first two characters of its label in sorted order: Baker 95,
// Cole 82, Adams 70. With false, the points are numbered from 1. The values are the same either
// way.
TEST(ChartPoints, InitialsInSortedOrderOrNumbers) {
  const ChartSeries series =
      BuildChartSeries({{"Adams", 70}, {"Baker", 95}, {"Cole", 82}}, kFiveLetters, {});
  EXPECT_EQ(Labels(ChartPoints(series, true)), (std::vector<std::string>{"Ba", "Co", "Ad"}));
  EXPECT_EQ(Labels(ChartPoints(series, false)), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Values(ChartPoints(series, true)), (std::vector<double>{95, 82, 70}));
}

// 98 falls in A+, and 91 and 92 in A. The histogram points are the table's labels with these
// counts, B included at 0.
TEST(ChartPoints, HistogramPointsAreTheRangesWithTheirCounts) {
  const ChartItems table = {{"A+", 97}, {"A", 90}, {"B", 80}};
  const ChartSeries series =
      BuildChartSeries({{"a", 98}, {"b", 91}, {"c", 92}}, table, {.Histogram = true});
  EXPECT_EQ(ChartPoints(series, true), (ChartItems{{"A+", 1}, {"A", 2}, {"B", 0}}));
  EXPECT_EQ(Labels(ChartPoints(series, false)), (std::vector<std::string>{"1", "2", "3"}));
}

// Names are matched case-sensitively, and anything not in the table, "line" or the empty name
// included, gives None.
TEST(ChartTypeForName, TheTypeTable) {
  const std::pair<const char*, ChartType> cases[] = {
      {"2D bar", ChartType::Bar2D}, {"3D bar", ChartType::Bar3D}, {"Line", ChartType::Line},
      {"Area", ChartType::Area},    {"None", ChartType::None},    {"HLC", ChartType::HighLowClose},
      {"line", ChartType::None},    {"", ChartType::None}};
  for (const auto& [name, type] : cases) EXPECT_EQ(ChartTypeForName(name), type) << name;
}

// A class of three: Test (50 points), Bonus (extra credit, 10 points) and
// Homework (weight 0); S3's invalid Test entry leaves S3 without an average.
class CollectChartDataTest : public ::testing::Test {
 protected:
  // Each row of the second list holds one student's entries for Test, Bonus and Homework in that
  // order. "x" is not a valid entry, "" leaves the entry empty, and "A" is read through the
  // letter-to-number table added below. That table must exist before the averages are refreshed.
  void SetUp() override {
    FillBook(book_, {G{.Points = 50}, G{.Points = 10, .ExtraCredit = true}, G{.Weight = 0}},
             {{"40", "5", "70"}, {"45", "10", "A"}, {"x", "", "60"}});
    book_.SetGradeName(0, "Test");
    book_.SetGradeName(1, "Bonus");
    book_.SetGradeName(2, "Homework");
    book_.LetterToNumber.Add("A", 95);
    RefreshAverages(book_);
    MakeShortLabels(book_);
  }

  // The short labels the chart shows.
  std::string Student(int student) const { return book_.StudentAt(student)->Abbreviation; }
  // Takes a 0-based grade index, unlike the 1-based choice that Collect takes.
  std::string Grade(int grade) const { return book_.GradeAt(grade)->Abbreviation; }

  ChartData Collect(ChartDataType type, int item) const {
    return CollectChartData(book_, ChartChoice{type, item});
  }

  Gradebook book_;
};

// Grade 1 is Test, out of 50 points: 40 becomes 80 and 45 becomes 90, and S3's "x" is left out.
// Grade 3 is Homework, where the letter A maps through the table to 95.
TEST_F(CollectChartDataTest, OneGradeGivesEachCountedEntryAsAPercent) {
  const ChartData test = Collect(ChartDataType::Grade, 1);
  EXPECT_FALSE(test.ItemsAreGrades);
  EXPECT_EQ(test.Items, (ChartItems{{Student(0), 80}, {Student(1), 90}}));
  // A letter is a percent already.
  EXPECT_EQ(Collect(ChartDataType::Grade, 3).Items,
            (ChartItems{{Student(0), 70}, {Student(1), 95}, {Student(2), 60}}));
  // Extra credit has no class results.
  EXPECT_TRUE(Collect(ChartDataType::Grade, 2).Items.empty());
}

// Student 1's Test 40/50 gives 80 and Bonus 5/10 gives 50. Homework has weight 0, so it is not
// listed. Student 3 has an invalid Test, an empty Bonus and a weight-0 Homework, so nothing is
// left.
TEST_F(CollectChartDataTest, OneStudentGivesTheEntriesOfGradesThatCount) {
  const ChartData first = Collect(ChartDataType::Student, 1);
  EXPECT_TRUE(first.ItemsAreGrades);
  EXPECT_EQ(first.Items, (ChartItems{{Grade(0), 80}, {Grade(1), 50}}));
  EXPECT_EQ(Collect(ChartDataType::Student, 3).Items, (ChartItems{}));
}

// Item 0 charts averages: Test (80+90)/2 = 85 and Homework (70+95+60)/3 = 75, with the
// extra-credit Bonus left out. For students, only S1 and S2 have averages.
TEST_F(CollectChartDataTest, AllOfThemGiveTheirAverages) {
  const ChartData grades = Collect(ChartDataType::Grade, 0);
  EXPECT_TRUE(grades.ItemsAreGrades);
  EXPECT_EQ(grades.Items, (ChartItems{{Grade(0), 85}, {Grade(2), 75}}));
  const ChartData students = Collect(ChartDataType::Student, 0);
  EXPECT_FALSE(students.ItemsAreGrades);
  EXPECT_EQ(Labels(students.Items), (std::vector<std::string>{Student(0), Student(1)}));
}

// A choice past the last grade or student charts nothing.
TEST_F(CollectChartDataTest, AChoiceOutsideTheClassIsEmpty) {
  // 4 is past the three grades and three students; -1 is below "all".
  for (const ChartDataType type : {ChartDataType::Grade, ChartDataType::Student})
    for (const int item : {4, -1}) EXPECT_TRUE(Collect(type, item).Items.empty()) << item;
}

}  // namespace
