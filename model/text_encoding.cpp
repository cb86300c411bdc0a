#include "text_encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsUndefinedIn1252(unsigned value) {
  return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

// One iconv descriptor per direction and thread: opening one is far dearer
// than a conversion, and a descriptor must not be shared between threads.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("iconv cannot convert between UTF-8 and Windows-1252");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as iconv can; returns false when it stopped at a
  // sequence it cannot convert (left at `in`).
  bool Convert(const char*& in, size_t& inLeft, char*& out, size_t& outLeft) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* input = const_cast<char*>(in);
    const size_t result = iconv(cd_, &input, &inLeft, &out, &outLeft);
    in = input;
    return result != static_cast<size_t>(-1);
  }

 private:
  iconv_t cd_;
};

Converter& ToFileConverter() {
  thread_local Converter converter("WINDOWS-1252", "UTF-8");
  return converter;
}

Converter& FromFileConverter() {
  thread_local Converter converter("UTF-8", "WINDOWS-1252");
  return converter;
}

// The length of the well-formed UTF-8 sequence at `text` and its code point;
// 0 when the bytes there are not one.
size_t DecodeUtf8(const unsigned char* text, size_t left, unsigned& codePoint) {
  const unsigned lead = text[0];
  size_t length;
  unsigned minimum;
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
  for (size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (text[i] & 0x3F);
  }
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return 0;
  return length;
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  // Every character gives exactly one byte, so the input size is enough room.
  std::string result(utf8.size(), '\0');
  const char* in = utf8.data();
  size_t inLeft = utf8.size();
  char* out = result.data();
  size_t outLeft = result.size();
  while (inLeft > 0) {
    if (ToFileConverter().Convert(in, inLeft, out, outLeft)) break;
    unsigned codePoint = 0;
    size_t length = DecodeUtf8(reinterpret_cast<const unsigned char*>(in), inLeft, codePoint);
    *out++ = IsUndefinedIn1252(codePoint) && length == 2 ? static_cast<char>(codePoint) : '?';
    --outLeft;
    if (length == 0) length = 1;
    in += length;
    inLeft -= length;
  }
  result.resize(result.size() - outLeft);
  return result;
}

std::string FromWindows1252(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  std::string result(bytes.size() * 3, '\0');
  const char* in = bytes.data();
  size_t inLeft = bytes.size();
  char* out = result.data();
  size_t outLeft = result.size();
  while (inLeft > 0) {
    if (FromFileConverter().Convert(in, inLeft, out, outLeft)) break;
    // Only the undefined bytes stop the conversion: keep them as C1 controls.
    const auto byte = static_cast<unsigned char>(*in);
    *out++ = static_cast<char>(0xC0 | (byte >> 6));
    *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    outLeft -= 2;
    ++in;
    --inLeft;
  }
  result.resize(result.size() - outLeft);
  return result;
}

std::string FileTextForm(std::string_view utf8, size_t maxChars) {
  std::string bytes = ToWindows1252(utf8);
  if (bytes.size() > maxChars) bytes.resize(maxChars);
  return FromWindows1252(bytes);
}
