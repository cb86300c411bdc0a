/*
 * Implements the byte reader and writer. Fixed-width fields are copied with memcpy in the
 * machine's own byte order, which the static_asserts below pin to little-endian with 8-byte
 * doubles so that it matches the file layout. Every multi-byte read goes through ReadBytes, which
 * calls Require first. A short read therefore throws FileReadError before the position moves.
 * ReadFailureText turns each failure reason into the English text that windows show.
 */
#include "byte_stream.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the file readers assume a little-endian machine");
static_assert(sizeof(double) == 8);

const char* ReadFailureText(ReadFailure reason) {
  switch (reason) {
    case ReadFailure::EndsEarly:
      return "the file ends too early";
    case ReadFailure::DeclaresTooMuch:
      return "the file declares more students, grades or texts than it holds";
    case ReadFailure::NotAGradebook:
      return "the file is not a gradebook";
    case ReadFailure::Damaged:
      return "the file is damaged";
    case ReadFailure::UnsafeKeyDerivation:
      return "the file asks for more memory or time to unlock than Quillmark allows";
    case ReadFailure::KeyNotDerived:
      return "there is not enough memory to unlock the file";
    case ReadFailure::NotARecoveryCopy:
      return "the file is not a recovery copy";
  }
  // Reached only by a value outside the enum, for example one cast from an unlisted integer; it
  // gets the generic "damaged" wording.
  return "the file is damaged";
}

void ByteReader::RequireItems(uint64_t count, size_t minimumSize) const {
  // Dividing instead of multiplying keeps count * minimumSize from overflowing. For example, with
  // 10 bytes left and minimumSize 4, a count of 2 passes (10 / 4 = 2) and a count of 3 throws. A
  // minimumSize of 0 skips the check.
  if (minimumSize != 0 && count > Remaining() / minimumSize)
    throw FileReadError(ReadFailure::DeclaresTooMuch);
}

uint8_t ByteReader::ReadByte() {
  Require(1);
  return static_cast<uint8_t>(data_[pos_++]);
}

// The two bytes are read unsigned and their bits reinterpreted, so 0xFFFF becomes -1.
int16_t ByteReader::ReadInt16() {
  return static_cast<int16_t>(ReadUInt16());
}

uint16_t ByteReader::ReadUInt16() {
  uint16_t value;
  std::memcpy(&value, ReadBytes(2).data(), 2);
  return value;
}

int32_t ByteReader::ReadInt32() {
  int32_t value;
  std::memcpy(&value, ReadBytes(4).data(), 4);
  return value;
}

double ByteReader::ReadReal() {
  double value;
  std::memcpy(&value, ReadBytes(8).data(), 8);
  return value;
}

// The returned view points into the caller's data and lives only as long as that data. The
// position advances only after Require has succeeded.
std::string_view ByteReader::ReadBytes(size_t count) {
  Require(count);
  std::string_view bytes = data_.substr(pos_, count);
  pos_ += count;
  return bytes;
}

void ByteWriter::WriteUInt16(uint16_t value) {
  char bytes[2];
  std::memcpy(bytes, &value, 2);
  bytes_.append(bytes, 2);
}

void ByteWriter::WriteInt32(int32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  bytes_.append(bytes, 4);
}

void ByteWriter::WriteReal(double value) {
  char bytes[8];
  std::memcpy(bytes, &value, 8);
  bytes_.append(bytes, 8);
}

// Once one text fails UTF-8 validation, allUtf8_ stays false and later texts are not examined.
// Texts made only of ASCII never change either flag.
void ByteWriter::NoteText(std::string_view bytes) {
  if (!allUtf8_ || IsAscii(bytes)) return;
  beyondAscii_ = true;
  allUtf8_ = IsValidUtf8(bytes);
}
