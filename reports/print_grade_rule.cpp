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
    number = FormatNumber(value);
    // The letter is that of the percentage, which needs the grade's points.
    if (points == 0) {
      if (rule != PrintGrade::NumbersOnly) return std::string(entry);
    } else {
      letter = numberToLetter.LetterFor(value * 100 / points);
    }
  } else if (kind == EntryKind::Letter) {
    letter = std::string(entry);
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
      return number + "=" + letter;
  }
}
