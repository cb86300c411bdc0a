/*
 * Brings pasted student records into the gradebook in two steps. MatchPastedStudents decides,
 * without changing anything, where each record goes: an existing row, the new student of an
 * earlier record, or a new row. PasteStudents first adds the averages column when asked, then
 * reruns the matching and applies it. New rows come from AddRow, and new columns from AddColumn,
 * which keep the Edit Names blank row and column last.
 */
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
  // Outside Edit Names mode, or in an empty table, the new column stays at `last`. Otherwise it is
  // moved to `last - 1`, leaving the blank column at the end.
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

std::vector<PasteMatch> MatchPastedStudents(const Gradebook& book,
                                            const std::vector<Student>& records) {
  // The students of each name, as the match reads names, in table order,
  // then those the paste adds: where they are and whether they have an ID.
  struct Holder {
    PasteMatch Place;
    bool HasId = false;
  };
  std::unordered_map<std::string, std::vector<Holder>> byName;
  for (int i = 0; i < book.StudentCount(); ++i) {
    const Student* student = book.StudentAt(i);
    // Names are keyed with NormalizeKey. A row without a Student record counts as having an ID, so
    // it can never be given one.
    byName[NormalizeKey(book.StudentName(i))].push_back(
        {{Gradebook::StudentRow(i), -1, false}, !student || !student->ID.empty()});
  }
  std::vector<PasteMatch> matches;
  matches.reserve(records.size());
  for (size_t k = 0; k < records.size(); ++k) {
    const Student& record = records[k];
    std::vector<Holder>& holders = byName[NormalizeKey(record.Name)];
    PasteMatch match;
    if (record.ID.empty()) {
      // A record without an ID takes the first holder of its name. That holder may be a new
      // student added earlier in this paste, in which case the match carries SameAsRecord.
      if (!holders.empty()) match = holders.front().Place;
    } else {
      // Marking the holder stops a second record with an ID from filling the same student. For
      // example, two rows "Ann" with no IDs take the IDs of the first two pasted Anns, and a third
      // Ann with an ID becomes new.
      for (Holder& holder : holders)
        if (!holder.HasId) {
          holder.HasId = true;
          match = holder.Place;
          match.FillsId = true;
          break;
        }
    }
    // The new record becomes a holder of its name, so later records of that name join it. Without
    // an ID it can also take a later record's ID.
    if (match.IsNew()) holders.push_back({{-1, static_cast<int>(k), false}, !record.ID.empty()});
    matches.push_back(match);
  }
  return matches;
}

PasteResult PasteStudents(Gradebook& book, const std::vector<Student>& records,
                          const AveragesColumnTexts* averages) {
  PasteResult result;
  CellTable& table = TableOf(book);
  if (averages) {
    // The column is added before matching, even for an empty `records`. Adding a column does not
    // move any row.
    const int col = AddColumn(book);
    std::unique_ptr<Grade> grade = book.NewGrade();
    grade->Notes = averages->Notes;
    table.SetGrade(col, std::move(grade));
    table.SetCell(col, 1, averages->Name);
    result.AveragesColumn = col;
  }
  const std::vector<PasteMatch> matches = MatchPastedStudents(book, records);
  std::vector<int> rows(records.size(), -1);  // where each record went
  for (size_t k = 0; k < records.size(); ++k) {
    const Student& record = records[k];
    const PasteMatch& match = matches[k];
    int row = match.Row;
    // SameAsRecord always names an earlier record, so its entry in `rows` is already set.
    if (match.SameAsRecord >= 0) row = rows[static_cast<size_t>(match.SameAsRecord)];
    if (match.IsNew()) {
      row = AddRow(book);
      auto student = std::make_unique<Student>();
      CopyStudent(*student, record);
      table.SetStudent(row, std::move(student));
      table.SetCell(1, row, record.Name);
      ++result.AddedStudents;
    } else {
      // This count includes records that join a student added earlier in the same paste.
      ++result.MatchedStudents;
    }
    rows[k] = row;
    if (match.FillsId) {
      // The row may be one this paste added, when a record with an ID joins an earlier pasted
      // record that had none.
      table.StudentAt(row)->ID = record.ID;
      result.FilledIds.push_back({row, record.ID});
    }
    // Every record with a valid average writes its student's cell. A later record for the same row
    // overwrites it, and both writes are counted.
    if (averages && record.AverageValid) {
      table.SetCell(result.AveragesColumn, row, FormatNumber(record.Average));
      ++result.FilledCells;
    }
  }
  return result;
}
