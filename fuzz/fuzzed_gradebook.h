#pragma once

// What the fuzz targets that start from a gradebook file share.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "gradebook.h"
#include "gradebook_file.h"

// The bytes' sum: the options a target tries are chosen by it, so that the
// readers' test files serve as seeds unchanged.
inline uint8_t FuzzedChoice(const uint8_t* data, size_t size) {
  uint8_t choice = 0;
  for (size_t i = 0; i < size; ++i) choice = static_cast<uint8_t>(choice + data[i]);
  return choice;
}

// The gradebook the bytes hold, read with any password taken; false when
// they hold none.
inline bool ReadFuzzedGradebook(const uint8_t* data, size_t size, Gradebook& book) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    return TryReadGradebook(book, bytes, [](const std::string&) { return true; });
  } catch (const FileReadError&) {
    return false;
  }
}
