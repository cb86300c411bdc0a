/*
 * Turns a gradebook entry into the text or percentage a report prints, using ParseEntry to tell
 * number, letter and other entries apart.
 */
#include "print_grade_rule.h"

#include "entries.h"
#include "letter_table.h"

std::string PrintedEntry(std::string_view entry, double points, PrintGrade rule,
                         const LetterTable& letterToNumber, const LetterTable& numberToLetter) {
  if (rule == PrintGrade::AsEntered) return std::string(entry);
  double value = 0;
  const EntryKind kind = ParseEntry(entry, value, letterToNumber);
  std::string number;
  std::string letter;
  if (kind == EntryKind::Number) {
    // Under 0 points a number is an invalid entry: it prints as typed.
    if (points == 0) return std::string(entry);
    number = FormatNumber(value);
    // The number becomes a percentage before the letter lookup: 42.5 of 50 points is 85, and the
    // letter is the table's letter for 85.
    letter = numberToLetter.LetterFor(value * 100 / points);
  } else if (kind == EntryKind::Letter) {
    letter = std::string(entry);
    // A letter's value is a percentage of the grade: 85 on a 50-point grade prints as 42.5 points.
    number = FormatNumber(value * points / 100);
  } else {
    return std::string(entry);
  }
  switch (rule) {
    case PrintGrade::NumbersOnly:
      return number;
    case PrintGrade::LettersOnly:
      return letter;
    default:
      // NumbersAndLetters lands here.
      return number + "=" + letter;
  }
}

std::optional<double> PrintedPercent(std::string_view entry, double points,
                                     const LetterTable& letterToNumber) {
  double value = 0;
  const EntryKind kind = ParseEntry(entry, value, letterToNumber);
  if (kind == EntryKind::Letter) return value;
  if (kind == EntryKind::Number && points != 0) return value * 100 / points;
  return std::nullopt;
}
