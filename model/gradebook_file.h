#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "byte_stream.h"
#include "text_encoding.h"

class Gradebook;

// The gradebook file ("gbd"). Version "2.0" is written; "2.0" and "1.0" are
// read. The model works on bytes in memory: the caller reads the whole file
// first and writes the result with SaveFileAtomically (file_io.h).

// Asks the user for the password of a protected file; `expected` is the
// stored password. True only when the user gave it.
using PasswordPrompt = std::function<bool(const std::string& expected)>;

enum class LoadResult { Loaded, PasswordRefused, UnknownVersion };

// The largest grade-column value G that a file can hold: a row record carries
// at most 32767 cells, and a row has G + 2 of them in Edit Names mode.
inline constexpr int kMaxGradeColumn = 32767 - 2;

// Writes the gradebook as a version "2.0" file, each record with the name the
// table shows, its texts in the writer's character set (text that set cannot
// keep is changed: see FindTextLosses first). Throws FileWriteError, writing
// nothing, when the gradebook has more grades than the format can hold.
void WriteGradebook(const Gradebook& book, ByteWriter& writer);
std::string WriteGradebook(const Gradebook& book, FileCharset charset = {});

// Reads a gradebook file into `book`. The file is read into a fresh gradebook
// that `book` takes over only when all of it was read, so a refused password,
// an unknown version or a read error (FileReadError) leaves `book` as it
// was. On success SetNamesMode has run (so OnModeChange fired); the caller
// recomputes the averages (RefreshAverages). `book.Settings` and the flags
// that a short file lacks (fields 15 to 19) keep their values.
// A file whose texts are all valid UTF-8, one at least beyond ASCII, is read
// as UTF-8; any other in `charset` (its single-byte set when that is UTF-8).
// `readIn`, when given, receives the set the file was read in.
LoadResult ReadGradebook(Gradebook& book, std::string_view data, const PasswordPrompt& prompt,
                         FileCharset charset = {}, FileCharset* readIn = nullptr);
// The same, as "did it load".
bool TryReadGradebook(Gradebook& book, std::string_view data, const PasswordPrompt& prompt,
                      FileCharset charset = {});

// The password step of loading, on the stored (complemented) field: an empty
// field clears book.Password; the password already in book.Password opens
// without asking; otherwise `prompt` decides, and book.Password becomes the
// file's password when it agrees. The field is in `charset`, as written.
bool CheckFilePassword(Gradebook& book, std::string_view storedField, const PasswordPrompt& prompt,
                       FileCharset charset = {});

// The password field as stored: the file text of the password, each byte
// complemented. And back to the program's text.
std::string EncodePassword(std::string_view password, FileCharset charset = {});
std::string DecodePassword(std::string_view storedField, FileCharset charset = {});
