// Letter-table files ("default.ltd", "gln"): what is saved must load again,
// and after one round (numbers cut to three digits) the bytes stay the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "letter_table.h"
#include "letter_table_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LetterTable letters, thresholds;
  FileCharset readIn;  // saved in it again, as the program does
  try {
    readIn = LoadLetterTables(bytes, letters, thresholds);
  } catch (const FileReadError&) {
    return 0;
  }
  const auto reopen = [](const std::string& file) {
    LetterTable a, b;
    const FileCharset set = LoadLetterTables(file, a, b);
    return SaveLetterTables(a, b, set);
  };
  const std::string second = reopen(SaveLetterTables(letters, thresholds, readIn));
  if (reopen(second) != second) std::abort();
  return 0;
}
