#include "class_bytes.h"

#include <memory>

#include "book_builder.h"
#include "gradebook.h"

const PasswordPrompt kNoPassword = [](const std::string&) { return false; };

std::string ClassBytes(const std::vector<Pupil>& pupils, const FileCharset& charset) {
  Gradebook book;
  ShapeBook(book, 1, static_cast<int>(pupils.size()), true);
  PlaceGrade(book, 0, "Quiz", book.NewGrade());
  for (size_t i = 0; i < pupils.size(); ++i) {
    const int s = static_cast<int>(i);
    auto student = std::make_unique<Student>();
    student->ID = pupils[i].ID;
    student->Notes = pupils[i].Notes;
    PlaceStudent(book, s, pupils[i].Name, std::move(student));
    SetEntry(book, s, 0, pupils[i].Entry);
  }
  return WriteGradebook(book, charset);
}
