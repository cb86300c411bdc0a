#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "byte_stream.h"
#include "file_io.h"

namespace {

class SaveFileAtomically_ : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillmark-save-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/class.gbd";
  }
  void TearDown() override {
    ::chmod(folder_.c_str(), 0700);
    for (const std::string& name : Names()) ::unlink((folder_ + "/" + name).c_str());
    ::rmdir(folder_.c_str());
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (const dirent* entry = ::readdir(dir))
        if (entry->d_name[0] != '.' || (entry->d_name[1] != '\0' && entry->d_name[1] != '.'))
          names.push_back(entry->d_name);
      ::closedir(dir);
    }
    return names;
  }
  void ExpectFailureLeavesOldFile(const std::string& bytes) {
    try {
      SaveFileAtomically(path_, bytes);
      FAIL() << "the save did not fail";
    } catch (const FileWriteError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(path_), std::string::npos) << message;
      EXPECT_NE(message.find("not changed"), std::string::npos) << message;
    }
    EXPECT_EQ(ReadFileBytes(path_), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"class.gbd"});  // no temporary left
  }

  std::string folder_;
  std::string path_;
};

TEST_F(SaveFileAtomically_, CreatesAndReplacesKeepingPermissions) {
  SaveFileAtomically(path_, "first");
  EXPECT_EQ(ReadFileBytes(path_), "first");
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  SaveFileAtomically(path_, std::string(1 << 20, 'x'));
  EXPECT_EQ(ReadFileBytes(path_).size(), 1u << 20);
  struct stat info {};
  ASSERT_EQ(::stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"class.gbd"});
}

TEST_F(SaveFileAtomically_, FollowsASymbolicLink) {
  SaveFileAtomically(path_, "target");
  const std::string link = folder_ + "/link.gbd";
  ASSERT_EQ(::symlink(path_.c_str(), link.c_str()), 0);
  SaveFileAtomically(link, "through the link");
  struct stat info {};
  ASSERT_EQ(::lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(ReadFileBytes(path_), "through the link");
}

// Makes a file or folder unwritable, even for the superuser (who ignores
// permissions but not the immutable attribute); false when that cannot be done.
bool MakeUnwritable(const std::string& path, bool folder) {
  ::chmod(path.c_str(), folder ? 0500 : 0400);
  const auto writable = [&] {
    if (!folder) {
      const int fd = ::open(path.c_str(), O_WRONLY);
      if (fd >= 0) ::close(fd);
      return fd >= 0;
    }
    const std::string probe = path + "/probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
  };
  if (!writable()) return true;
  const std::string command = "chattr +i '" + path + "' 2>/dev/null";
  return std::system(command.c_str()) == 0 && !writable();
}

void MakeWritableAgain(const std::string& path) {
  std::system(("chattr -i '" + path + "' 2>/dev/null").c_str());
}

// A shared class folder the teacher cannot write, holding a gradebook the
// teacher can: saved in place, keeping permissions and hard links.
TEST_F(SaveFileAtomically_, ReadOnlyFolderWritesAWritableFileInPlace) {
  SaveFileAtomically(path_, "old contents, longer than the new ones");
  ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
  const std::string link = folder_ + "-link.gbd";
  ASSERT_EQ(::link(path_.c_str(), link.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path_.c_str(), &before), 0);
  if (!MakeUnwritable(folder_, true)) {
    ::unlink(link.c_str());
    GTEST_SKIP() << "cannot make a folder unwritable here";
  }
  SaveFileAtomically(path_, "new contents");
  MakeWritableAgain(folder_);
  EXPECT_EQ(ReadFileBytes(path_), "new contents");
  EXPECT_EQ(ReadFileBytes(link), "new contents");
  struct stat after {};
  ASSERT_EQ(::stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(Names(), std::vector<std::string>{"class.gbd"});
  ::unlink(link.c_str());
}

// When neither the folder nor the file may be written, nothing changes.
TEST_F(SaveFileAtomically_, ReadOnlyFolderAndFileLeaveTheOldFile) {
  SaveFileAtomically(path_, "old contents");
  if (!MakeUnwritable(path_, false) || !MakeUnwritable(folder_, true)) {
    MakeWritableAgain(path_);
    MakeWritableAgain(folder_);
    GTEST_SKIP() << "cannot make a file and its folder unwritable here";
  }
  ExpectFailureLeavesOldFile("new contents");
  MakeWritableAgain(folder_);
  MakeWritableAgain(path_);
}

// A write that fails part-way, as on a full disk: the file-size limit makes
// the kernel refuse the bytes beyond it.
TEST_F(SaveFileAtomically_, WriteFailingPartWayLeavesTheOldFile) {
  SaveFileAtomically(path_, "old contents");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  ExpectFailureLeavesOldFile(std::string(100000, 'n'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, previousHandler);
}

// Bytes given in pieces replace the file only on Commit: a saver dropped
// before it (a report failing part-way) leaves the old file and no temporary
// one, in a writable folder and in one written in place alike.
TEST_F(SaveFileAtomically_, PiecesReplaceTheFileOnlyOnCommit) {
  for (const bool readOnlyFolder : {false, true}) {
    SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "writable folder");
    SaveFileAtomically(path_, "old contents");
    if (readOnlyFolder && !MakeUnwritable(folder_, true))
      GTEST_SKIP() << "cannot make a folder unwritable here";
    {
      FileSaver saver(path_);
      saver.Write("new ");
      EXPECT_EQ(ReadFileBytes(path_), "old contents");
    }
    EXPECT_EQ(ReadFileBytes(path_), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"class.gbd"});
    FileSaver saver(path_);
    saver.Write("new ");
    saver.Write("contents");
    saver.Commit();
    MakeWritableAgain(folder_);
    EXPECT_EQ(ReadFileBytes(path_), "new contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"class.gbd"});
  }
}

// What is not a regular file is never renamed over: a character device is
// written through (and a failing one reported), a folder refused. Links lead
// there as a path given by the user would.
TEST_F(SaveFileAtomically_, DevicesAreWrittenThroughNeverReplaced) {
  struct Case {
    const char* device;
    bool succeeds;
  };
  for (const Case& c : {Case{"/dev/null", true}, Case{"/dev/full", false}}) {
    SCOPED_TRACE(c.device);
    const std::string link = folder_ + "/device.out";
    ASSERT_EQ(::symlink(c.device, link.c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(c.device, &before), 0);
    for (const std::string& path : {std::string(c.device), link}) {
      if (c.succeeds) {
        EXPECT_NO_THROW(SaveFileAtomically(path, "bytes"));
      } else {
        EXPECT_THROW(SaveFileAtomically(path, "bytes"), FileWriteError);
      }
    }
    struct stat after {};
    ASSERT_EQ(::stat(c.device, &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(before.st_rdev, after.st_rdev);
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(Names(), std::vector<std::string>{"device.out"});
    ::unlink(link.c_str());
  }
}

// A named pipe gets the bytes in place and stays a pipe; one that no program
// reads is refused at once rather than waiting for a reader forever.
TEST_F(SaveFileAtomically_, APipeIsWrittenThroughOrRefusedWithoutReader) {
  const std::string pipe = folder_ + "/report.pdf";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  try {
    SaveFileAtomically(pipe, "bytes");
    FAIL() << "a pipe without a reader was written";
  } catch (const FileWriteError& error) {
    EXPECT_NE(std::string(error.what()).find("no program reads"), std::string::npos)
        << error.what();
  }
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const std::string bytes(20000, 'p');  // within the pipe's buffer
  SaveFileAtomically(pipe, bytes);
  std::string received(bytes.size() + 1, '\0');
  EXPECT_EQ(::read(reader, received.data(), received.size()), static_cast<ssize_t>(bytes.size()));
  ::close(reader);
  struct stat info {};
  ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(Names(), std::vector<std::string>{"report.pdf"});
}

TEST_F(SaveFileAtomically_, MissingFolderOrAFolderAsTarget) {
  EXPECT_THROW(SaveFileAtomically(folder_ + "/missing/class.gbd", "x"), FileWriteError);
  ASSERT_EQ(::mkdir((folder_ + "/sub").c_str(), 0700), 0);
  EXPECT_THROW(SaveFileAtomically(folder_ + "/sub", "x"), FileWriteError);
  EXPECT_EQ(Names(), std::vector<std::string>{"sub"});
  ::rmdir((folder_ + "/sub").c_str());
}

TEST(ReadFileBytes, MissingFileNamesItInTheMessage) {
  try {
    ReadFileBytes("/nonexistent/class.gbd");
    FAIL();
  } catch (const FileAccessError& error) {
    EXPECT_NE(std::string(error.what()).find("/nonexistent/class.gbd"), std::string::npos);
  }
}

}  // namespace
