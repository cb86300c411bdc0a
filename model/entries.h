#pragma once

#include <optional>
#include <string>
#include <string_view>

class LetterTable;

// The kind of an entry text; the codes are part of what other code stores.
enum class EntryKind { Blank = 0, Number = 1, Letter = 2, Invalid = 3 };

// The text up to the first blank (code 32), or the whole text.
std::string_view FirstWord(std::string_view text);

// Reads an entry: its kind and, for numbers and letters, its value (points for
// a number, percent for a letter found in `letterToNumber`).
EntryKind ParseEntry(std::string_view text, double& value, const LetterTable& letterToNumber);

// The entry as shown under a grade of `points` curved by `amount`, in the
// unit the grade is counted in, then the note: a number plus the amount; a
// letter's percentage as points plus the amount (under 0 points a letter
// counts as its percentage and the curve adds nothing, so it shows as typed).
// Anything else shows as typed.
std::string CurvedEntryText(std::string_view text, double points, double amount,
                            const LetterTable& letterToNumber);

// General format with 3 significant digits and "." as the decimal point.
std::string FormatNumber(double x);
// Reads a number by the entry syntax; nullopt when the text is not one.
std::optional<double> TryParseNumber(std::string_view text);
// Number typed into a numeric field: leading blanks skipped, 0 when not a number.
double ParseNumberOrZero(std::string_view text);

bool IsBlank(std::string_view text);
// Upper-cases a to z and trims leading and trailing blanks.
std::string NormalizeKey(std::string_view text);
