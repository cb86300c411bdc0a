#pragma once

#include <optional>
#include <string>
#include <string_view>

class LetterTable;

// How the gradebook report prints an entry.
enum class PrintGrade { AsEntered, NumbersOnly, LettersOnly, NumbersAndLetters };

// The entry as printed under `rule` for a grade of `points`: unchanged for
// "exactly as entered" and for blank and invalid entries; otherwise as its
// number of points, its letter, or both joined by "=" (42.5=B). A number
// entry under a grade of 0 points is invalid, and prints unchanged.
std::string PrintedEntry(std::string_view entry, double points, PrintGrade rule,
                         const LetterTable& letterToNumber, const LetterTable& numberToLetter);

// What `entry` is worth as a percentage of a grade of `points`: a number of
// points against the points, a letter its table value. None for a blank or
// invalid entry, and for a number under a grade of 0 points.
std::optional<double> PrintedPercent(std::string_view entry, double points,
                                     const LetterTable& letterToNumber);
