#include "import_version1.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entries.h"
#include "gradebook.h"
#include "stream_blocks.h"
#include "gradebook_table.h"

namespace {

using TextList = std::vector<std::string>;

const std::string& EntryOr(const TextList& list, size_t i, const std::string& fallback) {
  return i < list.size() ? list[i] : fallback;
}

// The grade's category: the position, among the non-blank names of the
// category-name column, of the first one that matches without regard to case
// and surrounding blanks; 0 when none does.
int32_t CategoryIndexFor(const TextList& categoryNames, const std::string& name) {
  const std::string key = NormalizeKey(name);
  int32_t position = 0;
  for (size_t i = 1; i < categoryNames.size(); ++i) {
    if (IsBlank(categoryNames[i])) continue;
    if (NormalizeKey(categoryNames[i]) == key) return position;
    ++position;
  }
  return 0;
}

// A letter column holds a header, the entries and one discarded last entry;
// its numbers come from the parallel column.
void BuildLetterTable(LetterTable& table, const TextList& numbers) {
  if (table.Count() > 0) table.Delete(table.Count() - 1);
  static const std::string kNone;
  for (int i = 0; i < table.Count(); ++i)
    table.SetValueAt(i, ParseNumberOrZero(EntryOr(numbers, static_cast<size_t>(i), kNone)));
  if (table.Count() > 0) table.Delete(0);
}

void ReadTexts(ByteReader& reader, LetterTable& table) {
  TextList texts;
  ReadStringList(reader, texts);
  table.Clear();
  for (std::string& text : texts) table.Add(std::move(text));
}

}  // namespace

void ImportVersion1(ByteReader& reader, Gradebook& book) {
  book.Teacher = ReadShortString(reader);
  book.ClassName = ReadShortString(reader);
  book.ClassNumber = ReadShortString(reader);
  book.PointsAreWeights = reader.ReadFlag();
  ReadShortBytes(reader);

  TextList dropLowest, categoryNames, categoryPercents, letterNumbers, thresholdNumbers;
  TextList gradeCategories, gradeWeights, gradePoints;
  ReadStringList(reader, dropLowest);
  if (dropLowest.empty()) dropLowest.push_back("Drop the Lowest");
  book.ShowLetters = reader.ReadFlag();
  ReadStringList(reader, categoryNames);
  ReadStringList(reader, categoryPercents);
  ReadTexts(reader, book.LetterToNumber);
  ReadStringList(reader, letterNumbers);
  ReadTexts(reader, book.NumberToLetter);
  ReadStringList(reader, thresholdNumbers);
  ReadStringList(reader, gradeCategories);
  ReadStringList(reader, gradeWeights);
  ReadStringList(reader, gradePoints);
  if (gradePoints.empty()) gradePoints.push_back("Points");

  const bool namesFixed = reader.ReadFlag();
  const int16_t rowValue = reader.ReadInt16();
  const int16_t colCount = reader.ReadInt16();
  // The smallest tables the program ever had: the names row and column, plus
  // the blank row and column in Edit Names mode.
  const int least = namesFixed ? 1 : 2;
  if (rowValue < least || colCount < least + 1) throw FileReadError(ReadFailure::NotAGradebook);
  // Every row list carries a count and one length byte per cell: the table
  // must fit in what is left before it is allocated.
  reader.RequireItems(static_cast<uint64_t>(rowValue) * (2 + static_cast<uint64_t>(colCount)), 1);

  TableOf(book) = CellTable(colCount, rowValue + 1);
  CellTable& table = TableOf(book);
  for (int row = 1; row <= rowValue; ++row) {
    const int count = ReadStringListCount(reader);
    for (int col = 0; col < count; ++col) {
      if (col < colCount)
        table.SetCell(col, row, ReadShortString(reader));
      else
        ReadShortBytes(reader);
    }
  }
  book.EditNamesMode = !namesFixed;

  const size_t perGrade = static_cast<size_t>(colCount) - 1;
  static const std::string kNone;
  const std::string defaultWeight = book.PointsAreWeights ? "100" : "1";
  const std::string firstCategory = EntryOr(categoryNames, 1, kNone);
  if (gradePoints.size() < perGrade) gradePoints.resize(perGrade);
  if (gradeWeights.size() < perGrade) gradeWeights.resize(perGrade, defaultWeight);
  if (gradeCategories.size() < perGrade) gradeCategories.resize(perGrade, firstCategory);

  table.SetCell(0, 1, "");
  for (int col = 2; col <= book.LastGradeColumn(); ++col) {
    const size_t entry = static_cast<size_t>(col) - 1;
    std::unique_ptr<Grade> grade = book.NewGrade();
    book.SetWeight(*grade, ParseNumberOrZero(gradeWeights[entry]));
    grade->Points = ParseNumberOrZero(gradePoints[entry]);
    if (grade->Points == 0 && !book.PointsAreWeights) grade->Points = 100;
    grade->CategoryIndex = CategoryIndexFor(categoryNames, gradeCategories[entry]);
    table.SetGrade(col, std::move(grade));
  }
  for (int row = 2; row <= book.LastStudentRow(); ++row)
    table.SetStudent(row, std::make_unique<Student>());

  book.Categories.Clear();
  for (size_t i = 1; i < categoryNames.size(); ++i) {
    if (IsBlank(categoryNames[i])) continue;
    Category category;
    category.Name = categoryNames[i];
    category.Percent = ParseNumberOrZero(EntryOr(categoryPercents, i, kNone));
    category.DropLowest = EntryOr(dropLowest, i, kNone) == "Yes";
    book.Categories.Add(std::move(category));
  }

  BuildLetterTable(book.LetterToNumber, letterNumbers);
  BuildLetterTable(book.NumberToLetter, thresholdNumbers);
  table.SetCell(0, 0, "Average");
}
