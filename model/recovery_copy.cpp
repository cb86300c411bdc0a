/*
 * Packs a gradebook's saved bytes behind a header and unpacks them in the same order. The header
 * holds magic text, a format version, the original path, the change time and the charset name.
 * Sized texts carry an int32 length. The gradebook bytes carry no length and run to the end of the
 * data.
 */
#include "recovery_copy.h"

#include "byte_stream.h"

namespace {

// Tells a recovery copy from a gradebook file, whose first byte is a length.
constexpr std::string_view kMagic = "QUILLMARK-RECOVERY\n";
constexpr int32_t kFormatVersion = 1;

void WriteSizedBytes(ByteWriter& writer, std::string_view bytes) {
  writer.WriteInt32(static_cast<int32_t>(bytes.size()));
  writer.WriteBytes(bytes);
}

std::string ReadSizedBytes(ByteReader& reader) {
  const int32_t size = reader.ReadInt32();
  if (size < 0) throw FileReadError(ReadFailure::Damaged);
  return std::string(reader.ReadBytes(static_cast<size_t>(size)));
}

}  // namespace

std::string WriteRecoveryCopy(const RecoveryInfo& info, std::string_view gradebookBytes) {
  ByteWriter writer;
  // Sized up front for the texts plus the fixed header fields, so the buffer need not grow while
  // the gradebook bytes are appended.
  writer.Reserve(gradebookBytes.size() + info.OriginalPath.size() + 64);
  writer.WriteBytes(kMagic);
  writer.WriteInt32(kFormatVersion);
  WriteSizedBytes(writer, info.OriginalPath);
  // The 64-bit time goes as two int32 halves, low half first: 4294967298 ms writes 2, then 1.
  // Casting through uint64 keeps a negative time intact.
  const auto changedAt = static_cast<uint64_t>(info.ChangedAt);
  writer.WriteInt32(static_cast<int32_t>(changedAt & 0xffffffffu));
  writer.WriteInt32(static_cast<int32_t>(changedAt >> 32));
  WriteSizedBytes(writer, info.CharsetName);
  writer.WriteBytes(gradebookBytes);
  return writer.TakeBytes();
}

RecoveryCopy ReadRecoveryCopy(std::string_view data) {
  ByteReader reader(data);
  // The length is checked before reading, so a short input fails as not a recovery copy rather
  // than as cut short.
  if (reader.Remaining() < kMagic.size() || reader.ReadBytes(kMagic.size()) != kMagic)
    throw FileReadError(ReadFailure::NotARecoveryCopy);
  if (reader.ReadInt32() != kFormatVersion) throw FileReadError(ReadFailure::NotARecoveryCopy);
  RecoveryCopy copy;
  copy.Info.OriginalPath = ReadSizedBytes(reader);
  const auto low = static_cast<uint32_t>(reader.ReadInt32());
  const auto high = static_cast<uint32_t>(reader.ReadInt32());
  // Each half is cast to uint32 before they are joined, so a low half that reads back negative
  // cannot fill the high bits.
  copy.Info.ChangedAt = static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
  copy.Info.CharsetName = ReadSizedBytes(reader);
  // Everything after the header is the gradebook.
  copy.GradebookBytes = std::string(reader.ReadBytes(reader.Remaining()));
  return copy;
}
