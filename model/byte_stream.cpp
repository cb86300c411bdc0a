#include "byte_stream.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little,
              "the file readers assume a little-endian machine");
static_assert(sizeof(double) == 8);

void TByteReader::RequireItems(uint64_t count, size_t minimumSize) const {
  if (minimumSize != 0 && count > Remaining() / minimumSize) throw TFileReadError();
}

uint8_t TByteReader::ReadByte() {
  Require(1);
  return static_cast<uint8_t>(data_[pos_++]);
}

int16_t TByteReader::ReadInt16() {
  return static_cast<int16_t>(ReadUInt16());
}

uint16_t TByteReader::ReadUInt16() {
  uint16_t value;
  std::memcpy(&value, ReadBytes(2).data(), 2);
  return value;
}

int32_t TByteReader::ReadInt32() {
  int32_t value;
  std::memcpy(&value, ReadBytes(4).data(), 4);
  return value;
}

double TByteReader::ReadReal() {
  double value;
  std::memcpy(&value, ReadBytes(8).data(), 8);
  return value;
}

std::string_view TByteReader::ReadBytes(size_t count) {
  Require(count);
  std::string_view bytes = data_.substr(pos_, count);
  pos_ += count;
  return bytes;
}

void TByteWriter::WriteUInt16(uint16_t value) {
  char bytes[2];
  std::memcpy(bytes, &value, 2);
  bytes_.append(bytes, 2);
}

void TByteWriter::WriteInt32(int32_t value) {
  char bytes[4];
  std::memcpy(bytes, &value, 4);
  bytes_.append(bytes, 4);
}

void TByteWriter::WriteReal(double value) {
  char bytes[8];
  std::memcpy(bytes, &value, 8);
  bytes_.append(bytes, 8);
}
