/*
 * Turns a parsed CSV file of scores into a plan, then applies that plan to a gradebook.
 * PlanScoreImport builds one StudentIndex from the book and looks up each record's normalized key
 * in it. It sorts each record into a ScoreLine without changing the book. ImportScores then writes
 * only the Write and Replace lines, so a caller can show the plan before applying it. The plan
 * holds student indexes, so the book's students must stay as they were between the two calls.
 */
#include "score_import.h"

#include <algorithm>
#include <unordered_map>

#include "entries.h"
#include "gradebook.h"

namespace {

// The students of each normalized key: IDs and names apart.
struct StudentIndex {
  std::unordered_map<std::string, std::vector<int>> ById;
  std::unordered_map<std::string, std::vector<int>> ByName;

  // Every student is indexed by name, and only students with a record and a non-blank ID are also
  // indexed by ID. A list holds more than one student where keys collide after normalizing, and
  // the plan reports such a key as ambiguous.
  explicit StudentIndex(const Gradebook& book) {
    for (int student = 0; student < book.StudentCount(); ++student) {
      const Student* record = book.StudentAt(student);
      if (record && !IsBlank(record->ID)) ById[NormalizeKey(record->ID)].push_back(student);
      ByName[NormalizeKey(book.StudentName(student))].push_back(student);
    }
  }

  // The students the key names: by ID when any student has it, else by name.
  const std::vector<int>* Find(const std::string& key) const {
    // An ID wins even when the key is also another student's name. If student 0 has ID "7" and
    // student 3 is named "7", the key "7" finds only student 0.
    if (const auto id = ById.find(key); id != ById.end()) return &id->second;
    if (const auto name = ByName.find(key); name != ByName.end()) return &name->second;
    return nullptr;
  }
};

// A missing column reads as empty: column 5 of a two-field record, or column -1, yields the empty
// string, which then counts as no key or no score.
const std::string& FieldOf(const CsvRecord& record, int column) {
  static const std::string kEmpty;
  return column >= 0 && column < static_cast<int>(record.Fields.size()) ? record.Fields[column]
                                                                        : kEmpty;
}

}  // namespace

int ScoreImportPlan::Count(ScoreMatch match) const {
  return static_cast<int>(std::count_if(Lines.begin(), Lines.end(),
                                        [&](const ScoreLine& l) { return l.Match == match; }));
}

ScoreImportPlan PlanScoreImport(const Gradebook& book, const CsvFile& file,
                                const ScoreImportChoice& choice) {
  const StudentIndex index(book);
  std::unordered_map<std::string, int> lineOfKey;
  std::unordered_map<int, int> lineOfStudent;
  ScoreImportPlan plan;
  for (const CsvRecord& record : file.Records) {
    ScoreLine line;
    line.Line = record.Line;
    line.Key = FieldOf(record, choice.KeyColumn);
    line.Score = FieldOf(record, choice.ScoreColumn);
    const std::string key = NormalizeKey(line.Key);
    // Blank keys are exempt from the duplicate check, so several keyless lines each become
    // NotFound instead of throwing. A repeated key throws with this line and the first line that
    // had it, and the whole plan is lost.
    if (!key.empty()) {
      const auto [first, added] = lineOfKey.emplace(key, record.Line);
      if (!added) throw CsvError(CsvProblem::DuplicateKey, record.Line, 0, 0, first->second);
    }
    // Skipping the lookup for an empty key keeps it from matching students whose names normalize
    // to empty, which the name index does hold.
    const std::vector<int>* students = key.empty() ? nullptr : index.Find(key);
    if (students == nullptr) {
      line.Match = ScoreMatch::NotFound;
    } else if (students->size() > 1) {
      line.Match = ScoreMatch::Ambiguous;
    } else {
      line.Student = students->front();
      // Two different keys can reach one student, one by ID and one by name. That throws as well,
      // since both lines would write the same cell.
      const auto [first, added] = lineOfStudent.emplace(line.Student, record.Line);
      if (!added) throw CsvError(CsvProblem::DuplicateKey, record.Line, 0, 0, first->second);
      // With Grade -1 Existing stays empty, so every valid score becomes Write and none becomes
      // Keep.
      if (choice.Grade >= 0) line.Existing = book.EntryText(line.Student, choice.Grade);
      double value = 0;
      // Blank scores are caught before parsing, and invalid ones before the existing entry is
      // consulted, so Keep and Replace apply only to parseable scores.
      if (IsBlank(line.Score))
        line.Match = ScoreMatch::NoScore;
      else if (ParseEntry(line.Score, value, book.LetterToNumber) == EntryKind::Invalid)
        line.Match = ScoreMatch::NotAScore;
      else if (IsBlank(line.Existing))
        line.Match = ScoreMatch::Write;
      else
        line.Match = choice.ReplaceExisting ? ScoreMatch::Replace : ScoreMatch::Keep;
    }
    plan.Lines.push_back(std::move(line));
  }
  return plan;
}

ScoreImportResult ImportScores(Gradebook& book, const ScoreImportPlan& plan,
                               const ScoreImportChoice& choice, const std::string& newGradeName) {
  ScoreImportResult result;
  // A plan with nothing to write returns an empty result without appending a new grade.
  if (plan.ToWrite() == 0) return result;
  int grade = choice.Grade;
  // Any Grade outside the book, not only -1, makes a new grade at the end.
  if (grade < 0 || grade >= book.GradeCount()) {
    book.AppendGrade(newGradeName);
    grade = book.GradeCount() - 1;
    result.NewGrade = true;
  }
  result.Column = Gradebook::GradeColumn(grade);
  for (const ScoreLine& line : plan.Lines) {
    if (line.Match != ScoreMatch::Write && line.Match != ScoreMatch::Replace) continue;
    const int row = Gradebook::StudentRow(line.Student);
    // Before is read from the cell ahead of SetEntry, so each change keeps the old text of its
    // table row and column.
    result.Changes.push_back({row, book.CellText(result.Column, row), line.Score});
    book.SetEntry(line.Student, grade, line.Score);
  }
  return result;
}
