// Gradebook files of both versions, as the window and the tool open them:
// read, recompute, save. What is saved must load again. One round may still
// change the bytes (a letter-table number of 1.797E308 is written with three
// digits as 1.8E308, which is beyond a double and reads back as 0); after it
// the bytes must stay the same. The face reads every entry as shown.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "averages.h"
#include "byte_stream.h"
#include "gradebook.h"
#include "gradebook_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const PasswordPrompt accept = [](const std::string&) { return true; };
  // Saved in the set it was read in (UTF-8 when every text is), as the window does.
  FileCharset readIn;
  Gradebook book;
  try {
    if (ReadGradebook(book, bytes, accept, {}, &readIn) != LoadResult::Loaded) return 0;
  } catch (const FileReadError&) {
    return 0;
  }
  RefreshAverages(book);
  // What a reader sees agrees with what the refresh wrote.
  for (int i = 0; i < book.StudentCount(); ++i) {
    if (!book.StudentAt(i)) continue;
    const StudentAverageResult result = ComputeStudentAverage(book, i);
    if (result.Text != book.StudentAverageText(i)) std::abort();
    if (result.Valid != book.StudentAverage(i).has_value()) std::abort();
    for (int j = 0; j < book.GradeCount(); ++j) book.ShownEntryText(i, j);
  }
  std::string saved;
  try {
    saved = WriteGradebook(book, readIn);
  } catch (const FileWriteError&) {
    return 0;
  }
  const auto reopen = [&accept](const std::string& file) {
    Gradebook again;
    FileCharset set;
    if (ReadGradebook(again, file, accept, {}, &set) != LoadResult::Loaded) std::abort();
    RefreshAverages(again);
    return WriteGradebook(again, set);
  };
  const std::string second = reopen(saved);
  if (reopen(second) != second) std::abort();
  return 0;
}
