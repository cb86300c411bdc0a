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

FileSaver::FileSaver(const std::string& path) : path_(path), target_(ResolveTarget(path)) {
  // Only a regular file is ever replaced: renaming over a folder, a device or
  // a pipe would destroy something that is not an output of ours.
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && (S_ISCHR(existing.st_mode) || S_ISFIFO(existing.st_mode))) {
    // A device or a pipe has no contents to keep and cannot be renamed over.
    // A pipe is opened without waiting, so one that no program reads is
    // refused instead of blocking; the writes then wait for the reader.
    way_ = Way::Through;
    pipe_ = S_ISFIFO(existing.st_mode);
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    // What was opened must still be a device or a pipe, not a file put there since.
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0) Fail(errno);
    pipe_ = S_ISFIFO(opened.st_mode);
    if (!S_ISCHR(opened.st_mode) && !pipe_) Fail(EEXIST);
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) Fail(errno);
    return;
  }
  if (exists && !S_ISREG(existing.st_mode))
    throw FileWriteError("Could not save \"" + path_ +
                         "\": it is not a regular file. Nothing was changed.");
  fd_ = CreateTemporary(FolderOf(target_), NameOf(target_), tempPath_);
  if (fd_ < 0) {
    const int error = errno;
    tempPath_.clear();
    // A shared folder the user cannot write may hold a gradebook the user can.
    if (exists && (error == EACCES || error == EPERM)) {
      way_ = Way::InPlace;
      folderError_ = error;
      return;
    }
    Fail(error);
  }
  if (exists) ::fchmod(fd_, existing.st_mode & 07777);
}

FileSaver::~FileSaver() {
  if (fd_ >= 0) ::close(fd_);
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

void FileSaver::Fail(int error) {
  if (way_ == Way::Through) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw FileWriteError(
        "Could not write \"" + path_ + "\": " +
        (pipe_ && error == ENXIO ? std::string("no program reads from this pipe") : Reason(error)) +
        ".");
  }
  throw FileWriteError("Could not save \"" + path_ + "\": " + Reason(error) +
                       ". The file on disk was not changed.");
}

void FileSaver::Write(std::string_view bytes) {
  if (way_ == Way::InPlace) {
    kept_.append(bytes);
    return;
  }
  if (const int error = WriteAll(fd_, bytes)) Fail(error);
}

void FileSaver::Commit() {
  if (way_ == Way::InPlace) return WriteInPlace(path_, target_, kept_, folderError_);
  if (way_ == Way::Through) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      pipe_ = false;
      Fail(errno);
    }
    return;
  }
  if (::fsync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (::rename(tempPath_.c_str(), target_.c_str()) != 0) Fail(errno);
  tempPath_.clear();
  // Make the rename itself durable; a failure here no longer endangers data.
  const int folderFd = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
  FileSaver saver(path);
  saver.Write(bytes);
  saver.Commit();
}
