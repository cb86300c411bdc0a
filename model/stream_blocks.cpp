/*
 * Writes and reads the length-prefixed text and byte blocks of the files, converting text through
 * the writer's or reader's character set. Text writers encode first, pass the encoded bytes to
 * NoteText, and then write them. The stored length therefore counts file bytes, not UTF-8 bytes.
 */
#include "stream_blocks.h"

#include <cstdint>
#include <limits>

void WriteShortString(ByteWriter& writer, std::string_view text) {
  // Encoding with the limit cuts at a character boundary, so the later cut in WriteShortBytes
  // leaves this text alone.
  const std::string bytes = writer.Charset().Encode(text, kShortStringLimit);
  writer.NoteText(bytes);
  WriteShortBytes(writer, bytes);
}

std::string ReadShortString(ByteReader& reader) {
  return reader.DecodeText(ReadShortBytes(reader));
}

void WriteShortBytes(ByteWriter& writer, std::string_view bytes) {
  // The cut keeps the length within one byte.
  bytes = bytes.substr(0, kShortStringLimit);
  writer.WriteByte(static_cast<uint8_t>(bytes.size()));
  writer.WriteBytes(bytes);
}

std::string_view ReadShortBytes(ByteReader& reader) {
  const uint8_t length = reader.ReadByte();
  return reader.ReadBytes(length);
}

void WriteLongString(ByteWriter& writer, std::string_view text) {
  const std::string bytes = writer.Charset().Encode(text);
  writer.NoteText(bytes);
  // The length is stored as an int32, so a longer text cannot be written.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw FileWriteError("A note is too long to be saved.");
  writer.WriteInt32(static_cast<int32_t>(bytes.size()));
  writer.WriteBytes(bytes);
}

std::string ReadLongString(ByteReader& reader) {
  const int32_t length = reader.ReadInt32();
  // A negative length can only mean damage.
  if (length < 0) throw FileReadError(ReadFailure::Damaged);
  return reader.DecodeText(reader.ReadBytes(static_cast<size_t>(length)));
}

void WriteStringList(ByteWriter& writer, const std::vector<std::string>& list) {
  if (list.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max()))
    throw FileWriteError("A list of more than 32767 texts cannot be saved.");
  writer.WriteInt16(static_cast<int16_t>(list.size()));
  for (const std::string& text : list) WriteShortString(writer, text);
}

int ReadStringListCount(ByteReader& reader) {
  const int16_t count = reader.ReadInt16();
  // A count of zero or less reads as empty without checking the remaining bytes. A positive count
  // is checked at one byte per string before any string is read.
  if (count <= 0) return 0;
  reader.RequireItems(static_cast<uint64_t>(count), 1);
  return count;
}

void ReadStringList(ByteReader& reader, std::vector<std::string>& list) {
  list.clear();
  const int count = ReadStringListCount(reader);
  list.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) list.push_back(ReadShortString(reader));
}

void WriteReserved(ByteWriter& writer) {
  // The explicit length is needed, because a view built from the literal alone would stop at its
  // first zero byte and be empty.
  writer.WriteBytes(std::string_view("\0\0\0\0\0\0\0\0\0\0\0\0", kReservedSize));
}

void ReadReserved(ByteReader& reader) {
  reader.Skip(kReservedSize);
}
