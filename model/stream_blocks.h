#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "byte_stream.h"

// The building blocks of every file: short strings, long strings, string
// lists and the reserved trailer. Texts are UTF-8 here and in the reader's
// or writer's character set in the file. Readers throw FileReadError when the data ends early.

inline constexpr size_t kShortStringLimit = 255;
inline constexpr size_t kReservedSize = 12;

// A length byte, then at most 255 characters; a longer text is cut.
void WriteShortString(ByteWriter& writer, std::string_view text);
std::string ReadShortString(ByteReader& reader);
// The same block holding bytes that are not text (the complemented password).
void WriteShortBytes(ByteWriter& writer, std::string_view bytes);
std::string_view ReadShortBytes(ByteReader& reader);

// An int32 length, then the whole text (notes: any length, line breaks kept).
void WriteLongString(ByteWriter& writer, std::string_view text);
std::string ReadLongString(ByteReader& reader);

// An int16 count (0 or less reads as an empty list), then that many short
// strings. Writing more than 32767 strings throws FileWriteError.
void WriteStringList(ByteWriter& writer, const std::vector<std::string>& list);
// Empties `list`, then adds each string in order.
void ReadStringList(ByteReader& reader, std::vector<std::string>& list);
// The count of a string list, checked against the bytes that remain (every
// string takes at least its length byte); 0 for a count of 0 or less.
int ReadStringListCount(ByteReader& reader);

// 12 zero bytes; skipped when read.
void WriteReserved(ByteWriter& writer);
void ReadReserved(ByteReader& reader);
