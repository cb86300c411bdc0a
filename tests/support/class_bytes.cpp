#include "class_bytes.h"

#include <memory>

#include "gradebook.h"
#include "gradebook_table.h"

const PasswordPrompt kNoPassword = [](const std::string&) { return false; };

std::string ClassBytes(const std::vector<Pupil>& pupils, const FileCharset& charset) {
  Gradebook book;
  book.NewGradebook();
  TableOf(book).SetColCount(4);
  TableOf(book).SetRowCount(static_cast<int>(pupils.size()) + 3);
  TableOf(book).SetCell(2, 1, "Quiz");
  TableOf(book).SetGrade(2, book.NewGrade());
  for (size_t i = 0; i < pupils.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    auto student = std::make_unique<Student>();
    student->ID = pupils[i].ID;
    student->Notes = pupils[i].Notes;
    TableOf(book).SetStudent(row, std::move(student));
    TableOf(book).SetCell(1, row, pupils[i].Name);
    TableOf(book).SetCell(2, row, pupils[i].Entry);
  }
  return WriteGradebook(book, charset);
}
