// Build step: writes one of the shipped category or letter-table files from
// its text form in data/. Usage:
//   make_data_file letters SOURCE OUTPUT      (a "gln" letter-table file)
//   make_data_file categories SOURCE OUTPUT   (a "gca" category file)
// The text form has one row a line, fields separated by tabs; blank lines and
// lines starting with "#" are skipped. Letters: letter, counts as, earned from.
// Categories: name, percent, and optionally "drop lowest".
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "category_file.h"
#include "file_io.h"
#include "gradebook.h"
#include "letter_table.h"
#include "letter_table_file.h"

namespace {

struct SourceRow {
  int Line = 0;
  std::vector<std::string> Fields;
};

std::vector<SourceRow> ReadRows(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string(path) + ": cannot be read");
  std::vector<SourceRow> rows;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    SourceRow row{number, {}};
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      row.Fields.push_back(line.substr(start, tab - start));
    row.Fields.push_back(line.substr(start));
    rows.push_back(std::move(row));
  }
  return rows;
}

[[noreturn]] void Fail(const char* path, const SourceRow& row, const std::string& what) {
  throw std::runtime_error(std::string(path) + ":" + std::to_string(row.Line) + ": " + what);
}

double Number(const char* path, const SourceRow& row, const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    Fail(path, row, "'" + text + "' is not a number");
  return value;
}

// Both tables kept in the order the options dialog keeps them: letters
// sorted, thresholds largest first.
std::string LetterFile(const char* path) {
  LetterTable letterToNumber;
  LetterTable numberToLetter;
  for (const SourceRow& row : ReadRows(path)) {
    if (row.Fields.size() != 3) Fail(path, row, "expected letter, counts as, earned from");
    letterToNumber.Add(row.Fields[0], Number(path, row, row.Fields[1]));
    numberToLetter.Add(row.Fields[0], Number(path, row, row.Fields[2]));
  }
  letterToNumber.SortByLetter();
  numberToLetter.SortDescending();
  return SaveLetterTables(letterToNumber, numberToLetter);
}

std::string CategoryFile(const char* path) {
  CategoryList categories;
  for (const SourceRow& row : ReadRows(path)) {
    if (row.Fields.size() < 2 || row.Fields.size() > 3)
      Fail(path, row, "expected name, percent and optionally \"drop lowest\"");
    Category category;
    category.Name = row.Fields[0];
    category.Percent = Number(path, row, row.Fields[1]);
    if (row.Fields.size() == 3) {
      if (row.Fields[2] != "drop lowest")
        Fail(path, row, "the third field may only be \"drop lowest\"");
      category.DropLowest = true;
    }
    categories.Add(category);
  }
  return SaveCategoryFile(categories);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string_view kind = argc == 4 ? argv[1] : "";
  if (kind != "letters" && kind != "categories") {
    std::fprintf(stderr, "usage: %s letters|categories SOURCE OUTPUT\n", argv[0]);
    return 2;
  }
  try {
    SaveFileAtomically(argv[3], kind == "letters" ? LetterFile(argv[2]) : CategoryFile(argv[2]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
