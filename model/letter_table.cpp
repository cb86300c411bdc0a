/*
 * Implements LetterTable as a list of entries, each a text and an optional number, with a parallel
 * `keys_` vector holding NormalizeKey of each text. Every change keeps the two vectors the same
 * length and in the same order, and calls Changed, which gives the table a new generation from a
 * counter shared by all tables. NumberForLetter matches a letter against the keys. LetterFor and
 * IndexForValue scan from the front for the first number not above x, so they give thresholds only
 * once SortDescending has put the numbers in order. ShowInGrid and LoadFromGrid carry the list to
 * and from the first two columns of a CellTable.
 */
#include "letter_table.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "cell_table.h"
#include "entries.h"

namespace {

// Only a to z change, so bytes above 127 and every locale setting leave the result alone.
char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Strips spaces only, not tabs. A text of spaces alone gives an empty view, which is why the early
// return comes before find_last_not_of.
std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The letter order: byte by byte with a to z upper-cased (so it ignores case
// and does not depend on the locale), shorter first on a common prefix, and
// texts equal in that order by their plain bytes, so 'B' precedes 'b'.
bool LetterLess(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(UpperAscii(a[i]));
    const auto cb = static_cast<unsigned char>(UpperAscii(b[i]));
    if (ca != cb) return ca < cb;
  }
  // The bytes are equal up to here once case is ignored, so "AB" sorts before "abc". With equal
  // lengths the compare below is a plain unsigned byte order.
  if (a.size() != b.size()) return a.size() < b.size();
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

}  // namespace

LetterTable::LetterTable(LetterTable&& other) noexcept
    : entries_(std::move(other.entries_)),
      keys_(std::move(other.keys_)),
      generation_(other.generation_) {
  // Clear both empties the vectors, whose moved-from state is otherwise unspecified, and gives
  // `other` a generation of its own.
  other.Clear();
}

LetterTable& LetterTable::operator=(LetterTable&& other) noexcept {
  // Without this check a self-move would end in Clear and empty the list.
  if (&other != this) {
    entries_ = std::move(other.entries_);
    keys_ = std::move(other.keys_);
    generation_ = other.generation_;
    other.Clear();
  }
  return *this;
}

// Both vectors grow by one, so index i names the same entry in each. The result is the new last
// index.
int LetterTable::Add(std::string text) {
  keys_.push_back(NormalizeKey(text));
  entries_.push_back(Entry{std::move(text), std::nullopt});
  Changed();
  return Count() - 1;
}

int LetterTable::Add(std::string text, double value) {
  keys_.push_back(NormalizeKey(text));
  entries_.push_back(Entry{std::move(text), std::optional<double>{value}});
  Changed();
  return Count() - 1;
}

void LetterTable::SetText(int i, std::string text) {
  keys_.at(i) = NormalizeKey(text);
  entries_.at(i).Text = std::move(text);
  Changed();
}

// An index out of range is ignored here, while SetText and SetValueAt throw std::out_of_range
// through at().
void LetterTable::Delete(int i) {
  if (i < 0 || i >= Count()) return;
  entries_.erase(entries_.begin() + i);
  keys_.erase(keys_.begin() + i);
  Changed();
}

void LetterTable::Clear() {
  entries_.clear();
  keys_.clear();
  Changed();
}

// `++counter` is at least 1, so a table that has changed never reports generation 0. The defaulted
// copy keeps the source's generation until either table changes.
void LetterTable::Changed() {
  static std::atomic<uint64_t> counter{0};
  generation_ = ++counter;
}

void LetterTable::RebuildKeys() {
  keys_.clear();
  for (const Entry& entry : entries_) keys_.push_back(NormalizeKey(entry.Text));
  Changed();
}

double LetterTable::ValueAt(int i) const {
  // An index out of range and an entry without a number both read as 0. LetterFor and operator==
  // rely on that.
  if (i < 0 || i >= Count() || !entries_[i].Number) return 0;
  return *entries_[i].Number;
}

void LetterTable::SetValueAt(int i, double x) {
  entries_.at(i).Number = x;
  Changed();
}

std::string LetterTable::ValueText(int i) const {
  return FormatNumber(ValueAt(i));
}

void LetterTable::SetValueText(int i, std::string_view text) {
  SetValueAt(i, ParseNumberOrZero(text));
}

void LetterTable::AssignTable(const LetterTable& source) {
  // Without this check Clear would empty the source before it was read. Entries without a number
  // arrive with the number 0.
  if (&source == this) return;
  Clear();
  for (int i = 0; i < source.Count(); ++i) Add(source.Text(i), source.ValueAt(i));
}

double LetterTable::NumberForLetter(std::string_view text) const {
  // The input is trimmed of spaces and then upper-cased byte by byte in the comparison below.
  // Scanning from the end makes a later duplicate win over an earlier one.
  const std::string_view key = TrimBlanks(text);
  for (int i = Count() - 1; i >= 0; --i) {
    const std::string& candidate = keys_[i];
    if (candidate.size() != key.size()) continue;
    if (std::equal(key.begin(), key.end(), candidate.begin(),
                   [](char a, char b) { return UpperAscii(a) == b; }))
      return ValueAt(i);
  }
  return -1;
}

// With entries A 90, B 80, C 70 and x = 85, the 90 is above x and the 80 is not, so the result is
// "B". With x = 50 nothing qualifies and the result is empty.
std::string LetterTable::LetterFor(double x) const {
  for (int i = 0; i < Count(); ++i)
    if (ValueAt(i) <= x) return entries_[i].Text;
  return {};
}

int LetterTable::IndexForValue(double x) const {
  for (int i = 0; i < Count(); ++i)
    if (ValueAt(i) <= x) return i;
  return 0;
}

// The exchange order is kept as it is: it decides which of several entries
// with equal numbers LetterFor finds.
void LetterTable::SortDescending() {
  const int count = Count();
  if (count < 2) return;
  // Each i takes any later larger value at once. For example, [70, 90, 80] becomes [90, 70, 80] at
  // i = 0 and [90, 80, 70] at i = 1. The sort is not stable, and a list already in order keeps its
  // generation.
  for (int i = 0; i <= count - 2; ++i)
    for (int j = i; j <= count - 1; ++j)
      if (ValueAt(j) > ValueAt(i)) {
        std::swap(entries_[i], entries_[j]);
        std::swap(keys_[i], keys_[j]);
        Changed();
      }
}

void LetterTable::SortByLetter() {
  // Only the entries move. RebuildKeys then rebuilds `keys_` from them and changes the generation
  // even when the order stayed the same.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return LetterLess(a.Text, b.Text); });
  RebuildKeys();
}

void LetterTable::ShowInGrid(CellTable& grid, bool numbersFirst) const {
  if (grid.ColCount() < 2) grid.SetColCount(2);
  // Cells in columns 0 and 1 are blanked in every existing row before the resize, so rows that
  // survive do not keep stale text. Other columns are left alone.
  for (int row = 0; row < grid.RowCount(); ++row) {
    grid.SetCell(0, row, {});
    grid.SetCell(1, row, {});
  }
  // One header row, one row per entry, and one more row.
  grid.SetRowCount(Count() + 2);
  const int numbers = numbersFirst ? 0 : 1;
  const int letters = 1 - numbers;
  grid.SetCell(numbers, 0, "Numbers");
  grid.SetCell(letters, 0, "Letters");
  for (int i = 0; i < Count(); ++i) {
    grid.SetCell(numbers, i + 1, ValueText(i));
    grid.SetCell(letters, i + 1, entries_[i].Text);
  }
}

void LetterTable::LoadFromGrid(const CellTable& grid, bool numbersFirst) {
  Clear();
  const int numbers = numbersFirst ? 0 : 1;
  const int letters = 1 - numbers;
  for (int row = 1; row < grid.RowCount(); ++row) {
    // The test is on column 0, which holds the numbers or the letters depending on `numbersFirst`.
    // Row 0, the header, is never read.
    if (IsBlank(grid.Cell(0, row))) continue;
    Add(grid.Cell(letters, row), ParseNumberOrZero(grid.Cell(numbers, row)));
  }
  // The numbers-first grid is the thresholds table and gets the descending order that LetterFor
  // needs. The other grid is sorted by letter.
  if (numbersFirst)
    SortDescending();
  else
    SortByLetter();
}

// Texts are compared exactly and numbers through ValueAt, so an entry without a number equals one
// with 0. Keys and generations are not compared.
bool LetterTable::operator==(const LetterTable& other) const {
  if (Count() != other.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Text(i) != other.Text(i) || ValueAt(i) != other.ValueAt(i)) return false;
  return true;
}
