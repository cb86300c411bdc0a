#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class CellTable;
class LetterTable;

// Values a teacher types into the dialogs, read strictly: a text that is not
// a number, or a number outside what its field can use, is refused with the
// reason instead of being read as 0.

struct NumberRange {
  double Lowest;
  double Highest;
};

// A grade's points and weight, and their defaults for new grades.
inline constexpr NumberRange kPointsRange{0, 10000};
// A curve's amount, in points; a curve may take points away.
inline constexpr NumberRange kCurveRange{-10000, 10000};
// A category's percent of the final mark, and the numbers of both letter
// tables: percentages, which an average with extra credit may exceed.
inline constexpr NumberRange kPercentRange{0, 1000};

enum class ValueFault {
  None,
  NoNumber,    // the field is empty
  NotANumber,  // "abc", "1.2.3"
  OutOfRange,  // a number the field cannot use
  NoName,      // a category without a name
  SameName,    // two categories that read the same
  NoLetter,    // a row with a number but no letter
  NotALetter,  // a letter no entry can be typed as
  SameLetter,  // two letters that read the same: only one can count
  SameNumber,  // two thresholds at one number: only one can count
};

struct TypedNumber {
  ValueFault Fault = ValueFault::None;
  double Value = 0;
};

// The number in `text` (blanks around it allowed), or why it cannot be used.
TypedNumber ReadTypedNumber(std::string_view text, NumberRange range);

// Where a dialog grid holds what cannot be kept as typed. OtherRow is the
// earlier row a SameName, SameLetter or SameNumber repeats.
struct GridFault {
  ValueFault Fault = ValueFault::None;
  int Row = 0;
  int Column = 0;
  int OtherRow = 0;
};

// A letter grid (header row 0, the empty row last) as the options dialog
// holds it; numbers first for the numbers-to-letters table. The first fault
// in row order, or nothing.
std::optional<GridFault> FindLetterGridFault(const CellTable& grid, bool numbersFirst);

// The category grid: name in column 0, percent in 1, drop the lowest in 2.
// Every row but the empty last one needs a name; so does the last one once
// it holds anything.
std::optional<GridFault> FindCategoryGridFault(const CellTable& grid);

// Whether an entry can be typed as `letter`: it must not begin like a number
// nor hold a blank after its first word.
bool CanBeTypedAsLetter(std::string_view letter);

// Pairs (earlier, later) of entries of a stored table that only one of can
// count: letters that read the same in the letters-to-numbers table,
// thresholds at one number in the numbers-to-letters table.
std::vector<std::pair<int, int>> EntriesReadingTheSame(const LetterTable& table, bool numbersFirst);
