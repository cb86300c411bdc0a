#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "byte_stream.h"

namespace {

std::string Reason(int error) {
  return std::strerror(error);
}

// Closes a descriptor and, unless released, removes the temporary file.
class TemporaryFile {
 public:
  TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  // Closes the descriptor; false (errno set) when the close reports an error.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }
  void Release() { path_.clear(); }

 private:
  int fd_;
  std::string path_;
};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file that saving replaces: the target of a symbolic link, so the link
// survives the rename.
std::string ResolveTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string result(resolved);
  std::free(resolved);
  return result;
}

int CreateTemporary(const std::string& folder, const std::string& name, std::string& tempPath) {
  std::random_device device;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + "/." + name + "." + std::to_string(device() % 1000000000u) + ".tmp";
    // The mode 0666 lets the umask decide, as for any new file.
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes every byte to `fd`; 0, or the error that stopped it.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    if (count == 0) return EIO;  // nothing taken: never loop on it
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  return 0;
}

// Writes `bytes` over the existing file itself, for a folder that takes no
// temporary file: the owner, the permissions and any hard links stay. The
// bytes are complete in memory before the file is touched; a failure once
// writing began is reported as one that may have damaged the file.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes,
                  int folderError) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0)
    throw FileWriteError("Could not save \"" + path + "\": " + Reason(folderError) +
                         ". The file on disk was not changed.");
  const auto fail = [&](int error) {
    ::close(fd);
    throw FileWriteError("Could not save \"" + path + "\": " + Reason(error) +
                         ". Its folder takes no temporary file, so it was being written in "
                         "place and may now be incomplete: save it again, or elsewhere.");
  };
  if (const int error = WriteAll(fd, bytes)) fail(error);
  if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) fail(errno);
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    throw FileWriteError("Could not save \"" + path + "\": " + Reason(error) + ".");
  }
}

// Writes `bytes` into a character device or a pipe, which has no contents to
// keep and cannot be renamed over. A pipe is opened without waiting, so one
// that no program reads is refused instead of blocking; the writes then wait
// for the reader as usual.
void WriteThrough(const std::string& path, const std::string& target, std::string_view bytes) {
  const auto fail = [&path](int error, bool pipe) {
    throw FileWriteError(
        "Could not write \"" + path + "\": " +
        (pipe && error == ENXIO ? std::string("no program reads from this pipe") : Reason(error)) +
        ".");
  };
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat opened {};
  if (fd < 0) {
    const int error = errno;
    fail(error, ::stat(target.c_str(), &opened) == 0 && S_ISFIFO(opened.st_mode));
  }
  const auto failOpen = [&](int error) {
    ::close(fd);
    fail(error, S_ISFIFO(opened.st_mode));
  };
  // What was opened must still be a device or a pipe, not a file put there since.
  if (::fstat(fd, &opened) != 0) failOpen(errno);
  if (!S_ISCHR(opened.st_mode) && !S_ISFIFO(opened.st_mode)) failOpen(EEXIST);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) failOpen(errno);
  if (const int error = WriteAll(fd, bytes)) failOpen(error);
  if (::close(fd) != 0) fail(errno, false);
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw FileAccessError("Cannot open \"" + path + "\": " + Reason(errno) + ".");
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes.reserve(info.st_size);
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw FileAccessError("Cannot read \"" + path + "\": " + Reason(error) + ".");
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  return bytes;
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
  const auto fail = [&path](int error) {
    throw FileWriteError("Could not save \"" + path + "\": " + Reason(error) +
                         ". The file on disk was not changed.");
  };
  const std::string target = ResolveTarget(path);
  // Only a regular file is ever replaced: renaming over a folder, a device or
  // a pipe would destroy something that is not an output of ours.
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode)))
    return WriteThrough(path, target, bytes);
  if (exists && !S_ISREG(existing.st_mode))
    throw FileWriteError("Could not save \"" + path +
                         "\": it is not a regular file. Nothing was changed.");
  const std::string folder = FolderOf(target);
  std::string tempPath;
  const int fd = CreateTemporary(folder, NameOf(target), tempPath);
  if (fd < 0) {
    const int error = errno;
    // A shared folder the user cannot write may hold a gradebook the user can.
    if (exists && (error == EACCES || error == EPERM))
      return WriteInPlace(path, target, bytes, error);
    fail(error);
  }
  TemporaryFile temp(fd, tempPath);
  if (exists) ::fchmod(fd, existing.st_mode & 07777);
  if (const int error = WriteAll(fd, bytes)) fail(error);
  if (::fsync(fd) != 0) fail(errno);
  if (!temp.Close()) fail(errno);
  if (::rename(temp.Path().c_str(), target.c_str()) != 0) fail(errno);
  temp.Release();
  // Make the rename itself durable; a failure here no longer endangers data.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}
