/*
 * Tests LetterTable, a list of texts each paired with a number, used both ways: a letter from a
 * number by threshold and a number from a letter by normalized text. It also covers entry access
 * with numbers shown as text, the two sorts, and showing and loading the table through a CellTable
 * grid. Helpers build a table from pairs and read it back as pairs, so whole contents can be
 * compared after each change.
 */
#include "letter_table.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cell_table.h"

namespace {

// Adds the pairs in the given order, which sets the entry order that lookups and sorts depend on.
LetterTable Table(const std::vector<std::pair<std::string, double>>& entries) {
  LetterTable list;
  for (const auto& [text, value] : entries) list.Add(text, value);
  return list;
}

// Reads every entry back as text and number in list order.
std::vector<std::pair<std::string, double>> Contents(const LetterTable& list) {
  std::vector<std::pair<std::string, double>> contents;
  for (int i = 0; i < list.Count(); ++i) contents.emplace_back(list.Text(i), list.ValueAt(i));
  return contents;
}

// LetterFor gives the first entry whose number is not above x. So 85 passes A's 90 and stops at
// B's 80, 79.99 falls through to D's 65, and -1 is below every entry and gets an empty letter.
TEST(LetterFor, FirstEntryNotAboveTheNumber) {
  const LetterTable table = Table({{"A", 90}, {"B", 80}, {"D", 65}, {"F", 0}});
  const std::pair<double, const char*> cases[] = {{85, "B"},  {80, "B"}, {79.99, "D"},
                                                  {100, "A"}, {0, "F"},  {-1, ""}};
  for (const auto& [x, letter] : cases) EXPECT_EQ(table.LetterFor(x), letter) << x;
  // IndexForValue picks the same entry as LetterFor but gives 0 when none matches, on an empty
  // table as well.
  EXPECT_EQ(table.IndexForValue(85), 1);
  EXPECT_EQ(table.IndexForValue(80), 1);  // on the threshold, as LetterFor
  EXPECT_EQ(table.IndexForValue(-1), 0);
  EXPECT_EQ(LetterTable().LetterFor(50), "");
  EXPECT_EQ(LetterTable().IndexForValue(50), 0);
}

// Matching is on whole texts after trimming spaces and folding case, so " a " and "A" are one
// letter and the later entry's 96 wins. A letter not in the table, the empty text, or any lookup
// on an empty table gives -1.
TEST(NumberForLetter, NormalizedWholeTextsAndTheLastMatchWins) {
  const LetterTable table = Table({{"B+", 88}, {"B", 85}, {" a ", 95}, {"A", 96}});
  const std::pair<const char*, double> cases[] = {{"b+", 88}, {" B+ ", 88}, {"B+", 88}, {"B", 85},
                                                  {"a", 96},  {"B-", -1},   {"", -1}};
  for (const auto& [text, value] : cases) EXPECT_EQ(table.NumberForLetter(text), value) << text;
  EXPECT_EQ(LetterTable().NumberForLetter("A"), -1);
  // Both ends of the alphabet fold to upper case, on either side.
  const LetterTable ends = Table({{"z", 5}, {"a", 99}, {"Y", 6}});
  for (const char* letter : {"z", "Z"}) EXPECT_EQ(ends.NumberForLetter(letter), 5) << letter;
  for (const char* letter : {"a", "A"}) EXPECT_EQ(ends.NumberForLetter(letter), 99) << letter;
  EXPECT_EQ(ends.NumberForLetter("y"), 6);
}

// The lookup follows every change of the list: a deleted entry, a renamed
// one, a sorted list.
TEST(NumberForLetter, FollowsDeletionsRenamesAndSorts) {
  // Deleting the trailing empty entry and then the leading heading leaves A and B, and the heading
  // text must no longer be found.
  LetterTable table = Table({{"Letter", 0}, {"A", 95}, {"B", 85}, {"", 0}});
  table.Delete(table.Count() - 1);
  table.Delete(0);
  EXPECT_EQ(table.NumberForLetter("A"), 95);
  EXPECT_EQ(table.NumberForLetter("B"), 85);
  EXPECT_EQ(table.NumberForLetter("Letter"), -1);
  // Renaming index 1 moves the number 85 from B to C for lookups.
  table.SetText(1, "C");
  EXPECT_EQ(table.NumberForLetter("B"), -1);
  EXPECT_EQ(table.NumberForLetter("C"), 85);

  // Both sorts move entries, and each letter must still find its own number afterwards.
  LetterTable sorted = Table({{"B", 85}, {"A", 95}});
  sorted.SortByLetter();
  EXPECT_EQ(sorted.NumberForLetter("A"), 95);
  EXPECT_EQ(sorted.NumberForLetter("B"), 85);
  LetterTable byNumber = Table({{"B", 85}, {"A", 95}});
  byNumber.SortDescending();
  EXPECT_EQ(byNumber.NumberForLetter("A"), 95);
  EXPECT_EQ(byNumber.NumberForLetter("B"), 85);
}

// Add without a number stores 0, an index out of range reads 0, and a text that is no number reads
// 0. A number is shown in a short form: 2.5 as "2.5", 1234 as "1.23E3".
TEST(RealList, EntryAccess) {
  LetterTable list;
  list.Add("none");
  list.Add("five", 5);
  EXPECT_EQ(list.ValueAt(0), 0);  // no number counts as 0
  EXPECT_EQ(list.ValueAt(1), 5);
  EXPECT_EQ(list.ValueAt(7), 0);
  EXPECT_EQ(list.ValueAt(-1), 0);
  list.SetValueAt(0, 2.5);
  EXPECT_EQ(list.ValueText(0), "2.5");
  list.SetValueText(1, "oops");
  EXPECT_EQ(list.ValueAt(1), 0);
  list.SetValueText(1, "1234");
  EXPECT_EQ(list.ValueText(1), "1.23E3");

  LetterTable copy;
  copy.Add("old", 1);
  // AssignTable replaces the old entry rather than adding to it, and assigning a table to itself
  // must leave it unchanged.
  copy.AssignTable(list);
  EXPECT_EQ(copy, list);
  copy.AssignTable(copy);
  EXPECT_EQ(copy, list);
  // The test expects the copy to keep its two entries after the source is cleared.
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(copy.Count(), 2);

  // The slot a deleted entry leaves is no entry.
  copy.Delete(1);
  // The place one past the last entry reads as 0 and as the text "0".
  EXPECT_EQ(copy.ValueAt(copy.Count()), 0);
  EXPECT_EQ(copy.ValueText(copy.Count()), "0");
}

TEST(SortDescending, LargestFirstByExchanges) {
  LetterTable list = Table({{"D", 65}, {"A", 90}, {"F", 0}, {"B", 80}});
  list.SortDescending();
  EXPECT_EQ(Contents(list), (std::vector<std::pair<std::string, double>>{
                                {"A", 90}, {"B", 80}, {"D", 65}, {"F", 0}}));
  // Equal numbers end in the order the exchanges leave them (not a stable order).
  LetterTable ties = Table({{"a", 2}, {"b", 2}, {"c", 3}});
  // Trace of the exchanges: a is compared with b (equal, no swap) and then with c (swapped),
  // giving c, b, a. The later pass finds b and a equal and leaves them.
  ties.SortDescending();
  EXPECT_EQ(Contents(ties),
            (std::vector<std::pair<std::string, double>>{{"c", 3}, {"b", 2}, {"a", 2}}));
  // Equal numbers that need no exchange keep their order.
  LetterTable sorted = Table({{"A", 90}, {"A-", 90}, {"B", 80}});
  sorted.SortDescending();
  EXPECT_EQ(Contents(sorted),
            (std::vector<std::pair<std::string, double>>{{"A", 90}, {"A-", 90}, {"B", 80}}));
}

// Texts are compared ignoring case first, and equal texts put upper case before lower. The empty
// text is first, "A" comes before "a+" as a prefix, '+' sorts before '-', and the non-ASCII letter
// sorts after every ASCII one. The two "b" entries keep their added order.
TEST(SortByLetter, IgnoresCaseThenPutsUpperCaseFirst) {
  LetterTable list = Table(
      {{"b", 1}, {"C", 2}, {"a+", 3}, {"B", 4}, {"A", 5}, {"b", 6}, {"", 7}, {"A-", 8}, {"é", 9}});
  list.SortByLetter();
  EXPECT_EQ(Contents(list), (std::vector<std::pair<std::string, double>>{{"", 7},
                                                                         {"A", 5},
                                                                         {"a+", 3},
                                                                         {"A-", 8},
                                                                         {"B", 4},
                                                                         {"b", 1},
                                                                         {"b", 6},
                                                                         {"C", 2},
                                                                         {"é", 9}}));
}

// Row 0 holds the column titles, numbers first when the flag is true. Each entry takes one row and
// a blank row follows, so there are entries plus two rows.
TEST(LetterGrids, ShowAndLoadBothTables) {
  CellTable grid(2, 9);
  grid.SetCell(0, 7, "stale");
  // The grid shrinks to two rows for the empty table, so the stale cell at row 7 is gone and row 1
  // is the blank row.
  LetterTable().ShowInGrid(grid, true);
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cell(0, 0), "Numbers");
  EXPECT_EQ(grid.Cell(1, 0), "Letters");
  EXPECT_EQ(grid.Cell(0, 1), "");

  const LetterTable letters = Table({{"A", 95}, {"B+", 87.5}});
  letters.ShowInGrid(grid, false);
  EXPECT_EQ(grid.RowCount(), 4);
  EXPECT_EQ(grid.Cell(0, 0), "Letters");
  EXPECT_EQ(grid.Cell(1, 0), "Numbers");
  EXPECT_EQ(grid.Cell(0, 2), "B+");
  EXPECT_EQ(grid.Cell(1, 2), "87.5");
  EXPECT_EQ(grid.Cell(0, 3), "");
  LetterTable back;
  // Loading with the same flag must rebuild a table equal to the one shown.
  back.LoadFromGrid(grid, false);
  EXPECT_EQ(back, letters);

  // A shorter table after a longer one: the blank last row holds nothing old.
  Table({{"A", 95}, {"B", 85}, {"C", 75}}).ShowInGrid(grid, true);
  Table({{"A", 95}}).ShowInGrid(grid, true);
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cell(0, 2), "");
  EXPECT_EQ(grid.Cell(1, 2), "");
}

// LoadFromGrid replaces the old contents and reads from row 1. It skips a row whose first column
// is empty or spaces, even when the other column holds a value, and sorts what it reads.
TEST(LetterGrids, LoadSkipsRowsBlankInTheFirstColumnAndSorts) {
  CellTable letterGrid(2, 5);
  const char* letterRows[][2] = {{"A", "95"}, {" ", "50"}, {"b", "85"}, {"", ""}};
  for (int r = 0; r < 4; ++r) {
    letterGrid.SetCell(0, r + 1, letterRows[r][0]);
    letterGrid.SetCell(1, r + 1, letterRows[r][1]);
  }
  LetterTable letters;
  letters.Add("old", 1);
  // The "old" entry must be gone after the load.
  letters.LoadFromGrid(letterGrid, false);
  EXPECT_EQ(Contents(letters), (std::vector<std::pair<std::string, double>>{{"A", 95}, {"b", 85}}));

  // Sorted by letter, each letter keeps its number.
  CellTable unsorted(2, 3);
  const char* unsortedRows[][2] = {{"B", "85"}, {"A", "95"}};
  for (int r = 0; r < 2; ++r) {
    unsorted.SetCell(0, r + 1, unsortedRows[r][0]);
    unsorted.SetCell(1, r + 1, unsortedRows[r][1]);
  }
  LetterTable sorted;
  sorted.LoadFromGrid(unsorted, false);
  EXPECT_EQ(Contents(sorted), (std::vector<std::pair<std::string, double>>{{"A", 95}, {"B", 85}}));
  EXPECT_EQ(sorted.NumberForLetter("A"), 95);

  CellTable numberGrid(2, 5);
  const char* numberRows[][2] = {{"80", "B"}, {"90", "A"}, {"", "D"}, {"x", "E"}};
  for (int r = 0; r < 4; ++r) {
    numberGrid.SetCell(0, r + 1, numberRows[r][0]);
    numberGrid.SetCell(1, r + 1, numberRows[r][1]);
  }
  LetterTable numbers;
  // With numbers in the first column the rows are sorted highest number first, and the row with an
  // empty number is skipped.
  numbers.LoadFromGrid(numberGrid, true);
  EXPECT_EQ(Contents(numbers), (std::vector<std::pair<std::string, double>>{
                                   {"A", 90}, {"B", 80}, {"E", 0}}));  // "x" reads as 0
}

}  // namespace
