// Encrypted gradebook files: the header is refused with FileReadError or read
// and written back to the same bytes, its key derivation within the limits.
// Files asking for the least derivation are also opened with a password, so
// that the dispatch and the refusal of a sealed part that does not
// authenticate are fuzzed without a costly derivation per input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "encrypted_file.h"
#include "gradebook.h"
#include "gradebook_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::optional<EncryptedHeader> header;
  try {
    header = ReadEncryptedHeader(bytes);
  } catch (const FileReadError&) {
    return 0;
  }
  if (!header) return 0;
  const KeyDerivation& derivation = header->Derivation;
  if (derivation.Passes < kLeastKeyDerivation.Passes ||
      derivation.Passes > kMostKeyDerivation.Passes ||
      derivation.MemoryBytes < kLeastKeyDerivation.MemoryBytes ||
      derivation.MemoryBytes > kMostKeyDerivation.MemoryBytes)
    std::abort();
  if (WriteEncryptedHeader(*header) != bytes.substr(0, kEncryptedHeaderSize)) std::abort();
  if (!(derivation == kLeastKeyDerivation)) return 0;

  Gradebook book;
  const PasswordPrompt refuse = [](const std::string&) { return false; };
  const EncryptedPasswordPrompt type = [](const PasswordTry& opens) { return opens("fuzz"); };
  try {
    ReadGradebook(book, bytes, refuse, {}, nullptr, type);
  } catch (const FileReadError&) {
  }
  return 0;
}
