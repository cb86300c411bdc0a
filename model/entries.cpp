#include "entries.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "letter_table.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsLikeNumber(char c) {
  return c == '+' || c == '-' || c == '.' || IsDigit(c);
}

// The rare numbers that the short path of TryParseNumber cannot convert exactly;
// kept out of line so that the short path stays small. `body` is a valid
// unsigned number, `magnitude` the decimal magnitude of its first digit.
[[gnu::noinline]] std::optional<double> ConvertLongNumber(std::string_view body, bool negative,
                                                          long magnitude) {
  // from_chars takes no leading "+" and wants a digit before a leading point.
  std::string digits = "0";
  digits.append(body);
  double value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double is not a number; below it is as good as 0.
    if (magnitude > 0) return std::nullopt;
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::string_view FirstWord(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank);
}

// The syntax: [sign] digits with at most one point (either side may be
// empty, so "." and "-." are 0) [E|e [sign] digit+], nothing after.
//
// Entries are read for every average, so the common short forms are converted
// here: a mantissa of at most 19 digits below 2^53 scaled by an exact power of
// ten up to 10^22 is one correctly rounded operation. Longer or larger texts
// go to std::from_chars. Neither depends on the locale.
std::optional<double> TryParseNumber(std::string_view text) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t mantissaStart = i;
  bool point = false;
  uint64_t mantissa = 0;
  int significant = 0;  // digits kept in `mantissa`, leading zeros not counted
  bool truncated = false;
  long scale = 0;      // value = mantissa * 10^scale (before the exponent)
  long magnitude = 0;  // decimal magnitude of the first non-zero digit
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (mantissa == 0 && c == '0') {
        if (point) {
          --scale;
          --magnitude;
        }
        continue;
      }
      if (!point) ++magnitude;
      if (significant < 19) {
        mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        ++significant;
        if (point) --scale;
      } else {
        truncated = true;
        if (!point) ++scale;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (i == mantissaStart) return std::nullopt;  // "", "+", "-"
  long exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    const size_t digits = i;
    for (; i < n && IsDigit(text[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    if (i == digits) return std::nullopt;  // "1e", "1e+"
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return std::nullopt;
  if (mantissa == 0) return 0.0;  // "0", ".", "-.", "0e999"

  const long power = scale + exponent;
  if (!truncated && mantissa <= (uint64_t{1} << 53) && power >= -22 && power <= 22) {
    const double m = static_cast<double>(mantissa);
    const double value = power < 0 ? m / kPowers[-power] : m * kPowers[power];
    return negative ? -value : value;
  }

  return ConvertLongNumber(text.substr(mantissaStart), negative, magnitude + exponent);
}

double ParseNumberOrZero(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  return TryParseNumber(text.substr(start)).value_or(0.0);
}

EntryKind ParseEntry(std::string_view text, double& value, const LetterTable& letterToNumber) {
  if (text.empty() || text[0] == ' ') return EntryKind::Blank;
  size_t end = 1;
  while (end < text.size() && text[end] != ' ') ++end;
  const std::string_view word = text.substr(0, end);
  if (StartsLikeNumber(text[0])) {
    const std::optional<double> number = TryParseNumber(word);
    if (!number) return EntryKind::Invalid;
    value = *number;
    return EntryKind::Number;
  }
  value = letterToNumber.NumberForLetter(word);
  return value == -1 ? EntryKind::Invalid : EntryKind::Letter;
}

std::string CurvedEntryText(std::string_view text, double points, double amount,
                            const LetterTable& letterToNumber) {
  double value = 0;
  const EntryKind kind = ParseEntry(text, value, letterToNumber);
  if (kind != EntryKind::Number && kind != EntryKind::Letter) return std::string(text);
  if (kind == EntryKind::Letter) {
    if (points == 0) return std::string(text);
    value = value * points / 100;
  }
  std::string shown = FormatNumber(value + amount);
  shown.append(text.substr(FirstWord(text).size()));
  return shown;
}

// Rounds the shortest decimal form of x (the digits a user would type) to
// three significant digits, halves away from zero.
std::string FormatNumber(double x) {
  if (std::isnan(x)) return "NAN";
  if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
  if (x == 0) return "0";

  char sci[64];
  const auto result =
      std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific);
  // sci is "d[.ddd]e[+-]XX".
  const std::string_view form(sci, result.ptr - sci);
  const size_t ePos = form.find('e');
  int exponent = 0;
  std::from_chars(form.data() + ePos + 1 + (form[ePos + 1] == '+' ? 1 : 0),
                  form.data() + form.size(), exponent);
  char digits[32];
  int count = 0;
  for (size_t i = 0; i < ePos; ++i)
    if (form[i] != '.') digits[count++] = form[i];

  // Keep three digits, rounding on the fourth.
  int kept[3] = {0, 0, 0};
  for (int i = 0; i < 3 && i < count; ++i) kept[i] = digits[i] - '0';
  if (count > 3 && digits[3] >= '5') {
    int i = 2;
    while (i >= 0 && ++kept[i] == 10) kept[i--] = 0;
    if (i < 0) {  // 999.5 -> 1000
      kept[0] = 1;
      kept[1] = kept[2] = 0;
      ++exponent;
    }
  }
  int used = 3;
  while (used > 1 && kept[used - 1] == 0) --used;

  std::string text;
  if (x < 0) text += '-';
  // Plain when 0.00001 <= |x| < 1000 (after rounding), else scientific.
  if (exponent >= -5 && exponent <= 2) {
    if (exponent < 0) {
      text += "0.";
      text.append(static_cast<size_t>(-exponent - 1), '0');
      for (int i = 0; i < used; ++i) text += static_cast<char>('0' + kept[i]);
    } else {
      for (int i = 0; i <= exponent; ++i) text += static_cast<char>('0' + (i < used ? kept[i] : 0));
      if (used > exponent + 1) {
        text += '.';
        for (int i = exponent + 1; i < used; ++i) text += static_cast<char>('0' + kept[i]);
      }
    }
  } else {
    text += static_cast<char>('0' + kept[0]);
    if (used > 1) {
      text += '.';
      for (int i = 1; i < used; ++i) text += static_cast<char>('0' + kept[i]);
    }
    text += 'E';
    text += std::to_string(exponent);
  }
  return text;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string NormalizeKey(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  std::string key(text.substr(first, last - first + 1));
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}
