/*
 * Classifies code points as letters, digits or combining marks. ASCII is tested directly and
 * everything else through a C.UTF-8 locale made once, and a character is grouped with the marks
 * after it into one letter.
 */
#include "character_classes.h"

#include <locale.h>
#include <wctype.h>

#include "text_encoding.h"

namespace {

// The C library's own UTF-8 locale: the full Unicode classes, whatever the
// user's language. Without it only ASCII letters and digits count.
struct UnicodeClasses {
  // If the locale cannot be made, Locale stays null and Combining 0, and every non-ASCII code
  // point fails both tests.
  locale_t Locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  wctype_t Combining = Locale ? wctype_l("combining", Locale) : 0;
};

const UnicodeClasses& Classes() {
  static const UnicodeClasses classes;
  return classes;
}

}  // namespace

bool IsLetterOrDigit(unsigned codePoint) {
  if (codePoint < 0x80)
    return (codePoint >= 'A' && codePoint <= 'Z') || (codePoint >= 'a' && codePoint <= 'z') ||
           (codePoint >= '0' && codePoint <= '9');
  const UnicodeClasses& classes = Classes();
  return classes.Locale && iswalnum_l(static_cast<wint_t>(codePoint), classes.Locale);
}

bool IsCombiningMark(unsigned codePoint) {
  const UnicodeClasses& classes = Classes();
  // Below U+0300, where Unicode's combining marks begin, the class lookup is skipped.
  return codePoint >= 0x300 && classes.Combining &&
         iswctype_l(static_cast<wint_t>(codePoint), classes.Combining, classes.Locale);
}

size_t LetterLength(std::string_view text, size_t at) {
  size_t end = at;
  // An `at` at or past the end gives 0; otherwise the first character counts as the base even when
  // it is itself a mark.
  if (end < text.size()) end += Utf8CharacterAt(text, end).Length;
  while (end < text.size()) {
    const Utf8Character next = Utf8CharacterAt(text, end);
    if (!IsCombiningMark(next.CodePoint)) break;
    end += next.Length;
  }
  return end - at;
}
