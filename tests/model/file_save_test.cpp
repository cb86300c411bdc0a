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

TEST_F(SaveFileAtomically_, ReadOnlyFolderLeavesTheOldFile) {
  SaveFileAtomically(path_, "old contents");
  ASSERT_EQ(::chmod(folder_.c_str(), 0500), 0);
  // The superuser writes into read-only folders; nothing to test then.
  const std::string probe = folder_ + "/probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
    GTEST_SKIP() << "running with the right to write into read-only folders";
  }
  ExpectFailureLeavesOldFile("new contents");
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

TEST_F(SaveFileAtomically_, NeverReplacesWhatIsNotARegularFile) {
  // A link to the kernel's full device: saving must refuse rather than rename
  // a file over the device.
  const std::string link = folder_ + "/full.gbd";
  ASSERT_EQ(::symlink("/dev/full", link.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat("/dev/full", &before), 0);
  EXPECT_THROW(SaveFileAtomically(link, "bytes"), FileWriteError);
  struct stat after {};
  ASSERT_EQ(::stat("/dev/full", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(before.st_rdev, after.st_rdev);
  EXPECT_EQ(Names(), std::vector<std::string>{"full.gbd"});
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
