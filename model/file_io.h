#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The few places where the model touches the file system: reading a whole
// file into memory and replacing a file safely. Everything else works on bytes.

// A file that cannot be opened or read; the message names the file and why.
class FileAccessError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file. Throws FileAccessError.
std::string ReadFileBytes(const std::string& path);

// Replaces (or creates) the file at `path` with `bytes` so that a failure at
// any point leaves the previous file exactly as it was: the bytes go to a
// temporary file in the same folder, which is flushed to disk and only then
// renamed over the target. An existing file keeps its permissions; a symbolic
// link is followed and stays a link. Where the folder takes no temporary file
// (no right to create one) but the existing file may be written, the bytes
// are written over it in place: owner, permissions and hard links stay.
//
// This is the one rule of every output (gradebooks, data files, reports,
// charts, exports): only a regular file is ever replaced. A character device
// or a pipe (`/dev/null`, `/dev/stdout`, a named pipe) is written through in
// place, since it holds no old contents to keep; a pipe no program reads is
// refused at once instead of waiting. Anything else (a folder, a block
// device, a socket) is refused and left alone.
// Every write, the flush and the final rename are checked. Throws
// FileWriteError with a message for the user, after removing the temporary
// file.
void SaveFileAtomically(const std::string& path, std::string_view bytes);
