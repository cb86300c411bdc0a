#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "recovery_copy.h"

// The folder of recovery copies, "recovery" in the user's data folder: one
// copy for each running program whose gradebook has unsaved changes, named
// "<process id>-<random>.qmrecovery" so that two programs never share one.
//
// Whether the program that wrote a copy still runs is told by a lock: each
// program holds an exclusive lock (flock) on "<same name>.lock" from its first
// copy on. The system lets go of it when the program ends, however it ends
// (kill -9 and a power cut included), so a copy whose lock can be taken was
// left by a program that no longer runs. Process ids are never compared, so a
// number used again by another process misleads nothing.

inline constexpr const char* kRecoveryCopySuffix = ".qmrecovery";

// The folder (which may not exist yet).
QString RecoveryFolder();
// Tests point it at a folder of their own; an empty text returns to the real one.
void UseRecoveryFolder(const QString& folder);
// The lock file that tells whether the copy's program still runs.
QString RecoveryLockPath(const QString& copyPath);
// A new copy path for this program in `folder`.
QString NewRecoveryCopyPath(const QString& folder);

// An exclusive lock on a lock file, held until released or destroyed.
class RecoveryLock {
 public:
  explicit RecoveryLock(QString lockPath);
  ~RecoveryLock();
  RecoveryLock(const RecoveryLock&) = delete;
  RecoveryLock& operator=(const RecoveryLock&) = delete;

  // Creates the file when needed and takes the lock without waiting; false
  // when another program holds it (or the file cannot be made).
  bool TryLock();
  bool IsLocked() const { return fd_ >= 0; }
  // Lets go; with `removeFile` the lock file goes first (while still held).
  void Release(bool removeFile);

 private:
  QString path_;
  int fd_ = -1;
};

// One copy found in the folder.
struct RecoveryEntry {
  QString CopyPath;
  // Its program still runs.
  bool InUse = false;
  // Its header; none when the copy cannot be read.
  std::optional<RecoveryInfo> Info;
  // Why it cannot be read, in words for the user.
  QString Problem;
};

// Every copy in `folder`, the latest change first; unreadable ones last.
std::vector<RecoveryEntry> ListRecoveryCopies(const QString& folder);

// A copy left by a program that no longer runs, with its lock held by this
// program, so that a second program starting at the same time does not offer
// it too.
struct LeftRecoveryCopy {
  RecoveryEntry Entry;
  std::unique_ptr<RecoveryLock> Lock;
};
std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies(const QString& folder);
// Removes a claimed copy and its lock file.
bool DiscardLeftRecoveryCopy(LeftRecoveryCopy& left);
// The document name a copy offers: the original file's name up to its first
// ".", or "Untitled".
QString RecoveryDocumentName(const RecoveryInfo& info);
