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

// SaveFileAtomically for bytes that come piece by piece (a long report), so
// that they need not all be in memory at once: the target is checked and the
// temporary file (or the device or pipe) opened at construction, Write
// appends, Commit finishes as SaveFileAtomically does. Without Commit the
// previous file stays as it was and the temporary file is removed. Where the
// folder takes no temporary file the bytes are kept until Commit writes
// them over the file in place. Every step throws FileWriteError as
// SaveFileAtomically does.
class FileSaver {
 public:
  explicit FileSaver(const std::string& path);
  ~FileSaver();
  FileSaver(const FileSaver&) = delete;
  FileSaver& operator=(const FileSaver&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  enum class Way { Temporary, InPlace, Through };
  [[noreturn]] void Fail(int error);

  std::string path_;
  std::string target_;
  Way way_ = Way::Temporary;
  int fd_ = -1;
  std::string tempPath_;  // removed unless committed
  bool pipe_ = false;     // written through: a pipe rather than a device
  int folderError_ = 0;   // in place: why the folder took no temporary file
  std::string kept_;      // in place: the bytes until Commit
};
