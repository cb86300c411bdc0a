/*
 * Makes text read from files printable as a field or as lines. PrintableField and PrintableLines
 * both build on AppendPrintableField, which copies plain bytes in runs. It then rewrites each tab,
 * line break and control character on its own.
 */
#include "printable_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

std::string PrintableField(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  AppendPrintableField(result, text);
  return result;
}

void AppendPrintableField(std::string& out, std::string_view text) {
  // Bytes that print as they are go out in runs: a check of a large class
  // prints megabytes of them.
  static constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    // Every byte from 0x20 up is plain except DEL and 0xc2, the UTF-8 lead byte of U+0080 to
    // U+009F. Other bytes of 0x80 and up pass through, so other UTF-8 sequences stay whole.
    for (int byte = 0x20; byte < 0x100; ++byte) plain[byte] = byte != 0x7f && byte != 0xc2;
    return plain;
  }();
  char code[8];
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t start = i;
    while (i < text.size() && kPlain[static_cast<unsigned char>(text[i])]) ++i;
    out.append(text.substr(start, i - start));
    // At the end of the text the loop stops; otherwise text[i] is the first byte that needs a look
    // of its own.
    if (i == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\t' || byte == '\n' || byte == '\r') {
      out += ' ';
    } else if (byte < 0x20 || byte == 0x7f) {
      // The 8-byte buffer holds the backslash, 'x', two hex digits and the terminator; ESC, for
      // example, becomes \x1b.
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      out += code;
    } else if (byte == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // U+0080 to U+009F in UTF-8: terminals obey several (U+009B starts a sequence).
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(text[++i]));
      out += code;
    } else {
      // A 0xc2 that is the last byte, or is not followed by a byte from 0x80 to 0x9f, is copied as
      // it is.
      out += text[i];
    }
  }
}

std::string PrintableLines(std::string_view text) {
  std::string result;
  for (size_t start = 0; start < text.size();) {
    // When no break remains, find returns npos and min turns it into the text's end. A text ending
    // in a line break therefore adds no empty line after it: "a\n" gives "a\n", and an empty text
    // gives an empty result.
    const size_t end = std::min(text.find('\n', start), text.size());
    result += PrintableField(text.substr(start, end - start));
    if (end < text.size()) result += '\n';
    start = end + 1;
  }
  return result;
}
