#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files hold text in a single-byte character set that the teacher
// chooses (Windows-1252 unless told otherwise); the program holds UTF-8.
// A FileCharset converts at the file boundary and nowhere else.

struct CharsetTables;

// One of the character sets offered for files.
struct OfferedCharset {
  const char* Name;         // as the settings and quillmark-cli spell it
  const char* Description;  // for the choice the teacher sees, in English
};

class FileCharset {
 public:
  // Windows-1252.
  FileCharset();
  // The set called `name` (letter case aside; "windows-1250" or "cp1250"),
  // or nothing when it is not one of the offered sets.
  static std::optional<FileCharset> FromName(std::string_view name);
  // Every set offered, Windows-1252 first.
  static const std::vector<OfferedCharset>& Offered();
  static constexpr const char* kDefaultName = "windows-1252";

  // "windows-1252" and the like.
  const std::string& Name() const;

  // One byte per character. A character the set has no byte for, and each
  // byte that is not part of valid UTF-8, becomes "?".
  std::string Encode(std::string_view utf8) const;
  // A byte the set leaves undefined becomes the character U+0000 plus its
  // value (a C1 control for most), which Encode turns back into the same
  // byte: any file text survives a read and a write unchanged.
  std::string Decode(std::string_view bytes) const;
  // The text as it reads back from a file field that keeps at most
  // `maxChars` characters: cut, and every character without a byte made "?".
  std::string SavedForm(std::string_view utf8,
                        size_t maxChars = std::numeric_limits<size_t>::max()) const;
  // True when Encode keeps every character.
  bool CanKeep(std::string_view utf8) const;

  bool operator==(const FileCharset& other) const { return tables_ == other.tables_; }

 private:
  explicit FileCharset(const CharsetTables* tables) : tables_(tables) {}
  const CharsetTables* tables_;
};
