#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An encrypted gradebook file: a header of this program's own, then a version
// 2.0 gradebook file sealed with XChaCha20-Poly1305 under a key that Argon2id
// derives from the password (both from libsodium). The header is the cipher's
// associated data, so a changed byte anywhere makes the file refuse to open.
//
// The header, little-endian:
//   magic     9 bytes   0x00 0x07 "QMCRYPT": read as a version 2.0 file, an
//                       unprotected gradebook of an unknown version, which
//                       earlier versions of the program refuse
//   version   uint16    kEncryptedFileVersion
//   passes    uint32    Argon2id passes (opslimit)
//   memory    uint64    Argon2id memory in bytes (memlimit)
//   salt      16 bytes  random, new at every save
//   nonce     24 bytes  random, new at every save
// The sealed gradebook with its 16-byte tag follows.

struct KeyDerivation {
  uint32_t Passes = 0;
  uint64_t MemoryBytes = 0;
  bool operator==(const KeyDerivation&) const = default;
};

// What files are written with: opening a 2,000 x 300 class takes about 0.3 s
// on two cores (bench/file_bench.cpp).
inline constexpr KeyDerivation kFileKeyDerivation{3, uint64_t{64} << 20};
// What a file may ask for. Below is libsodium's least; above would let a file
// made to be hostile take gigabytes of memory or minutes before the password
// is even tried. The upper bounds leave room to raise kFileKeyDerivation.
inline constexpr KeyDerivation kLeastKeyDerivation{1, 8192};
inline constexpr KeyDerivation kMostKeyDerivation{10, uint64_t{1} << 30};

inline constexpr uint16_t kEncryptedFileVersion = 1;
inline constexpr size_t kEncryptedHeaderSize = 9 + 2 + 4 + 8 + 16 + 24;

struct EncryptedHeader {
  uint16_t Version = kEncryptedFileVersion;
  KeyDerivation Derivation;
  std::array<unsigned char, 16> Salt{};
  std::array<unsigned char, 24> Nonce{};
};

// The data starts with the encrypted file's magic.
bool IsEncryptedFile(std::string_view data);

// Reads the header of an encrypted file. Nothing for a version this program
// does not read. Throws FileReadError when the data ends before the header
// and the tag, or when the key derivation lies outside kLeastKeyDerivation to
// kMostKeyDerivation (before anything is derived).
std::optional<EncryptedHeader> ReadEncryptedHeader(std::string_view data);
std::string WriteEncryptedHeader(const EncryptedHeader& header);

// Seals `plain` under `password` with a new salt and nonce: the whole file.
// Throws FileWriteError when the key cannot be derived (memory).
std::string EncryptGradebookBytes(std::string_view plain, std::string_view password,
                                  KeyDerivation derivation = kFileKeyDerivation);

// The sealed bytes of `data`, whose header `header` is, opened with
// `password`; nothing when the password is wrong or any byte was changed.
// Throws FileReadError when the key cannot be derived (memory). The caller
// wipes the result when done.
std::optional<std::string> DecryptGradebookBytes(std::string_view data,
                                                 const EncryptedHeader& header,
                                                 std::string_view password);

// Overwrites a secret (a password, plain bytes) before its memory is let go.
void WipeSecret(void* data, size_t size);
void WipeSecret(std::string& secret);
