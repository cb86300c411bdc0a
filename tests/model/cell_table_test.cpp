/*
 * Checks that CellTable::Entry always gives the same kind and value as ParseEntry on the cell's
 * current text. This must hold after cell edits, moves, clears and resizes, and after any change
 * of the LetterTable it is given, including copies and moves of that table. A cell outside the
 * table must read as Blank.
 */
#include "cell_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "entries.h"
#include "letter_table.h"

namespace {

// Table::Entry must always read a cell as ParseEntry reads its current text,
// whatever it remembered before.
void ExpectReadsLikeParseEntry(const CellTable& table, const LetterTable& letters) {
  // Each cell of the table is compared. The value is compared only for a Number or Letter, and
  // both values start at -7 so that a value left unwritten shows up.
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int col = 0; col < table.ColCount(); ++col) {
      double expected = -7;
      double value = -7;
      const EntryKind kind = ParseEntry(table.Cell(col, row), expected, letters);
      EXPECT_EQ(table.Entry(col, row, value, letters), kind) << col << ", " << row;
      if (kind == EntryKind::Number || kind == EntryKind::Letter) {
        EXPECT_EQ(value, expected) << col << ", " << row;
      }
    }
  }
}

TEST(TableEntry, ReadsTheCurrentTextAfterEveryChange) {
  LetterTable letters;
  letters.Add("B", 85);
  CellTable table(3, 3);
  const char* texts[] = {"90", "B", "", " 5", "x", "1e", "7 late", "b", "-.5"};
  // Fills the 3 by 3 table row by row (column i % 3, row i / 3) with a varied mix of texts.
  for (int i = 0; i < 9; ++i) table.SetCell(i % 3, i / 3, texts[i]);
  ExpectReadsLikeParseEntry(table, letters);
  ExpectReadsLikeParseEntry(table, letters);  // now from what was remembered

  table.SetCell(0, 0, "B");
  table.SetCell(1, 0, "42");
  table.SetCell(0, 1, "");
  ExpectReadsLikeParseEntry(table, letters);

  letters.SetValueAt(0, 70);  // letters follow their table
  letters.Add("X", 10);
  ExpectReadsLikeParseEntry(table, letters);

  table.MoveRow(0, 2);
  table.MoveColumn(2, 0);
  ExpectReadsLikeParseEntry(table, letters);
  table.ClearRow(1);
  ExpectReadsLikeParseEntry(table, letters);
  table.SetColCount(4);
  table.SetRowCount(5);
  ExpectReadsLikeParseEntry(table, letters);
  table.Clear();
  ExpectReadsLikeParseEntry(table, letters);

  double value = 0;
  // After Clear, a cell at 9, 9 lies outside the table and must read as Blank.
  EXPECT_EQ(table.Entry(9, 9, value, letters), EntryKind::Blank);
}

TEST(TableEntry, FollowsTheLetterTableItIsGiven) {
  LetterTable letters;
  letters.Add("A", 95);
  CellTable table(1, 1);
  table.SetCell(0, 0, "A");
  double value = 0;
  EXPECT_EQ(table.Entry(0, 0, value, letters), EntryKind::Letter);

  const LetterTable copy = letters;
  EXPECT_EQ(table.Entry(0, 0, value, copy), EntryKind::Letter);
  const LetterTable empty;
  // A table without the letter must make the same cell Invalid, and the moved-to table must still
  // give A's 95.
  EXPECT_EQ(table.Entry(0, 0, value, empty), EntryKind::Invalid);
  LetterTable moved = std::move(letters);
  EXPECT_EQ(table.Entry(0, 0, value, moved), EntryKind::Letter);
  EXPECT_EQ(value, 95);
  EXPECT_EQ(table.Entry(0, 0, value, letters), EntryKind::Invalid);  // NOLINT: moved from
}

// A reading remembered before a change of the letter table is not used after
// it, whatever the change.
TEST(TableEntry, FollowsEveryChangeOfItsLetterTable) {
  // Each change alters the letter table after "B" was read once. The expected result comes from
  // ParseEntry on the changed table, whether B is still a letter there or not.
  const std::pair<const char*, std::function<void(LetterTable&)>> changes[] = {
      {"delete", [](LetterTable& t) { t.Delete(1); }},
      {"rename", [](LetterTable& t) { t.SetText(1, "C"); }},
      {"renumber", [](LetterTable& t) { t.SetValueAt(1, 70); }},
      {"number text", [](LetterTable& t) { t.SetValueText(1, "60"); }},
      {"add", [](LetterTable& t) { t.Add("b", 50); }},
      {"clear", [](LetterTable& t) { t.Clear(); }},
      {"assign", [](LetterTable& t) { t.AssignTable(LetterTable()); }},
  };
  for (const auto& [what, change] : changes) {
    LetterTable letters;
    letters.Add("A", 95);
    letters.Add("B", 85);
    CellTable table(1, 1);
    table.SetCell(0, 0, "B");
    double value = 0;
    ASSERT_EQ(table.Entry(0, 0, value, letters), EntryKind::Letter);
    change(letters);
    double expected = 0;
    const EntryKind kind = ParseEntry("B", expected, letters);
    EXPECT_EQ(table.Entry(0, 0, value, letters), kind) << what;
    if (kind == EntryKind::Letter) {
      EXPECT_EQ(value, expected) << what;
    }
  }
}

}  // namespace
