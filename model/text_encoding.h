#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The files hold Windows-1252 text; the program holds UTF-8. These convert at
// the file boundary and nowhere else.

// One byte per character. A character with no Windows-1252 form, and any byte
// that is not part of valid UTF-8, becomes "?".
std::string ToWindows1252(std::string_view utf8);

// The five byte values that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so any file
// text survives a read and a write unchanged.
std::string FromWindows1252(std::string_view bytes);

// The text as it comes back from a file field that keeps at most `maxChars`
// characters: cut, and every character without a Windows-1252 form made "?".
// Compare typed passwords with the stored one in this form.
std::string FileTextForm(std::string_view utf8, size_t maxChars = 255);
