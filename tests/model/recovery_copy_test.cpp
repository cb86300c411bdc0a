// The recovery copy's bytes: what it keeps comes back, and what is no copy is
// refused with FileReadError.
#include <gtest/gtest.h>

#include <string>

#include "byte_stream.h"
#include "recovery_copy.h"

namespace {

// The header fields and the gradebook bytes must come back unchanged from a write and a read.
TEST(RecoveryCopy, KeepsItsHeaderAndTheGradebookBytesExactly) {
  RecoveryInfo info;
  info.OriginalPath = "/home/t/Period 3.gbd";
  info.ChangedAt = 1781692920123;  // beyond 32 bits
  info.CharsetName = "windows-1250";
  // The explicit length of 20 keeps the zero byte and everything after it in the string.
  const std::string gradebook("\x01\xfe\x00 2.0 and the rest", 20);
  const RecoveryCopy copy = ReadRecoveryCopy(WriteRecoveryCopy(info, gradebook));
  EXPECT_EQ(copy.Info.OriginalPath, info.OriginalPath);
  EXPECT_EQ(copy.Info.ChangedAt, info.ChangedAt);
  EXPECT_EQ(copy.Info.CharsetName, info.CharsetName);
  EXPECT_EQ(copy.GradebookBytes, gradebook);
}

// An empty path written in the header reads back empty.
TEST(RecoveryCopy, AnUntitledGradebookHasNoPath) {
  const RecoveryCopy copy = ReadRecoveryCopy(WriteRecoveryCopy(RecoveryInfo{}, "x"));
  EXPECT_TRUE(copy.Info.OriginalPath.empty());
}

TEST(RecoveryCopy, RefusesWhatIsNoWholeCopy) {
  const std::string whole = WriteRecoveryCopy({"/a.gbd", 5, "windows-1252"}, "gradebook");
  // Everything except the nine gradebook bytes at the end, so any prefix of it stops inside the
  // header.
  const std::string header = whole.substr(0, whole.size() - 9);
  std::string negative = whole;
  negative[19 + 4] = '\xff';  // the path's length, after the mark and the version
  negative[19 + 7] = '\xff';
  const struct {
    const char* Name;
    std::string Data;
    ReadFailure Reason;
  } cases[] = {
      {"empty", "", ReadFailure::NotARecoveryCopy},
      {"a gradebook file",
       std::string("\x00\x03"
                   "2.0",
                   5),
       ReadFailure::NotARecoveryCopy},
      {"cut inside the header", header.substr(0, 30), ReadFailure::EndsEarly},
      {"a negative length", negative, ReadFailure::Damaged},
  };
  // Each case must throw FileReadError with the expected reason. Reaching the line after the read
  // counts as a failure.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      ReadRecoveryCopy(c.Data);
      ADD_FAILURE() << "read";
    } catch (const FileReadError& error) {
      EXPECT_EQ(error.Reason(), c.Reason);
    }
  }
}

}  // namespace
