/*
 * Locates the recovery folder, names copies and their lock files, and tells whether a copy's
 * program still runs by whether an flock on its lock file can be taken. ListRecoveryCopies takes
 * each lock only briefly, to mark entries as in use. ClaimLeftRecoveryCopies keeps each lock it
 * can take, so every returned LeftRecoveryCopy owns its lock until DiscardLeftRecoveryCopy or
 * destruction releases it. Copies are read through ReadRecoveryCopy, and read failures become the
 * entry's Problem text instead of escaping as exceptions.
 */
#include "recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>

#include "byte_stream.h"
#include "file_io.h"

namespace {

QString& FolderOverride() {
  static QString folder;
  return folder;
}

QString ReadProblem(const FileReadError& error) {
  // Looks up the failure reason's text and translates it in the "ReadFailure" context.
  return QCoreApplication::translate("ReadFailure", ReadFailureText(error.Reason()));
}

}  // namespace

QString RecoveryFolder() {
  if (!FolderOverride().isEmpty()) return FolderOverride();
  // Named in full, so that quillmark-cli finds the folder of the program.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return QDir(data).filePath(QStringLiteral("Corvane/Quillmark/recovery"));
}

void UseRecoveryFolder(const QString& folder) {
  FolderOverride() = folder;
}

QString RecoveryLockPath(const QString& copyPath) {
  QString path = copyPath;
  // For example, "f/4321-ab.qmrecovery" gives "f/4321-ab.lock". A path without the suffix just has
  // ".lock" appended.
  if (path.endsWith(QLatin1String(kRecoveryCopySuffix)))
    path.chop(static_cast<int>(qstrlen(kRecoveryCopySuffix)));
  return path + QStringLiteral(".lock");
}

QString NewRecoveryCopyPath(const QString& folder) {
  // The random part is printed as 16 zero-padded hex digits. For example, pid 4321 and random 255
  // give "4321-00000000000000ff.qmrecovery".
  const quint64 random = QRandomGenerator::system()->generate64();
  return QDir(folder).filePath(QStringLiteral("%1-%2%3")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(random, 16, 16, QLatin1Char('0'))
                                   .arg(QLatin1String(kRecoveryCopySuffix)));
}

RecoveryLock::RecoveryLock(QString lockPath) : path_(std::move(lockPath)) {}

RecoveryLock::~RecoveryLock() {
  Release(false);
}

bool RecoveryLock::TryLock() {
  // Calling it again while the lock is held does nothing and succeeds.
  if (fd_ >= 0) return true;
  const QByteArray path = QFile::encodeName(path_);
  // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock. 0600 lets
  // only the owner read or write the file.
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The descriptor is closed
  // so a failed attempt holds nothing.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void RecoveryLock::Release(bool removeFile) {
  if (fd_ < 0) return;
  if (removeFile) QFile::remove(path_);
  ::close(fd_);
  // -1 marks the lock as not held, so a second Release, including the destructor's, does nothing.
  fd_ = -1;
}

namespace {

RecoveryEntry ReadEntry(const QString& copyPath) {
  RecoveryEntry entry;
  entry.CopyPath = copyPath;
  try {
    // A FileReadError or FileAccessError leaves Info empty and fills Problem instead, so one bad
    // copy does not stop a listing.
    entry.Info = ReadRecoveryCopy(ReadFileBytes(QFile::encodeName(copyPath).toStdString())).Info;
  } catch (const FileReadError& error) {
    entry.Problem = ReadProblem(error);
  } catch (const FileAccessError& error) {
    entry.Problem = QString::fromLocal8Bit(error.what());
  }
  return entry;
}

void SortEntries(std::vector<LeftRecoveryCopy>& copies) {
  std::stable_sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    // Readable copies come before unreadable ones.
    if (a.Entry.Info.has_value() != b.Entry.Info.has_value()) return a.Entry.Info.has_value();
    // Among readable copies, the later ChangedAt comes first. The sort is stable, so unreadable
    // copies keep the name order from CopyPaths.
    return a.Entry.Info && a.Entry.Info->ChangedAt > b.Entry.Info->ChangedAt;
  });
}

QStringList CopyPaths(const QString& folder) {
  const QDir dir(folder);
  QStringList paths;
  // Only regular files ending in the copy suffix are listed, sorted by name.
  for (const QString& name : dir.entryList(
           {QStringLiteral("*") + QLatin1String(kRecoveryCopySuffix)}, QDir::Files, QDir::Name))
    paths.append(dir.filePath(name));
  return paths;
}

}  // namespace

std::vector<RecoveryEntry> ListRecoveryCopies(const QString& folder) {
  std::vector<LeftRecoveryCopy> found;
  for (const QString& path : CopyPaths(folder)) {
    LeftRecoveryCopy copy{ReadEntry(path), nullptr};
    RecoveryLock probe(RecoveryLockPath(path));
    // Only a lock file that exists can be held by a running program.
    copy.Entry.InUse = QFileInfo::exists(RecoveryLockPath(path)) && !probe.TryLock();
    found.push_back(std::move(copy));
  }
  SortEntries(found);
  std::vector<RecoveryEntry> entries;
  for (LeftRecoveryCopy& copy : found) entries.push_back(std::move(copy.Entry));
  return entries;
}

std::vector<LeftRecoveryCopy> ClaimLeftRecoveryCopies(const QString& folder) {
  std::vector<LeftRecoveryCopy> left;
  for (const QString& path : CopyPaths(folder)) {
    auto lock = std::make_unique<RecoveryLock>(RecoveryLockPath(path));
    // TryLock creates the lock file when there is none.
    if (!lock->TryLock()) continue;  // its program still runs
    // Read once held: the copy could have gone in between.
    if (!QFileInfo::exists(path)) {
      // The copy is gone, so the lock file this call may have created is removed as well.
      lock->Release(true);
      continue;
    }
    left.push_back({ReadEntry(path), std::move(lock)});
  }
  SortEntries(left);
  return left;
}

bool DiscardLeftRecoveryCopy(LeftRecoveryCopy& left) {
  // A copy that is already gone also counts as removed.
  const bool removed =
      QFile::remove(left.Entry.CopyPath) || !QFileInfo::exists(left.Entry.CopyPath);
  // The lock file is removed only together with the copy. Otherwise the lock is released and the
  // file stays.
  if (left.Lock) left.Lock->Release(removed);
  return removed;
}

QString RecoveryDocumentName(const RecoveryInfo& info) {
  if (info.OriginalPath.empty()) return QStringLiteral("Untitled");
  const QString name =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(info.OriginalPath))).fileName();
  // Only the first dot counts. For example, "class.final.qmk" gives "class".
  const int dot = name.indexOf(QLatin1Char('.'));
  return name.left(dot < 0 ? name.size() : dot);
}
