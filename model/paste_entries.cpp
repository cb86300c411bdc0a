/*
 * Splits clipboard text into rows of tab-separated cells, then lays each cell over the gradebook's
 * face coordinates. Each cell becomes either a write or one skip counted by reason. Planning
 * leaves the book unchanged.
 */
#include "paste_entries.h"

#include <algorithm>

#include "gradebook.h"

TextBlock ReadTextBlock(std::string_view text) {
  TextBlock block;
  // The loop stops when no text is left, so "a\n" gives one row. "a\n\n" gives two rows, the
  // second holding a single empty cell.
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::vector<std::string>& row = block.emplace_back();
    for (;;) {
      const size_t tab = line.find('\t');
      // Every line yields at least one cell, and "x\t" yields the cells "x" and "".
      row.emplace_back(line.substr(0, tab));
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
  }
  return block;
}

EntryPastePlan PlanEntryPaste(const Gradebook& book, int firstStudent, int firstGrade,
                              const TextBlock& block) {
  EntryPastePlan plan;
  for (size_t i = 0; i < block.size(); ++i) {
    const int student = firstStudent + static_cast<int>(i);
    for (size_t j = 0; j < block[i].size(); ++j) {
      const int grade = firstGrade + static_cast<int>(j);
      // The tests run in order: averages first, then names, then beyond. A cell at student -2 and
      // grade -1 therefore counts as an average.
      if (student == -2 || grade == -2) {
        ++plan.SkippedAverages;
      } else if (student == -1 || grade == -1) {
        ++plan.SkippedNames;
      } else if (student >= book.StudentCount() || grade >= book.GradeCount()) {
        ++plan.SkippedBeyond;
      } else if (const Grade* record = book.GradeAt(grade); record && record->Curve) {
        ++plan.SkippedCurved;
        const std::string& name = book.GradeName(grade);
        if (std::find(plan.CurvedGrades.begin(), plan.CurvedGrades.end(), name) ==
            plan.CurvedGrades.end())
          plan.CurvedGrades.push_back(name);
      } else {
        plan.Writes.push_back({student, grade, block[i][j]});
      }
    }
  }
  return plan;
}
