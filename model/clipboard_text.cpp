/*
 * Converts between a gradebook's students and tab-separated text lines. Writing flattens each
 * field so that it cannot split a line or a field, and reading takes back only each line's name
 * and ID.
 */
#include "clipboard_text.h"

#include "averages.h"
#include "entries.h"
#include "gradebook.h"

namespace {

void AppendField(std::string& out, std::string_view field) {
  for (char c : field) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) {
    // Newline is left out because lines are split on it first; trimming '\r' here is what lets
    // "\r\n" endings work.
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string StudentsAsText(const Gradebook& book, bool withAverages) {
  std::string out;
  for (int i = 0; i < book.StudentCount(); ++i) {
    const Student* student = book.StudentAt(i);
    AppendField(out, book.StudentName(i));
    out += '\t';
    // A row without a record still gets its tab, so the average stays in the third field.
    if (student) AppendField(out, student->ID);
    if (withAverages) {
      out += '\t';
      const StudentAverageResult average = ComputeStudentAverage(book, i);
      if (average.Valid) out += FormatNumber(average.Value);
    }
    out += '\n';
  }
  return out;
}

std::vector<Student> StudentsFromText(std::string_view text) {
  std::vector<Student> students;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    const size_t tab = line.find('\t');
    const std::string_view name = Trimmed(line.substr(0, tab));
    if (name.empty()) continue;
    Student student;
    student.Name = name;
    if (tab != std::string_view::npos) {
      std::string_view rest = line.substr(tab + 1);
      // Only the second field is kept: "Ann\t123\t7.5" gives the ID "123" and drops the average.
      student.ID = Trimmed(rest.substr(0, rest.find('\t')));
    }
    students.push_back(std::move(student));
  }
  return students;
}
