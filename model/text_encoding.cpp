/*
 * Converts texts between the program's UTF-8 and the bytes of a file in one of the offered
 * character sets. On first use, each single-byte set gets two tables through iconv: one from each
 * byte to its character, and one sorted from character back to byte. A FileCharset only points at
 * one entry of that shared list, which never changes, so copies are cheap and equality compares
 * pointers. Decoding looks bytes up and encoding binary-searches characters. TextDecoder tracks,
 * across a file's texts, whether all of them so far have been UTF-8.
 */
#include "text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <utility>

// The conversion tables of one set, built once through iconv: every byte's
// character, and the byte of every character above ASCII.
struct CharsetTables {
  std::string Name;
  // Indexed by byte; each entry is that byte's character in UTF-8.
  std::array<std::string, 256> Characters;
  std::vector<std::pair<unsigned, char>> Bytes;  // sorted by code point
  bool Utf8 = false;                             // no tables: the file's bytes are the program's
};

namespace {

// The order matters: the default constructor takes the first entry and Utf8() the last, so
// Windows-1252 must stay first and UTF-8 last.
const std::vector<OfferedCharset> kOffered = {
    {"windows-1252", "Western European"}, {"windows-1250", "Central European"},
    {"windows-1251", "Cyrillic"},         {"windows-1253", "Greek"},
    {"windows-1254", "Turkish"},          {"windows-1257", "Baltic"},
    {"utf-8", "UTF-8 (every language)"},
};

constexpr std::string_view kUtf8Name = "utf-8";

// Handles only values below 0x10000, which covers the byte values 0 to 255 it is given here: 0xE9
// becomes C3 A9.
void AppendUtf8(std::string& out, unsigned codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// The length of the well-formed UTF-8 sequence at `text` and its code point;
// 0 when the bytes there are not one.
size_t DecodeUtf8(const unsigned char* text, size_t left, unsigned& codePoint) {
  const unsigned lead = text[0];
  size_t length;
  unsigned minimum;
  // Needs at least one byte at `text`. The lead bytes C0, C1 and those above F4 are refused at
  // once.
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (left < length) return 0;
  // E2 82 AC: the lead gives 2, then 2<<6|0x02 = 0x82, then 0x82<<6|0x2C = 0x20AC, with length 3.
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (text[i] & 0x3F);
  }
  // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates and values
  // past U+10FFFF are refused too.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

// iconv's name of an offered set: "WINDOWS-1250".
std::string IconvName(std::string_view name) {
  std::string result(name);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

CharsetTables BuildTables(const char* name) {
  // Converts from the set to UTF-8. A set that iconv cannot open stops the build with
  // std::runtime_error.
  iconv_t cd = iconv_open("UTF-8", IconvName(name).c_str());
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert from ") + name);
  CharsetTables tables;
  tables.Name = name;
  for (unsigned byte = 0; byte < 256; ++byte) {
    char in = static_cast<char>(byte);
    char* input = &in;
    size_t inLeft = 1;
    char out[8];
    char* output = out;
    size_t outLeft = sizeof out;
    // Resets the converter, so a failure on the previous byte leaves no state behind.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool converted = iconv(cd, &input, &inLeft, &output, &outLeft) != static_cast<size_t>(-1);
    std::string& character = tables.Characters[byte];
    // A byte the set leaves undefined keeps its own number as a character.
    if (converted && output != out)
      character.assign(out, output);
    else
      AppendUtf8(character, byte);
    // Reads the character back to a code point. ASCII results are left out of the reverse list
    // because Encode copies ASCII bytes straight through.
    unsigned codePoint = 0;
    DecodeUtf8(reinterpret_cast<const unsigned char*>(character.data()), character.size(),
               codePoint);
    if (codePoint >= 0x80) tables.Bytes.emplace_back(codePoint, static_cast<char>(byte));
  }
  iconv_close(cd);
  // A character that two bytes decode to keeps the first byte.
  std::stable_sort(tables.Bytes.begin(), tables.Bytes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // After the stable sort, equal code points sit in byte order, so unique keeps the lowest byte.
  tables.Bytes.erase(std::unique(tables.Bytes.begin(), tables.Bytes.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     tables.Bytes.end());
  return tables;
}

const std::vector<CharsetTables>& AllTables() {
  // Built on the first call. C++ runs this initialization once even when threads call at the same
  // time. FileCharset's pointers stay valid because the vector never changes afterwards.
  static const std::vector<CharsetTables> all = [] {
    std::vector<CharsetTables> tables;
    for (const OfferedCharset& offered : kOffered) {
      if (std::string_view(offered.Name) == kUtf8Name) {
        // UTF-8 needs no tables; the flag alone routes its texts.
        tables.push_back({offered.Name, {}, {}, true});
      } else {
        tables.push_back(BuildTables(offered.Name));
      }
    }
    return tables;
  }();
  return all;
}

std::string Lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return result;
}

// Copies the well-formed characters of `bytes` into `out` and puts
// `replacement` for each byte that is not part of one; false when it had to.
bool CopyUtf8(std::string_view bytes, std::string_view replacement, std::string& out) {
  // An invalid byte is skipped on its own and decoding restarts at the next byte, so C3 41 gives
  // the replacement, then "A".
  out.clear();
  out.reserve(bytes.size());
  bool valid = true;
  const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  while (left > 0) {
    unsigned codePoint = 0;
    size_t length = DecodeUtf8(text, left, codePoint);
    if (length > 0) {
      out.append(reinterpret_cast<const char*>(text), length);
    } else {
      length = 1;
      valid = false;
      out += replacement;
    }
    text += length;
    left -= length;
  }
  return valid;
}

// Encodes `utf8` into `out`; returns false when a character had to become "?".
bool EncodeInto(const CharsetTables& tables, std::string_view utf8, std::string& out) {
  // UTF-8 output keeps valid characters as they are and turns each stray byte into "?".
  if (tables.Utf8) return CopyUtf8(utf8, "?", out);
  out.clear();
  out.reserve(utf8.size());
  bool kept = true;
  const auto* text = reinterpret_cast<const unsigned char*>(utf8.data());
  size_t left = utf8.size();
  while (left > 0) {
    // ASCII goes straight through, so an ASCII "?" in the text does not count as lost.
    if (*text < 0x80) {
      out += static_cast<char>(*text++);
      --left;
      continue;
    }
    unsigned codePoint = 0;
    size_t length = DecodeUtf8(text, left, codePoint);
    char byte = '?';
    if (length > 0) {
      // A binary search in the code-point list. A character missing from the set, or a stray byte,
      // becomes a single "?".
      const auto found = std::lower_bound(tables.Bytes.begin(), tables.Bytes.end(), codePoint,
                                          [](const std::pair<unsigned, char>& entry,
                                             unsigned value) { return entry.first < value; });
      if (found != tables.Bytes.end() && found->first == codePoint) byte = found->second;
    } else {
      length = 1;
    }
    if (byte == '?') kept = false;
    out += byte;
    text += length;
    left -= length;
  }
  return kept;
}

}  // namespace

// Windows-1252, the first offered set.
FileCharset::FileCharset() : tables_(&AllTables().front()) {}

std::optional<FileCharset> FileCharset::FromName(std::string_view name) {
  std::string wanted = Lower(name);
  // Aliases: "CP1250" becomes "windows-1250" and "UTF8" becomes "utf-8". Other names must match
  // exactly once lowered.
  if (wanted.starts_with("cp")) wanted = "windows-" + wanted.substr(2);
  if (wanted == "utf8") wanted = kUtf8Name;
  for (const CharsetTables& tables : AllTables())
    if (tables.Name == wanted) return FileCharset(&tables);
  return std::nullopt;
}

const std::vector<OfferedCharset>& FileCharset::Offered() {
  return kOffered;
}

FileCharset FileCharset::Utf8() {
  return FileCharset(&AllTables().back());
}

const std::string& FileCharset::Name() const {
  return tables_->Name;
}

bool FileCharset::IsUtf8() const {
  return tables_->Utf8;
}

FileCharset FileCharset::SingleByteSet() const {
  return IsUtf8() ? FileCharset() : *this;
}

std::string FileCharset::Encode(std::string_view utf8) const {
  // ASCII is the same in every offered set, so it is returned without any lookup.
  if (IsAscii(utf8)) return std::string(utf8);
  std::string bytes;
  EncodeInto(*tables_, utf8, bytes);
  return bytes;
}

std::string FileCharset::Encode(std::string_view utf8, size_t maxBytes) const {
  std::string bytes = Encode(utf8);
  if (bytes.size() <= maxBytes) return bytes;
  // Backs up while the byte at the cut is a continuation byte. "aé" is 61 C3 A9, and a limit of 2
  // lands on A9, so the cut moves to 1 and leaves "a". bytes[cut] exists because the text is
  // longer than the limit. Single-byte sets cut at any byte.
  size_t cut = maxBytes;
  // Never inside a character: back to the first byte of the one cut.
  if (IsUtf8())
    while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
  bytes.resize(cut);
  return bytes;
}

std::string FileCharset::Decode(std::string_view bytes) const {
  if (IsAscii(bytes)) return std::string(bytes);
  std::string result;
  if (IsUtf8()) {
    CopyUtf8(bytes, "\uFFFD", result);
    return result;
  }
  // Reserves two UTF-8 bytes per file byte; longer characters just make the string grow.
  result.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80)
      result += byte;
    else
      result += tables_->Characters[value];
  }
  return result;
}

std::string FileCharset::SavedForm(std::string_view utf8, size_t maxBytes) const {
  // A round trip through the file's bytes, so the caller sees the cuts and the "?" marks a save
  // would make.
  return Decode(Encode(utf8, maxBytes));
}

bool FileCharset::CanKeep(std::string_view utf8) const {
  if (IsAscii(utf8)) return true;
  std::string bytes;
  // Encodes into a scratch string only for EncodeInto's result.
  return EncodeInto(*tables_, utf8, bytes);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsValidUtf8(std::string_view bytes) {
  const auto* text = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t left = bytes.size();
  // Empty input counts as valid.
  while (left > 0) {
    unsigned codePoint = 0;
    const size_t length = DecodeUtf8(text, left, codePoint);
    if (length == 0) return false;
    text += length;
    left -= length;
  }
  return true;
}

Utf8Character Utf8CharacterAt(std::string_view text, size_t at) {
  Utf8Character character;
  // `at` must lie inside `text`, since DecodeUtf8 reads the byte there.
  character.Length = DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()) + at,
                                text.size() - at, character.CodePoint);
  if (character.Length == 0) character = {0xFFFD, 1};
  return character;
}

TextDecoder TextDecoder::Detecting(FileCharset setting) {
  // Decodes in the single-byte set a non-UTF-8 file would need, and keeps the teacher's set for
  // ReadIn.
  TextDecoder decoder(setting.SingleByteSet());
  decoder.setting_ = setting;
  decoder.state_ = State::Undecided;
  return decoder;
}

std::string TextDecoder::Decode(std::string_view bytes) {
  // Once fixed, every text uses the set. ASCII decodes alike in all sets, so it decides nothing.
  if (state_ == State::Fixed || IsAscii(bytes)) return charset_.Decode(bytes);
  if (IsValidUtf8(bytes)) {
    state_ = State::Utf8;
    return std::string(bytes);
  }
  // Texts already returned as UTF-8 would be wrong in the single-byte set, so the file must be
  // read again from the start.
  if (state_ == State::Utf8) throw NotUtf8AfterAll();
  // The first non-ASCII text that is not UTF-8 fixes the single-byte set for the rest of the file,
  // even if later texts are valid UTF-8.
  state_ = State::Fixed;
  return charset_.Decode(bytes);
}

FileCharset TextDecoder::ReadIn() const {
  // Undecided means only ASCII was seen, so the teacher's set is reported.
  switch (state_) {
    case State::Fixed:
      return charset_;
    case State::Undecided:
      return setting_;
    case State::Utf8:
      break;
  }
  return FileCharset::Utf8();
}
