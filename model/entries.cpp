#include "entries.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "letter_tables.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool StartsLikeNumber(char c) {
  return c == '+' || c == '-' || c == '.' || IsDigit(c);
}

}  // namespace

std::string_view FirstWord(std::string_view text) {
  const size_t blank = text.find(' ');
  return blank == std::string_view::npos ? text : text.substr(0, blank);
}

// The syntax: [sign] digits with at most one point (either side may be
// empty, so "." and "-." are 0) [E|e [sign] digit+], nothing after. The
// conversion itself is std::from_chars, which does not depend on the locale.
std::optional<double> ReadNumber(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t mantissaStart = i;
  bool point = false;
  bool nonZeroDigit = false;
  // Decimal magnitude of the first non-zero digit, to tell overflow from underflow.
  long magnitude = 0;
  for (; i < n; ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      if (!point && (nonZeroDigit || c != '0')) ++magnitude;
      if (point && !nonZeroDigit && c == '0') --magnitude;
      nonZeroDigit = nonZeroDigit || c != '0';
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
  if (!nonZeroDigit) return 0.0;  // "0", ".", "-.", "0e999"

  // from_chars takes no leading "+" and wants a digit before a leading point.
  const std::string_view body = text.substr(mantissaStart);
  char local[64];
  std::string heap;
  const char* first = body.data();
  const char* last = body.data() + body.size();
  if (body[0] == '.') {
    if (body.size() + 1 <= sizeof local) {
      local[0] = '0';
      std::memcpy(local + 1, body.data(), body.size());
      first = local;
      last = local + 1 + body.size();
    } else {
      heap = "0";
      heap.append(body);
      first = heap.data();
      last = heap.data() + heap.size();
    }
  }
  double value = 0;
  const auto result = std::from_chars(first, last, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double is not a number; below it is as good as 0.
    if (magnitude + exponent > 0) return std::nullopt;
    return 0.0;
  }
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

double ParseNumber(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  return ReadNumber(text.substr(start)).value_or(0.0);
}

EntryKind ParseEntry(std::string_view text, double& value, const TRealList& letterToNumber) {
  if (text.empty() || text[0] == ' ') return EntryKind::ekBlank;
  const std::string_view word = FirstWord(text);
  if (StartsLikeNumber(text[0])) {
    const std::optional<double> number = ReadNumber(word);
    if (!number) return EntryKind::ekInvalid;
    value = *number;
    return EntryKind::ekNumber;
  }
  value = letterToNumber.NumberForLetter(word);
  return value == -1 ? EntryKind::ekInvalid : EntryKind::ekLetter;
}

std::string AddCurve(std::string_view text, double amount, const TRealList& letterToNumber) {
  double value = 0;
  const EntryKind kind = ParseEntry(text, value, letterToNumber);
  if (kind != EntryKind::ekNumber && kind != EntryKind::ekLetter) return std::string(text);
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
