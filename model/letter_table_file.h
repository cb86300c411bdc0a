#pragma once

#include <string>
#include <string_view>

#include "text_encoding.h"

class LetterTable;

// The letter-table file ("default.ltd" and the user's "gln" files): the
// letter-to-number table, then the number-to-letter table. No header. Texts
// in `charset`.
std::string SaveLetterTables(const LetterTable& letterToNumber, const LetterTable& numberToLetter,
                             FileCharset charset = {});
// Replaces both tables only when both were read whole; throws FileReadError,
// leaving them as they were, otherwise. Texts that are all UTF-8 are read
// so, any others in `charset`; returns the set read in.
FileCharset LoadLetterTables(std::string_view data, LetterTable& letterToNumber,
                             LetterTable& numberToLetter, FileCharset charset = {});
