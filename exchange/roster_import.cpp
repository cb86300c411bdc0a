/*
 * Turns a class-list CSV into the students Paste is to take. It first collects the gradebook's
 * normalized IDs. Then it reads the name and ID from the chosen columns of each record, throws on
 * a repeated key, and sorts each remaining line into the known lines or the records to paste, each
 * with its file line.
 */
#include "roster_import.h"

#include <unordered_map>
#include <unordered_set>

#include "entries.h"
#include "gradebook.h"

namespace {

std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed; other whitespace stays.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

RosterPlan PlanRosterImport(const Gradebook& book, const CsvFile& file,
                            const RosterChoice& choice) {
  std::unordered_set<std::string> knownIds;
  for (int student = 0; student < book.StudentCount(); ++student)
    if (const Student* record = book.StudentAt(student); record && !IsBlank(record->ID))
      knownIds.insert(NormalizeKey(record->ID));
  std::unordered_map<std::string, int> lineOfKey;
  RosterPlan plan;
  for (const CsvRecord& record : file.Records) {
    Student student;
    // A column of -1 or past the record's fields leaves that value empty; an empty name skips the
    // line before any key is made.
    if (choice.NameColumn >= 0 && choice.NameColumn < static_cast<int>(record.Fields.size()))
      student.Name = Trimmed(record.Fields[choice.NameColumn]);
    if (choice.IdColumn >= 0 && choice.IdColumn < static_cast<int>(record.Fields.size()))
      student.ID = Trimmed(record.Fields[choice.IdColumn]);
    if (IsBlank(student.Name)) continue;
    // The ID names the student where there is one, else the name does.
    const std::string key = student.ID.empty() ? "name:" + NormalizeKey(student.Name)
                                               : "id:" + NormalizeKey(student.ID);
    const auto [first, added] = lineOfKey.emplace(key, record.Line);
    // Checked before the known-ID skip, so a repeat among known lines still throws, naming both
    // lines.
    if (!added) throw CsvError(CsvProblem::DuplicateKey, record.Line, 0, 0, first->second);
    if (!student.ID.empty() && knownIds.count(NormalizeKey(student.ID))) {
      plan.KnownLines.push_back(record.Line);
      continue;
    }
    plan.Records.push_back(std::move(student));
    plan.Lines.push_back(record.Line);
  }
  return plan;
}
