#pragma once

#include <optional>
#include <string>
#include <string_view>

class TRealList;

// The kind of an entry text; the codes are part of what other code stores.
enum class EntryKind { ekBlank = 0, ekNumber = 1, ekLetter = 2, ekInvalid = 3 };

// The text up to the first blank (code 32), or the whole text.
std::string_view FirstWord(std::string_view text);

// Reads an entry: its kind and, for numbers and letters, its value (points for
// a number, percent for a letter found in `letterToNumber`).
EntryKind ParseEntry(std::string_view text, double& value, const TRealList& letterToNumber);

// The entry as shown under a curved grade: value + amount, then the note.
std::string AddCurve(std::string_view text, double amount, const TRealList& letterToNumber);

// General format with 3 significant digits and "." as the decimal point.
std::string FormatNumber(double x);
// Reads a number by the entry syntax; nullopt when the text is not one.
std::optional<double> ReadNumber(std::string_view text);
// Number typed into a numeric field: leading blanks skipped, 0 when not a number.
double ParseNumber(std::string_view text);

bool IsBlank(std::string_view text);
// Upper-cases a to z and trims leading and trailing blanks.
std::string NormalizeKey(std::string_view text);
