#include "class_bytes.h"

#include <memory>

#include "gradebook.h"

const PasswordPrompt kNoPassword = [](const std::string&) { return false; };

std::string ClassBytes(const std::vector<Pupil>& pupils, const FileCharset& charset) {
  Gradebook book;
  book.NewGradebook();
  book.Table.SetColCount(4);
  book.Table.SetRowCount(static_cast<int>(pupils.size()) + 3);
  book.Table.SetCell(2, 1, "Quiz");
  book.Table.SetGrade(2, book.NewGrade());
  for (size_t i = 0; i < pupils.size(); ++i) {
    const int row = static_cast<int>(i) + 2;
    auto student = std::make_unique<Student>();
    student->ID = pupils[i].ID;
    student->Notes = pupils[i].Notes;
    book.Table.SetStudent(row, std::move(student));
    book.Table.SetCell(1, row, pupils[i].Name);
    book.Table.SetCell(2, row, pupils[i].Entry);
  }
  return WriteGradebook(book, charset);
}
