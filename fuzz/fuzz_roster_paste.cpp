// A plain-text roster pasted into a gradebook, as Edit > Paste takes text:
// the text read as students, pasted twice (the second paste matches every
// student without an ID by name and adds only those with one), copied as text
// and read back, saved and loaded: the students are the same throughout, and
// every name reads back as it was or as the save's warning foretells.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "clipboard_text.h"
#include "gradebook.h"
#include "gradebook_file.h"
#include "paste_students.h"
#include "stream_blocks.h"
#include "text_encoding.h"
#include "text_losses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<Student> records = StudentsFromText(text);
  int withId = 0;
  for (const Student& record : records) {
    if (record.Name.empty()) std::abort();  // blank names are skipped
    if (!record.ID.empty()) ++withId;
  }
  Gradebook book;
  book.NewGradebook();
  const PasteResult first = PasteStudents(book, records, nullptr);
  if (first.AddedStudents > static_cast<int>(records.size())) std::abort();
  if (book.StudentCount() != first.AddedStudents) std::abort();
  const PasteResult second = PasteStudents(book, records, nullptr);
  if (second.AddedStudents != withId) std::abort();

  // Copied as text, the list reads back as the same students in table order;
  // a line break left inside a name (a lone "\r") is copied as a blank.
  const std::vector<Student> copied = StudentsFromText(StudentsAsText(book, false));
  if (static_cast<int>(copied.size()) != book.StudentCount()) std::abort();
  for (int i = 0; i < book.StudentCount(); ++i) {
    std::string name = book.StudentName(i);
    std::replace(name.begin(), name.end(), '\r', ' ');
    if (copied[i].Name != name) std::abort();
  }

  const FileCharset charset;
  std::string saved;
  try {
    saved = WriteGradebook(book, charset);
  } catch (const FileWriteError&) {
    return 0;  // more than a row record holds: refused with a message
  }
  Gradebook again;
  if (!TryReadGradebook(
          again, saved, [](const std::string&) { return true; }, charset))
    std::abort();
  if (again.StudentCount() != book.StudentCount()) std::abort();
  // A name reads back as it was, or as the save's warning foretells.
  std::vector<std::string> expected(static_cast<size_t>(book.StudentCount()));
  for (int i = 0; i < book.StudentCount(); ++i) expected[i] = book.StudentName(i);
  for (const TextLoss& loss : FindTextLosses(book, charset))
    if (loss.Field == TextField::StudentName) expected[loss.Student] = loss.Saved;
  for (int i = 0; i < book.StudentCount(); ++i)
    if (again.StudentName(i) != expected[i]) std::abort();
  return 0;
}
