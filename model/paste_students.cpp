#include "paste_students.h"

#include <memory>
#include <string_view>
#include <unordered_map>

#include "entries.h"
#include "gradebook.h"
#include "gradebook_table.h"

namespace {

// A new last column, or row, before the blank one of Edit Names mode; its
// index.
int AddColumn(Gradebook& book) {
  CellTable& table = TableOf(book);
  const int last = table.ColCount();
  table.SetColCount(last + 1);
  if (!book.EditNamesMode || last < 1) return last;
  table.MoveColumn(last, last - 1);
  return last - 1;
}

int AddRow(Gradebook& book) {
  CellTable& table = TableOf(book);
  const int last = table.RowCount();
  table.SetRowCount(last + 1);
  if (!book.EditNamesMode || last < 1) return last;
  table.MoveRow(last, last - 1);
  return last - 1;
}

}  // namespace

PasteResult PasteStudents(Gradebook& book, const std::vector<Student>& records,
                          const AveragesColumnTexts* averages) {
  PasteResult result;
  CellTable& table = TableOf(book);
  if (averages) {
    const int col = AddColumn(book);
    std::unique_ptr<Grade> grade = book.NewGrade();
    grade->Notes = averages->Notes;
    table.SetGrade(col, std::move(grade));
    table.SetCell(col, 1, averages->Name);
    result.AveragesColumn = col;
  }
  // The first row of each name, as the match reads names.
  std::unordered_map<std::string, int> rowsByName;
  for (int i = 0; i < book.StudentCount(); ++i)
    rowsByName.emplace(NormalizeKey(book.StudentName(i)), Gradebook::StudentRow(i));

  for (const Student& record : records) {
    int row = -1;
    const std::string key = NormalizeKey(record.Name);
    if (record.ID.empty() && book.StudentCount() > 0) {
      const auto match = rowsByName.find(key);
      if (match != rowsByName.end()) row = match->second;
    }
    if (row < 0) {
      row = AddRow(book);
      auto student = std::make_unique<Student>();
      CopyStudent(*student, record);
      table.SetStudent(row, std::move(student));
      table.SetCell(1, row, record.Name);
      rowsByName.emplace(key, row);
      ++result.AddedStudents;
    }
    if (averages && record.AverageValid) {
      table.SetCell(result.AveragesColumn, row, FormatNumber(record.Average));
      ++result.FilledCells;
    }
  }
  return result;
}
