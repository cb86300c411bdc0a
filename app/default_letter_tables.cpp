#include "default_letter_tables.h"

#include <array>

#include "letter_table.h"

namespace {

struct LetterRow {
  const char* Letter;
  double LetterValue;  // what an entry of this letter counts as, percent
  double Threshold;    // the lowest average that earns this letter
};

// Each letter counts as a little above the threshold that earns it, so a
// student with only "B" entries averages a B.
constexpr std::array<LetterRow, 13> kRows{{
    {"A+", 98, 97},
    {"A", 95, 93},
    {"A-", 92, 90},
    {"B+", 88, 87},
    {"B", 85, 83},
    {"B-", 82, 80},
    {"C+", 78, 77},
    {"C", 75, 73},
    {"C-", 72, 70},
    {"D+", 68, 67},
    {"D", 65, 63},
    {"D-", 62, 60},
    {"F", 50, 0},
}};

}  // namespace

void FillShippedLetterTables(LetterTable& letterToNumber, LetterTable& numberToLetter) {
  letterToNumber.Clear();
  numberToLetter.Clear();
  for (const LetterRow& row : kRows) {
    letterToNumber.Add(row.Letter, row.LetterValue);
    numberToLetter.Add(row.Letter, row.Threshold);
  }
}
