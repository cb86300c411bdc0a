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
  // The rows of each name, as the match reads names, in table order.
  std::unordered_map<std::string, std::vector<int>> rowsByName;
  for (int i = 0; i < book.StudentCount(); ++i)
    rowsByName[NormalizeKey(book.StudentName(i))].push_back(Gradebook::StudentRow(i));

  for (const Student& record : records) {
    int row = -1;
    const std::string key = NormalizeKey(record.Name);
    if (const auto match = rowsByName.find(key); match != rowsByName.end()) {
      if (record.ID.empty()) {
        row = match->second.front();
      } else {
        for (const int candidate : match->second)
          if (Student* student = table.StudentAt(candidate); student && student->ID.empty()) {
            student->ID = record.ID;
            result.FilledIds.push_back({candidate, record.ID});
            row = candidate;
            break;
          }
      }
    }
    if (row >= 0) {
      ++result.MatchedStudents;
    } else {
      row = AddRow(book);
      auto student = std::make_unique<Student>();
      CopyStudent(*student, record);
      table.SetStudent(row, std::move(student));
      table.SetCell(1, row, record.Name);
      rowsByName[key].push_back(row);
      ++result.AddedStudents;
    }
    if (averages && record.AverageValid) {
      table.SetCell(result.AveragesColumn, row, FormatNumber(record.Average));
      ++result.FilledCells;
    }
  }
  return result;
}
