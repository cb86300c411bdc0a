/*
 * Pins down how entry texts are read and shown: FormatNumber's three-significant-digit form,
 * TryParseNumber's strict syntax and its rounding checked against std::from_chars, the lenient
 * ParseNumberOrZero, and ParseEntry, which classifies a cell by its first space-separated word
 * against a LetterTable. CurvedEntryText, FirstWord, IsBlank and NormalizeKey follow the same
 * rules.
 */
#include "entries.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "letter_table.h"

namespace {

struct FormatCase {
  double x;
  const char* text;
};

TEST(FormatNumber, ThreeSignificantDigitsGeneralFormat) {
  // Three significant digits, trailing zeros dropped; from 1000 up and below 0.00001 an E form
  // without plus sign or padding: 999.6 rounds to 1000, printed "1E3", while 0.000001 is "1E-6".
  // The tie 100.5 gives 101, and -0.0 prints without its sign.
  const FormatCase cases[] = {
      {85.333, "85.3"},
      {92.66, "92.7"},
      {100, "100"},
      {99.96, "100"},
      {0.5, "0.5"},
      {0.12345, "0.123"},
      {-5.25, "-5.25"},
      {1234, "1.23E3"},
      {999.6, "1E3"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {2.0 / 3, "0.667"},
      {66.666, "66.7"},
      {1000, "1E3"},
      {1250, "1.25E3"},
      {0, "0"},
      {-0.0, "0"},
      {106, "106"},
      {1e-9, "1E-9"},
      {-123456, "-1.23E5"},
      {100.5, "101"},
      {-100.5, "-101"},
      {0.0001234, "0.000123"},
      {9.995, "10"},
      {1e300, "1E300"},
      {0.00000999, "9.99E-6"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.x), c.text) << "x = " << c.x;
}

TEST(FormatNumber, NeverPrintsGarbageForNonFiniteValues) {
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity()), "-INF");
  EXPECT_EQ(FormatNumber(std::nan("")), "NAN");
}

struct NumberCase {
  const char* text;
  std::optional<double> value;
};

// The number syntax shared by entries and numeric fields.
TEST(TryParseNumber, Syntax) {
  // An optional sign, digits with at most one point, and an exponent that needs digits; a lone
  // point counts as 0, while blanks, commas, percent and hex are refused. Overflow (1e999) is
  // refused, underflow (1e-999) gives 0.
  const NumberCase cases[] = {
      {"85", 85},
      {"-5", -5},
      {"+3", 3},
      {".5", 0.5},
      {"85.", 85},
      {"8e1", 80},
      {"1E+2", 100},
      {"1e2", 100},
      {".", 0},
      {"-.", 0},
      {"-.5", -0.5},
      {"2.5e-1", 0.25},
      {"1e-999", 0},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"85%", std::nullopt},
      {"1,5", std::nullopt},
      {"1e", std::nullopt},
      {"8-", std::nullopt},
      {"1e999", std::nullopt},
      {"", std::nullopt},
      {"1.2.3", std::nullopt},
      {"--1", std::nullopt},
      {"1e+", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"e5", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TryParseNumber(c.text), c.value) << '"' << c.text << '"';
}

// TryParseNumber converts short texts itself; its result must be the correctly
// rounded one that std::from_chars gives, for every form of the syntax.
TEST(TryParseNumber, ConvertsLikeCorrectRounding) {
  uint64_t state = 12345;
  auto next = [&state](int below) {
    // A fixed-seed 64-bit linear congruential step, so every run checks the same 20000 texts; the
    // high bits are reduced below the bound.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(below));
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int before = next(12), after = next(12);
    for (int d = 0; d < before; ++d) text += static_cast<char>('0' + next(10));
    // 0 to 11 digits on each side; the point is added when there are fraction digits or no integer
    // digits, so a text is never empty and may be just ".".
    if (after > 0 || before == 0) text += '.';
    for (int d = 0; d < after; ++d) text += static_cast<char>('0' + next(10));
    if (next(3) == 0) text += "e" + std::to_string(next(60) - 30);
    double expected = 0;
    // A leading "0" gives from_chars a digit even for "." or ".e5", without changing the value.
    const std::string full = "0" + text;
    std::from_chars(full.data(), full.data() + full.size(), expected);
    const std::optional<double> value = TryParseNumber(text);
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(*value, expected) << text;
    // The sign only negates: "-" + text must give exactly -expected.
    EXPECT_EQ(TryParseNumber("-" + text), -expected) << text;
  }
}

TEST(ParseNumberOrZero, SkipsLeadingBlanksAndGivesZeroForNonNumbers) {
  // Leading blanks are skipped, but a trailing one makes the whole text 0, unlike ParseEntry,
  // where "95 " is a number.
  EXPECT_EQ(ParseNumberOrZero(" 100"), 100);
  EXPECT_EQ(ParseNumberOrZero("100 "), 0);
  EXPECT_EQ(ParseNumberOrZero(""), 0);
  EXPECT_EQ(ParseNumberOrZero("   "), 0);
  EXPECT_EQ(ParseNumberOrZero("abc"), 0);
  EXPECT_EQ(ParseNumberOrZero("1.25E3"), 1250);
}

TEST(FormatNumber, ReadsBackAsTheRoundedValue) {
  // Formatting the parsed text again gives the same text: 1234 gives "1.23E3", read as 1230 and
  // shown again as "1.23E3".
  for (double x : {1234.0, 85.333, 0.000001, -5.25, 999.6})
    EXPECT_EQ(FormatNumber(ParseNumberOrZero(FormatNumber(x))), FormatNumber(x));
}

class ParseEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    letters.Add("A", 95);
    letters.Add("B+", 88);
    letters.Add("B", 85);
    letters.Add("MINUS", -1);
    letters.Add("OWED", -5);
  }
  LetterTable letters;
};

struct EntryCase {
  const char* text;
  EntryKind kind;
  double value;  // checked for numbers and letters
};

TEST_F(ParseEntryTest, KindsAndValues) {
  // Only the first word, up to the first space, decides: a leading space leaves it empty, so " 95"
  // is Blank, and the rest is a note. Letters match without case, "B+late" is one unknown word,
  // and a tab does not end a word.
  const EntryCase cases[] = {
      {"", EntryKind::Blank, 0},
      {"   ", EntryKind::Blank, 0},
      {" 95", EntryKind::Blank, 0},
      {"95 ", EntryKind::Number, 95},
      {"95 retake on Monday", EntryKind::Number, 95},
      {"-2.5", EntryKind::Number, -2.5},
      {".", EntryKind::Number, 0},
      {"1e2", EntryKind::Number, 100},
      {"-", EntryKind::Invalid, 0},
      {"+", EntryKind::Invalid, 0},
      {"1e", EntryKind::Invalid, 0},
      {"1e999", EntryKind::Invalid, 0},
      {"85%", EntryKind::Invalid, 0},
      {"b+", EntryKind::Letter, 88},
      {"B late", EntryKind::Letter, 85},
      {"B+late", EntryKind::Invalid, 0},
      {"*", EntryKind::Invalid, 0},
      {"abs", EntryKind::Invalid, 0},
      {"MINUS", EntryKind::Invalid, 0},     // a letter worth -1 cannot be used
      {"owed", EntryKind::Letter, -5},      // any other negative worth can
      {"95\tlate", EntryKind::Invalid, 0},  // only the blank separates
  };
  for (const auto& c : cases) {
    double value = 0;
    EXPECT_EQ(ParseEntry(c.text, value, letters), c.kind) << '"' << c.text << '"';
    // value is compared for numbers and letters only; the test asks nothing of it for other kinds.
    if (c.kind == EntryKind::Number || c.kind == EntryKind::Letter) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
}

TEST(ParseEntry, WithoutLettersEveryNonNumberIsInvalid) {
  const LetterTable empty;
  double value = 0;
  EXPECT_EQ(ParseEntry("A", value, empty), EntryKind::Invalid);
  EXPECT_EQ(ParseEntry("7", value, empty), EntryKind::Number);
}

TEST(EntryCodes, AreStable) {
  // The numbers behind each kind are fixed, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(EntryKind::Blank), 0);
  EXPECT_EQ(static_cast<int>(EntryKind::Number), 1);
  EXPECT_EQ(static_cast<int>(EntryKind::Letter), 2);
  EXPECT_EQ(static_cast<int>(EntryKind::Invalid), 3);
}

TEST_F(ParseEntryTest, AddCurveKeepsTheNote) {
  struct Case {
    const char* text;
    double points, amount;
    const char* shown;
  };
  // A number gains the amount and keeps its note: "8 late" gives "10 late". B is worth 85, so at
  // 100 points plus 2 it shows 87, and at 50 points it is 42.5, plus 5 is 47.5. At 0 points, and
  // for invalid, blank or space-led texts, the text comes back unchanged.
  const Case cases[] = {
      {"95 retake on Monday", 100, 5, "100 retake on Monday"},
      {"8 late", 10, 2, "10 late"},
      {"B", 100, 2, "87"},
      // A letter is a percentage: shown in the grade's points, as it counts.
      {"B", 50, 5, "47.5"},
      {"B late", 50, 5, "47.5 late"},
      {"B", 0, 5, "B"},  // under 0 points the curve adds nothing to a letter
      {"abs", 50, 5, "abs"},
      {" 8", 10, 5, " 8"},
      {"", 10, 5, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CurvedEntryText(c.text, c.points, c.amount, letters), c.shown)
        << c.text << " " << c.points << " " << c.amount;
}

TEST(FirstWord, StopsAtTheFirstBlank) {
  // Only a space ends the word; a tab stays inside it, and a leading space gives "".
  EXPECT_EQ(FirstWord("95 late"), "95");
  EXPECT_EQ(FirstWord("95"), "95");
  EXPECT_EQ(FirstWord(" 95"), "");
  EXPECT_EQ(FirstWord("a\tb c"), "a\tb");
}

TEST(TextHelpers, IsBlankAndNormalizeKey) {
  // IsBlank accepts spaces only, not a tab; NormalizeKey trims both ends, so "   " becomes "".
  EXPECT_TRUE(IsBlank(""));
  EXPECT_TRUE(IsBlank("   "));
  EXPECT_FALSE(IsBlank(" x "));
  EXPECT_FALSE(IsBlank("\t"));
  EXPECT_EQ(NormalizeKey("  b+ "), "B+");
  EXPECT_EQ(NormalizeKey("äb"), "äB");  // only a to z change
  EXPECT_EQ(NormalizeKey("   "), "");
}

}  // namespace
