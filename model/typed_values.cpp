/*
 * Reads what a teacher typed into the dialog grids strictly and reports the first fault with its
 * row and column. Each grid check walks the rows from 1, since row 0 is the header, and keeps a
 * list of (key, row) pairs for the rows seen so far. `EarlierRow` looks up a repeat in that list,
 * and `ReadTypedNumber` turns a cell into a checked number. `EntriesReadingTheSame` applies the
 * same sameness rules to a stored table, where entries count from 0.
 */
#include "typed_values.h"

#include <string>

#include "cell_table.h"
#include "entries.h"
#include "letter_table.h"

namespace {

enum CategoryColumn { kNameColumn = 0, kPercentColumn = 1, kDropColumn = 2 };

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only spaces are trimmed, not tabs: "  12 " gives "12".
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The earlier row among `rows` whose key equals `key`, or 0.
template <typename Key>
int EarlierRow(const std::vector<std::pair<Key, int>>& rows, const Key& key) {
  for (const auto& [seen, row] : rows)
    if (seen == key) return row;
  // 0 can mean "none" because grid rows are only pushed from row 1 upward.
  return 0;
}

}  // namespace

TypedNumber ReadTypedNumber(std::string_view text, NumberRange range) {
  const std::string_view number = Trimmed(text);
  if (number.empty()) return {ValueFault::NoNumber, 0};
  const std::optional<double> value = TryParseNumber(number);
  if (!value) return {ValueFault::NotANumber, 0};
  // Both bounds are inclusive. A number outside the range keeps its value: "1200" against
  // kPercentRange gives OutOfRange with 1200.
  if (*value < range.Lowest || *value > range.Highest) return {ValueFault::OutOfRange, *value};
  return {ValueFault::None, *value};
}

bool CanBeTypedAsLetter(std::string_view letter) {
  const std::string_view word = Trimmed(letter);
  if (word.empty() || word.find(' ') != std::string_view::npos) return false;
  // An entry that begins like a number is read as one, never looked up.
  const char c = word.front();
  // "A+" passes, while "-A", ".5" and "3rd" are refused because they start like a number.
  return c != '+' && c != '-' && c != '.' && (c < '0' || c > '9');
}

std::optional<GridFault> FindLetterGridFault(const CellTable& grid, bool numbersFirst) {
  // Column index of the numbers: 0 when numbers come first, 1 otherwise; the letters take the
  // other column.
  const int numbers = numbersFirst ? 0 : 1;
  const int letters = 1 - numbers;
  std::vector<std::pair<std::string, int>> seenLetters;
  std::vector<std::pair<double, int>> seenNumbers;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const std::string& letter = grid.Cell(letters, row);
    const std::string& number = grid.Cell(numbers, row);
    // Reading the table keeps the rows whose first column holds something.
    const int first = numbersFirst ? numbers : letters;
    if (IsBlank(grid.Cell(first, row))) {
      // A row blank in both columns is skipped, so blank rows may appear anywhere; a row with only
      // its second column filled is a fault at the first column.
      if (IsBlank(grid.Cell(1 - first, row))) continue;
      return GridFault{numbersFirst ? ValueFault::NoNumber : ValueFault::NoLetter, row, first};
    }
    if (!numbersFirst && !CanBeTypedAsLetter(letter))
      return GridFault{ValueFault::NotALetter, row, letters};
    const TypedNumber value = ReadTypedNumber(number, kPercentRange);
    if (value.Fault != ValueFault::None) return GridFault{value.Fault, row, numbers};
    if (numbersFirst) {
      if (IsBlank(letter)) return GridFault{ValueFault::NoLetter, row, letters};
      // Numbers are compared as parsed doubles, so "50" and "50.0" clash.
      if (const int other = EarlierRow(seenNumbers, value.Value))
        return GridFault{ValueFault::SameNumber, row, numbers, other};
      seenNumbers.emplace_back(value.Value, row);
    } else {
      const std::string key = NormalizeKey(letter);
      if (const int other = EarlierRow(seenLetters, key))
        return GridFault{ValueFault::SameLetter, row, letters, other};
      seenLetters.emplace_back(key, row);
    }
  }
  return std::nullopt;
}

std::optional<GridFault> FindCategoryGridFault(const CellTable& grid) {
  std::vector<std::pair<std::string, int>> seen;
  // With only the header row, `last` is 0 and the loop never runs.
  const int last = grid.RowCount() - 1;
  for (int row = 1; row <= last; ++row) {
    const std::string& name = grid.Cell(kNameColumn, row);
    const bool empty = IsBlank(name) && IsBlank(grid.Cell(kPercentColumn, row)) &&
                       IsBlank(grid.Cell(kDropColumn, row));
    // Only the last row may be wholly blank. A wholly blank row higher up is reported as NoName.
    if (row == last && empty) break;  // the row where a new category is typed
    if (IsBlank(name)) return GridFault{ValueFault::NoName, row, kNameColumn};
    const TypedNumber percent = ReadTypedNumber(grid.Cell(kPercentColumn, row), kPercentRange);
    if (percent.Fault != ValueFault::None) return GridFault{percent.Fault, row, kPercentColumn};
    const std::string key = NormalizeKey(name);
    if (const int other = EarlierRow(seen, key))
      return GridFault{ValueFault::SameName, row, kNameColumn, other};
    seen.emplace_back(key, row);
  }
  return std::nullopt;
}

std::vector<std::pair<int, int>> EntriesReadingTheSame(const LetterTable& table,
                                                       bool numbersFirst) {
  std::vector<std::pair<int, int>> pairs;
  // For each later entry, only its first matching earlier entry is recorded. With entries 0, 1 and
  // 2 all reading the same, the pairs are (0,1) and (0,2).
  for (int later = 1; later < table.Count(); ++later)
    for (int earlier = 0; earlier < later; ++earlier) {
      const bool same = numbersFirst
                            ? table.ValueAt(earlier) == table.ValueAt(later)
                            : NormalizeKey(table.Text(earlier)) == NormalizeKey(table.Text(later));
      if (same) {
        pairs.emplace_back(earlier, later);
        break;
      }
    }
  return pairs;
}
