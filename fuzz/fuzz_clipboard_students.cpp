// The clipboard's block of student records with averages, read and pasted as
// a paste does: the count, one record after another, then the records matched
// or added and their averages written into a new column.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "clipboard_students.h"
#include "clipboard_text.h"
#include "gradebook.h"
#include "paste_students.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const StudentBlock block = ReadStudentBlock(bytes);
  Gradebook book;
  book.NewGradebook();
  const AveragesColumnTexts column{"Averages", "Pasted Averages"};
  PasteStudents(book, block.Students, &column);
  StudentsAsText(book, true);
  return 0;
}
