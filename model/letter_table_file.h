#pragma once

#include <string>
#include <string_view>

class TRealList;

// The letter-table file ("default.ltd" and the user's "gln" files): the
// letter-to-number table, then the number-to-letter table. No header.
std::string SaveLetterTables(const TRealList& letterToNumber, const TRealList& numberToLetter);
// Replaces both tables only when both were read whole; throws TFileReadError,
// leaving them as they were, otherwise.
void LoadLetterTables(std::string_view data, TRealList& letterToNumber, TRealList& numberToLetter);
