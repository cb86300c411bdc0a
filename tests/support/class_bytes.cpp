/*
 * Builds a gradebook file in memory: a new book with one "Quiz" grade, then each pupil appended
 * with its ID, notes and quiz entry, then written in `charset`.
 */
#include "class_bytes.h"

#include <memory>

#include "book_builder.h"
#include "gradebook.h"

const PasswordPrompt kNoPassword = [](const std::string&) { return false; };

std::string ClassBytes(const std::vector<Pupil>& pupils, const FileCharset& charset) {
  Gradebook book;
  NewBook(book, true);
  book.AppendGrade("Quiz");
  for (size_t i = 0; i < pupils.size(); ++i) {
    const int s = static_cast<int>(i);
    Student student;
    student.ID = pupils[i].ID;
    student.Notes = pupils[i].Notes;
    book.AppendStudent(pupils[i].Name, student);
    // Row s is the student just appended, and column 0 is the only grade.
    book.SetEntry(s, 0, pupils[i].Entry);
  }
  return WriteGradebook(book, charset);
}
