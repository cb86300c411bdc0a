#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files hold text in a character set that the teacher chooses: a
// single-byte set (Windows-1252 unless told otherwise) or UTF-8, which keeps
// every language; the program holds UTF-8. A FileCharset converts at the
// file boundary and nowhere else.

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
  // Every set offered, Windows-1252 first and UTF-8 last.
  static const std::vector<OfferedCharset>& Offered();
  static constexpr const char* kDefaultName = "windows-1252";
  static FileCharset Utf8();

  // "windows-1252", "utf-8" and the like.
  const std::string& Name() const;
  bool IsUtf8() const;
  // This set, or Windows-1252 for UTF-8: the set of a file (or an older
  // program's clipboard block) whose texts are not UTF-8.
  FileCharset SingleByteSet() const;

  // The file's bytes: one per character in a single-byte set, as they are in
  // UTF-8. A character the set has no byte for, and each byte that is not
  // part of valid UTF-8, becomes "?".
  std::string Encode(std::string_view utf8) const;
  // The same, cut to at most `maxBytes` bytes at a character boundary (a
  // short text of a file keeps 255 bytes).
  std::string Encode(std::string_view utf8, size_t maxBytes) const;
  // A byte the set leaves undefined becomes the character U+0000 plus its
  // value (a C1 control for most), which Encode turns back into the same
  // byte: any file text survives a read and a write unchanged. In UTF-8 a
  // byte that is not part of a character becomes U+FFFD.
  std::string Decode(std::string_view bytes) const;
  // The text as it reads back from a file field that keeps at most
  // `maxBytes` bytes: cut, and every character without a byte made "?".
  std::string SavedForm(std::string_view utf8,
                        size_t maxBytes = std::numeric_limits<size_t>::max()) const;
  // True when Encode keeps every character.
  bool CanKeep(std::string_view utf8) const;

  bool operator==(const FileCharset& other) const { return tables_ == other.tables_; }

 private:
  explicit FileCharset(const CharsetTables* tables) : tables_(tables) {}
  const CharsetTables* tables_;
};

// True when every byte of `text` is ASCII.
bool IsAscii(std::string_view text);

// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

// The code point of the UTF-8 character at `text[at]` and its length in
// bytes; a byte that starts no well-formed character counts as a character
// of its own (U+FFFD).
struct Utf8Character {
  unsigned CodePoint = 0;
  size_t Length = 0;
};
Utf8Character Utf8CharacterAt(std::string_view text, size_t at);

// Reads the texts of one file. A fixed decoder reads every text in its set.
// A detecting one reads a file whose texts are all valid UTF-8, one at least
// beyond ASCII, as UTF-8, and any other file in the teacher's set (its
// single-byte set when that is UTF-8): a file of a single-byte set is taken
// for UTF-8 only when every one of its texts happens to be valid UTF-8.
class TextDecoder {
 public:
  explicit TextDecoder(FileCharset charset = {}) : charset_(charset), setting_(charset) {}
  static TextDecoder Detecting(FileCharset setting);

  // Throws NotUtf8AfterAll when a text is not UTF-8 after an earlier one was
  // read as UTF-8: the file must be read again in the single-byte set.
  std::string Decode(std::string_view bytes);
  // The set the texts were read in; for a file of ASCII texts alone, the
  // teacher's set (any set reads them alike).
  FileCharset ReadIn() const;

 private:
  enum class State { Fixed, Undecided, Utf8 };
  FileCharset charset_;  // fixed: the set; detecting: the single-byte set
  FileCharset setting_;
  State state_ = State::Fixed;
};

struct NotUtf8AfterAll {};
