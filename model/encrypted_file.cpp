/*
 * Seals gradebook bytes into the encrypted file format and opens them again with libsodium.
 * Encrypting draws a fresh salt and nonce, derives a key with Argon2id and seals the plain bytes
 * after the header, with the header as associated data. Opening relies on ReadEncryptedHeader
 * having checked the magic, version and derivation limits, then derives the same key and opens the
 * rest. The derived key lives only in a FileKey, which wipes it when destroyed.
 */
#include "encrypted_file.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

#include "byte_stream.h"

namespace {

constexpr std::string_view kMagic("\x00\x07QMCRYPT", 9);
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;

static_assert(std::tuple_size_v<decltype(EncryptedHeader::Salt)> == crypto_pwhash_SALTBYTES);
static_assert(std::tuple_size_v<decltype(EncryptedHeader::Nonce)> ==
              crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);

void RequireSodium() {
  // sodium_init runs once, on the first call; a failure is remembered, and every later call throws
  // again.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("The cryptography library could not start.");
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

uint64_t ReadLittleEndian(ByteReader& reader, size_t size) {
  const std::string_view bytes = reader.ReadBytes(size);
  uint64_t value = 0;
  // The last byte read is the most significant: bytes 01 02 give 0x0201.
  for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

void AppendLittleEndian(std::string& out, uint64_t value, size_t size) {
  // Lowest byte first, `size` bytes: 0x0201 in 2 bytes appends 01 02.
  for (size_t i = 0; i < size; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

bool WithinLimits(const KeyDerivation& derivation) {
  return derivation.Passes >= kLeastKeyDerivation.Passes &&
         derivation.Passes <= kMostKeyDerivation.Passes &&
         derivation.MemoryBytes >= kLeastKeyDerivation.MemoryBytes &&
         derivation.MemoryBytes <= kMostKeyDerivation.MemoryBytes;
}

// The key, wiped when it goes out of scope.
class FileKey {
 public:
  FileKey() = default;
  // Copies are deleted, so the key bytes stay in the one object that wipes them.
  FileKey(const FileKey&) = delete;
  FileKey& operator=(const FileKey&) = delete;
  ~FileKey() { WipeSecret(bytes_.data(), bytes_.size()); }

  // False when libsodium could not derive it (not enough memory).
  bool Derive(std::string_view password, const EncryptedHeader& header) {
    // It uses the header's salt, passes and memory, so the same header and password give the same
    // key when reading as when writing.
    return crypto_pwhash(bytes_.data(), bytes_.size(), password.data(), password.size(),
                         header.Salt.data(), header.Derivation.Passes,
                         static_cast<size_t>(header.Derivation.MemoryBytes),
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
  }
  const unsigned char* Data() const { return bytes_.data(); }

 private:
  std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES> bytes_{};
};

}  // namespace

bool IsEncryptedFile(std::string_view data) {
  // substr clamps, so data shorter than the magic just compares unequal.
  return data.substr(0, kMagic.size()) == kMagic;
}

std::optional<EncryptedHeader> ReadEncryptedHeader(std::string_view data) {
  ByteReader reader(data);
  if (reader.ReadBytes(kMagic.size()) != kMagic) throw FileReadError(ReadFailure::NotAGradebook);
  EncryptedHeader header;
  header.Version = reader.ReadUInt16();
  // Nothing past the version is read for a version this code does not know.
  if (header.Version != kEncryptedFileVersion) return std::nullopt;
  header.Derivation.Passes = static_cast<uint32_t>(ReadLittleEndian(reader, 4));
  header.Derivation.MemoryBytes = ReadLittleEndian(reader, 8);
  std::memcpy(header.Salt.data(), reader.ReadBytes(header.Salt.size()).data(), header.Salt.size());
  std::memcpy(header.Nonce.data(), reader.ReadBytes(header.Nonce.size()).data(),
              header.Nonce.size());
  // The tag's bytes must be present too, so a file too short to open fails before any key is
  // derived.
  reader.Require(kTagSize);
  // The limits are checked before any derivation, so a header cannot make Derive ask for more than
  // kMostKeyDerivation.
  if (!WithinLimits(header.Derivation)) throw FileReadError(ReadFailure::UnsafeKeyDerivation);
  return header;
}

std::string WriteEncryptedHeader(const EncryptedHeader& header) {
  std::string out(kMagic);
  AppendLittleEndian(out, header.Version, 2);
  AppendLittleEndian(out, header.Derivation.Passes, 4);
  AppendLittleEndian(out, header.Derivation.MemoryBytes, 8);
  out.append(reinterpret_cast<const char*>(header.Salt.data()), header.Salt.size());
  out.append(reinterpret_cast<const char*>(header.Nonce.data()), header.Nonce.size());
  return out;
}

std::string EncryptGradebookBytes(std::string_view plain, std::string_view password,
                                  KeyDerivation derivation) {
  RequireSodium();
  EncryptedHeader header;
  header.Derivation = derivation;
  randombytes_buf(header.Salt.data(), header.Salt.size());
  randombytes_buf(header.Nonce.data(), header.Nonce.size());
  FileKey key;
  if (!key.Derive(password, header))
    throw FileWriteError("There is not enough memory to encrypt the gradebook.");

  std::string file = WriteEncryptedHeader(header);
  // Room for the sealed bytes and the tag after the 63-byte header: 1,000 plain bytes make a
  // 1,079-byte file.
  file.resize(kEncryptedHeaderSize + plain.size() + kTagSize);
  auto* sealed = reinterpret_cast<unsigned char*>(file.data() + kEncryptedHeaderSize);
  // The header bytes at the start of `file` are the associated data, bound into the tag but left
  // readable.
  crypto_aead_xchacha20poly1305_ietf_encrypt(sealed, nullptr, Bytes(plain), plain.size(),
                                             Bytes(file), kEncryptedHeaderSize, nullptr,
                                             header.Nonce.data(), key.Data());
  return file;
}

std::optional<std::string> DecryptGradebookBytes(std::string_view data,
                                                 const EncryptedHeader& header,
                                                 std::string_view password) {
  RequireSodium();
  // This keeps sealed.size() - kTagSize below from wrapping around.
  if (data.size() < kEncryptedHeaderSize + kTagSize) throw FileReadError(ReadFailure::EndsEarly);
  FileKey key;
  if (!key.Derive(password, header)) throw FileReadError(ReadFailure::KeyNotDerived);
  const std::string_view sealed = data.substr(kEncryptedHeaderSize);
  std::string plain(sealed.size() - kTagSize, '\0');
  // A wrong password and a changed byte both fail the tag check in the same way, so the caller
  // cannot tell them apart.
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(
          reinterpret_cast<unsigned char*>(plain.data()), nullptr, nullptr, Bytes(sealed),
          sealed.size(), Bytes(data), kEncryptedHeaderSize, header.Nonce.data(), key.Data()) != 0)
    return std::nullopt;
  return plain;
}

void WipeSecret(void* data, size_t size) {
  sodium_memzero(data, size);
}

void WipeSecret(std::string& secret) {
  // The bytes are wiped before the clear, since clear alone does not overwrite them.
  WipeSecret(secret.data(), secret.size());
  secret.clear();
}
