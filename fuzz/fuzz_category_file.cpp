// Category files ("gca"): a list that loads saves to bytes that load the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "category_file.h"
#include "gradebook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CategoryList categories;
  FileCharset readIn;  // saved in it again, as the program does
  try {
    readIn = LoadCategoryFile(bytes, categories);
  } catch (const FileReadError&) {
    return 0;
  }
  const std::string saved = SaveCategoryFile(categories, readIn);
  CategoryList again;
  const FileCharset set = LoadCategoryFile(saved, again);  // what was saved must load
  if (SaveCategoryFile(again, set) != saved) std::abort();
  return 0;
}
