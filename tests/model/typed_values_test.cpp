/*
 * Tests the checks on typed text in value fields and dialog grids. ReadTypedNumber parses one text
 * against a NumberRange and returns a ValueFault with the value it read. CanBeTypedAsLetter
 * decides which texts an entry may look up as a letter. FindLetterGridFault and
 * FindCategoryGridFault scan a CellTable built by Grid and return the first fault in row order,
 * with its place and, for a duplicate, the earlier row. EntriesReadingTheSame pairs the
 * LetterTable entries that collide. Each test runs a case table and tags a failure with the case's
 * text or name.
 */
#include "typed_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_table.h"
#include "letter_table.h"

namespace {

// A dialog grid: header row, then `rows` (each cell left to right).
CellTable Grid(int columns, const std::vector<std::vector<std::string>>& rows) {
  CellTable grid;
  grid.SetColCount(columns);
  // Row 0 is the header row, so data row r lands in grid row r + 1; three given rows make a
  // four-row grid, and a fault at Row 1 points at rows[0].
  grid.SetRowCount(static_cast<int>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCell(static_cast<int>(c), static_cast<int>(r) + 1, rows[r][c]);
  return grid;
}

struct NumberCase {
  const char* Text;
  NumberRange Range;
  ValueFault Fault;
  // Value is checked even when a fault is expected: texts with no usable number give 0, while
  // OutOfRange keeps the parsed number, so "-1" under kPointsRange still reports -1.
  double Value;
};

TEST(ReadTypedNumber, RefusesWhatAFieldCannotUse) {
  // "1e999" overflows a double and counts as NotANumber, but "1E308" parses and only exceeds
  // kPointsRange, so it is OutOfRange. "8O" ends in the letter O. Spaces around " 12.5 " are
  // accepted.
  const NumberCase cases[] = {
      {"85", kPercentRange, ValueFault::None, 85},
      {" 12.5 ", kPointsRange, ValueFault::None, 12.5},
      {"0", kPointsRange, ValueFault::None, 0},
      {"1E4", kPointsRange, ValueFault::None, 10000},
      {"-2", kCurveRange, ValueFault::None, -2},
      {"", kPointsRange, ValueFault::NoNumber, 0},
      {"   ", kPercentRange, ValueFault::NoNumber, 0},
      {"abc", kCurveRange, ValueFault::NotANumber, 0},
      {"1.2.3", kPercentRange, ValueFault::NotANumber, 0},
      {"8O", kPointsRange, ValueFault::NotANumber, 0},
      {"1e999", kPointsRange, ValueFault::NotANumber, 0},
      {"1E308", kPointsRange, ValueFault::OutOfRange, 1e308},
      {"-1", kPointsRange, ValueFault::OutOfRange, -1},
      {"1000.5", kPercentRange, ValueFault::OutOfRange, 1000.5},
      {"-10001", kCurveRange, ValueFault::OutOfRange, -10001},
  };
  for (const NumberCase& c : cases) {
    const TypedNumber read = ReadTypedNumber(c.Text, c.Range);
    EXPECT_EQ(read.Fault, c.Fault) << c.Text;
    EXPECT_EQ(read.Value, c.Value) << c.Text;
  }
}

TEST(CanBeTypedAsLetter, OnlyWhatAnEntryLooksUp) {
  for (const char* letter : {"A", "B+", "b-", " C ", "Pass", "*"})
    EXPECT_TRUE(CanBeTypedAsLetter(letter)) << letter;
  for (const char* letter : {"", "  ", "85", "+", "-A", ".5", "A +", "B plus"})
    EXPECT_FALSE(CanBeTypedAsLetter(letter)) << letter;
}

struct GridCase {
  const char* Name;
  bool NumbersFirst;
  std::vector<std::vector<std::string>> Rows;  // the last one is the empty row
  // nullopt means the grid passes with no fault.
  std::optional<GridFault> Fault;
};

TEST(FindLetterGridFault, FirstFaultInRowOrder) {
  using F = ValueFault;
  // Row is the grid row, counted from 1. With NumbersFirst, column 0 holds the number and column 1
  // the letter, so which Column a fault names depends on it. In "same letter", " b" in row 3
  // matches "B" in row 1 despite case and spaces, so OtherRow is 1. In "same threshold", "80.0"
  // equals "80" as a number.
  const GridCase cases[] = {
      {"clean letters", false, {{"A", "95"}, {"b", "85"}, {"", ""}}, std::nullopt},
      {"clean numbers", true, {{"90", "A"}, {"0", "F"}, {"", ""}}, std::nullopt},
      {"not a number",
       false,
       {{"A", "95"}, {"Q", "abc"}, {"", ""}},
       GridFault{F::NotANumber, 2, 1}},
      {"beyond an average", false, {{"A", "1e308"}, {"", ""}}, GridFault{F::OutOfRange, 1, 1}},
      {"letter without number", false, {{"A", ""}, {"", ""}}, GridFault{F::NoNumber, 1, 1}},
      {"number without letter", false, {{"", "85"}}, GridFault{F::NoLetter, 1, 0}},
      {"letter like a number", false, {{"85", "85"}, {"", ""}}, GridFault{F::NotALetter, 1, 0}},
      {"same letter",
       false,
       {{"B", "85"}, {"A", "95"}, {" b", "86"}, {"", ""}},
       GridFault{F::SameLetter, 3, 0, 1}},
      {"threshold without letter", true, {{"80", ""}, {"", ""}}, GridFault{F::NoLetter, 1, 1}},
      {"letter without threshold", true, {{"", "B"}}, GridFault{F::NoNumber, 1, 0}},
      {"negative threshold", true, {{"-5", "F"}, {"", ""}}, GridFault{F::OutOfRange, 1, 0}},
      {"same threshold",
       true,
       {{"80", "B"}, {"80.0", "C"}, {"", ""}},
       GridFault{F::SameNumber, 2, 0, 1}},
      {"blank rows pass", true, {{" ", " "}, {"", ""}}, std::nullopt},
  };
  for (const GridCase& c : cases) {
    const std::optional<GridFault> fault = FindLetterGridFault(Grid(2, c.Rows), c.NumbersFirst);
    ASSERT_EQ(fault.has_value(), c.Fault.has_value()) << c.Name;
    if (!fault) continue;
    EXPECT_EQ(fault->Fault, c.Fault->Fault) << c.Name;
    EXPECT_EQ(fault->Row, c.Fault->Row) << c.Name;
    EXPECT_EQ(fault->Column, c.Fault->Column) << c.Name;
    EXPECT_EQ(fault->OtherRow, c.Fault->OtherRow) << c.Name;
  }
}

TEST(FindCategoryGridFault, EveryKeptRowNamedNumberedAndUnique) {
  using F = ValueFault;
  // The columns are name, percent and drop. A row with only a percent or a drop mark still needs a
  // name, while a drop left empty is fine. In "same name", "tests " in row 2 matches "Tests" in
  // row 1.
  const GridCase cases[] = {
      {"clean", false, {{"Tests", "60", "Yes"}, {"Quizzes", "40", ""}, {"", "", ""}}, std::nullopt},
      {"percent without name in the new row",
       false,
       {{"Tests", "100", ""}, {"", "12", ""}},
       GridFault{F::NoName, 2, 0}},
      {"drop without name in the new row", false, {{"", "", "Yes"}}, GridFault{F::NoName, 1, 0}},
      {"erased name", false, {{"", "50", ""}, {"", "", ""}}, GridFault{F::NoName, 1, 0}},
      {"not a number",
       false,
       {{"Tests", "1.2.3", ""}, {"", "", ""}},
       GridFault{F::NotANumber, 1, 1}},
      {"no percent", false, {{"Tests", "", ""}, {"", "", ""}}, GridFault{F::NoNumber, 1, 1}},
      {"beyond", false, {{"Tests", "5000", ""}, {"", "", ""}}, GridFault{F::OutOfRange, 1, 1}},
      {"same name",
       false,
       {{"Tests", "50", ""}, {"tests ", "50", ""}, {"", "", ""}},
       GridFault{F::SameName, 2, 0, 1}},
  };
  for (const GridCase& c : cases) {
    const std::optional<GridFault> fault = FindCategoryGridFault(Grid(3, c.Rows));
    ASSERT_EQ(fault.has_value(), c.Fault.has_value()) << c.Name;
    if (!fault) continue;
    EXPECT_EQ(fault->Fault, c.Fault->Fault) << c.Name;
    EXPECT_EQ(fault->Row, c.Fault->Row) << c.Name;
    EXPECT_EQ(fault->Column, c.Fault->Column) << c.Name;
    EXPECT_EQ(fault->OtherRow, c.Fault->OtherRow) << c.Name;
  }
}

TEST(EntriesReadingTheSame, LettersByKeyThresholdsByNumber) {
  LetterTable letters;
  letters.Add("B", 85);
  letters.Add("A", 95);
  letters.Add("b ", 86);
  letters.Add("B", 84);
  // By letter, "B" at 0 matches "b " at 2 and "B" at 3. Each later duplicate is paired with the
  // first entry, earlier index first, so {2, 3} is absent.
  EXPECT_EQ(EntriesReadingTheSame(letters, false),
            (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}}));
  LetterTable numbers;
  numbers.Add("A", 90);
  numbers.Add("B", 80);
  numbers.Add("C", 80);
  // By number, 80 at index 1 and index 2 collide. Read by letter, the same table has only distinct
  // letters A, B and C, so no pair comes back.
  EXPECT_EQ(EntriesReadingTheSame(numbers, true), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_TRUE(EntriesReadingTheSame(numbers, false).empty());
}

}  // namespace
