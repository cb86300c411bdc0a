#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CellTable;

// A list of labelled numbers: the letter tables and plain labelled lists.
// An entry without a number counts as 0.

class LetterTable {
 public:
  struct Entry {
    std::string Text;
    std::optional<double> Number;
  };

  LetterTable() = default;
  LetterTable(const LetterTable&) = default;
  LetterTable& operator=(const LetterTable&) = default;
  // A list moved from is left empty, with a generation of its own.
  LetterTable(LetterTable&& other) noexcept;
  LetterTable& operator=(LetterTable&& other) noexcept;

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Text(int i) const { return entries_.at(i).Text; }
  void SetText(int i, std::string text);
  const std::vector<Entry>& Entries() const { return entries_; }

  // Adds an entry without a number; returns its index.
  int Add(std::string text);
  int Add(std::string text, double value);
  void Delete(int i);
  void Clear();

  double ValueAt(int i) const;
  void SetValueAt(int i, double x);
  std::string ValueText(int i) const;
  void SetValueText(int i, std::string_view text);
  void AssignTable(const LetterTable& source);

  // The number of the last entry whose letter matches (NormalizeKey on both
  // sides); -1 when none does.
  double NumberForLetter(std::string_view text) const;
  // The letter of the first entry whose number is not above x; empty if none.
  std::string LetterFor(double x) const;
  // The index of the first entry whose number is not above x; 0 if none.
  int IndexForValue(double x) const;

  void SortDescending();
  void SortByLetter();

  void ShowInGrid(CellTable& grid, bool numbersFirst) const;
  void LoadFromGrid(const CellTable& grid, bool numbersFirst);

  bool operator==(const LetterTable& other) const;

  // Changes with every change of the list (and differs between lists that
  // were changed apart), so that readings made with it can be remembered.
  uint64_t Generation() const { return generation_; }

 private:
  void RebuildKeys();
  void Changed();

  std::vector<Entry> entries_;
  // NormalizeKey of each entry's text, kept beside the entries so that reading
  // a letter entry builds no string.
  std::vector<std::string> keys_;
  uint64_t generation_ = 0;
};
