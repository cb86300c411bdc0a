// The clipboard's block of student records with averages, read as a paste
// reads it: the count, then one record after another.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "byte_stream.h"
#include "clipboard_students.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    ReadStudentBlock(bytes);
  } catch (const FileReadError&) {
  }
  return 0;
}
