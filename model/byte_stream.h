#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text_encoding.h"

// Why a file could not be read.
enum class ReadFailure {
  EndsEarly,            // the data ends inside a field
  DeclaresTooMuch,      // a count larger than the data that remains could hold
  NotAGradebook,        // sizes no gradebook has
  Damaged,              // a value no writer writes (a negative text length)
  UnsafeKeyDerivation,  // an encrypted file asks for more work than the limits
  KeyNotDerived,        // not enough memory to derive an encrypted file's key
  NotARecoveryCopy,     // a recovery copy was expected
};

// The reason in plain English words, without a full stop ("the file ends too
// early"); windows translate it.
const char* ReadFailureText(ReadFailure reason);

// The one error of every file reader; its message, "File Read Error", is the
// caption the user sees, and Reason() says why.
class FileReadError : public std::runtime_error {
 public:
  explicit FileReadError(ReadFailure reason = ReadFailure::EndsEarly)
      : std::runtime_error("File Read Error"), reason_(reason) {}
  ReadFailure Reason() const { return reason_; }

 private:
  ReadFailure reason_;
};

// A file that cannot be written (or a gradebook that the format cannot hold);
// the message says why, in words for the user.
class FileWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads little-endian fields from bytes held in memory. Every read checks the
// bytes that remain first and throws FileReadError when the data ends early,
// so a count read from a file can be checked with Require() before anything
// is allocated for it. Its texts are read by its TextDecoder: in one set, or
// detecting UTF-8 (see ReadDetecting).
class ByteReader {
 public:
  explicit ByteReader(std::string_view data, FileCharset charset = {})
      : data_(data), decoder_(charset) {}
  ByteReader(std::string_view data, TextDecoder decoder) : data_(data), decoder_(decoder) {}

  // The program's text of a file text's bytes.
  std::string DecodeText(std::string_view bytes) { return decoder_.Decode(bytes); }
  const TextDecoder& Decoder() const { return decoder_; }

  size_t Remaining() const { return data_.size() - pos_; }
  bool AtEnd() const { return pos_ == data_.size(); }
  size_t Position() const { return pos_; }

  // Throws unless at least `count` bytes remain.
  void Require(size_t count) const {
    if (count > Remaining()) throw FileReadError();
  }
  // Throws unless `count` items of at least `minimumSize` bytes each can
  // still follow; used on every count before allocating for it.
  void RequireItems(uint64_t count, size_t minimumSize) const;

  uint8_t ReadByte();
  bool ReadFlag() { return ReadByte() != 0; }
  int16_t ReadInt16();
  uint16_t ReadUInt16();
  int32_t ReadInt32();
  double ReadReal();
  // The next `count` bytes, as a view into the data.
  std::string_view ReadBytes(size_t count);
  void Skip(size_t count) { ReadBytes(count); }

 private:
  std::string_view data_;
  size_t pos_ = 0;
  TextDecoder decoder_;
};

// Runs `read(reader)` over `data` with a reader that detects UTF-8 (see
// TextDecoder) and, when a text shows the file is not UTF-8 after all, once
// more with a reader fixed to the single-byte set; `read` must start afresh
// each time. Returns the set the texts were read in.
template <typename Read>
FileCharset ReadDetecting(std::string_view data, const FileCharset& setting, Read&& read) {
  try {
    ByteReader reader(data, TextDecoder::Detecting(setting));
    read(reader);
    return reader.Decoder().ReadIn();
  } catch (const NotUtf8AfterAll&) {
    ByteReader reader(data, TextDecoder(setting.SingleByteSet()));
    read(reader);
    return reader.Decoder().ReadIn();
  }
}

// Appends little-endian fields to a byte buffer; its texts go in `charset`.
class ByteWriter {
 public:
  explicit ByteWriter(FileCharset charset = {}) : charset_(charset) {}

  const FileCharset& Charset() const { return charset_; }
  void WriteByte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void WriteFlag(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }
  void WriteUInt16(uint16_t value);
  void WriteInt32(int32_t value);
  void WriteReal(double value);
  void WriteBytes(std::string_view bytes) { bytes_.append(bytes); }
  void Reserve(size_t size) { bytes_.reserve(size); }

  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

  // Every text written (its bytes in the set) is noted: a file of a
  // single-byte set whose texts beyond ASCII all happen to be valid UTF-8
  // is read back as UTF-8 (see TextDecoder).
  void NoteText(std::string_view bytes);
  bool ReadsBackAsUtf8() const { return !charset_.IsUtf8() && beyondAscii_ && allUtf8_; }

 private:
  std::string bytes_;
  FileCharset charset_;
  bool beyondAscii_ = false;
  bool allUtf8_ = true;
};
