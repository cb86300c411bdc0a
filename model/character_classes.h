#pragma once

#include <cstddef>
#include <string_view>

// Letters, digits and combining marks of every script, as the C library's
// Unicode character classes tell them (never the user's locale, so every
// copy of the program reads a name alike).

bool IsLetterOrDigit(unsigned codePoint);
// A mark that belongs to the character before it (the accent of "a" + U+0301).
bool IsCombiningMark(unsigned codePoint);

// The bytes of the character at `text[at]` with the combining marks that
// follow it: what a reader sees as one letter.
size_t LetterLength(std::string_view text, size_t at);
