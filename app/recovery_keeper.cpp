#include "recovery_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <exception>

#include "encrypted_file.h"
#include "file_io.h"
#include "gradebook_document.h"
#include "gradebook_file.h"
#include "recovery_copy.h"
#include "recovery_folder.h"

namespace {

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(GradebookDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  setObjectName(QStringLiteral("RecoveryKeeper"));
  SetClocks(nullptr, nullptr);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::Poll);
  connect(&document_, &GradebookDocument::contentChanged, this, &RecoveryKeeper::OnChanged);
  // Saved, or undone back to the saved state: nothing is left to recover.
  connect(&document_, &GradebookDocument::modifiedChanged, this, [this](bool modified) {
    if (!modified) DiscardCopy();
  });
  connect(&document_, &GradebookDocument::bookReplaced, this, &RecoveryKeeper::DiscardCopy);
}

RecoveryKeeper::~RecoveryKeeper() {
  writer_.Wait();
  if (lock_) {
    const bool copyLeft = QFile::exists(copyPath_);
    lock_->Release(!copyLeft);
  }
}

void RecoveryKeeper::SetClocks(SteadyClock steady, WallClock wall) {
  steady_ = steady ? std::move(steady) : [] {
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
  };
  wall_ = wall ? std::move(wall) : [] { return QDateTime::currentMSecsSinceEpoch(); };
}

void RecoveryKeeper::SetIntervalMinutes(int minutes) {
  schedule_.SetInterval(std::chrono::minutes(std::max(0, minutes)));
  if (minutes <= 0) {
    // Off: no copy stays behind, but what waits is copied if it comes back on.
    const bool pending = document_.IsModified();
    DiscardCopy();
    if (pending) schedule_.OnChange(steady_());
  }
  Arm();
}

int RecoveryKeeper::IntervalMinutes() const {
  return static_cast<int>(schedule_.Interval().count());
}

void RecoveryKeeper::OnChanged() {
  if (!document_.IsModified()) return;
  schedule_.OnChange(steady_());
  lastChangeWall_ = wall_();
  Arm();
}

void RecoveryKeeper::Arm() {
  const std::optional<Time> due = schedule_.Due();
  if (!due) {
    timer_.stop();
    return;
  }
  const Time wait = std::max(Time(0), *due - steady_());
  timer_.start(static_cast<int>(wait.count()));
}

void RecoveryKeeper::Poll() {
  if (schedule_.IsDue(steady_())) {
    StartWrite();
  } else {
    Arm();
  }
}

bool RecoveryKeeper::ClaimCopy() {
  if (lock_ && lock_->IsLocked()) return true;
  const QString folder = RecoveryFolder();
  if (!QDir().mkpath(folder)) return false;
  if (copyPath_.isEmpty()) copyPath_ = NewRecoveryCopyPath(folder);
  lock_ = std::make_unique<RecoveryLock>(RecoveryLockPath(copyPath_));
  return lock_->TryLock();
}

void RecoveryKeeper::StartWrite() {
  schedule_.OnWriteStarted(steady_());
  const int generation = generation_;
  if (!ClaimCopy()) {
    OnWriteDone(
        generation,
        tr("The folder %1 cannot be written.").arg(QDir::toNativeSeparators(RecoveryFolder())));
    return;
  }
  RecoveryInfo info;
  if (!document_.IsUntitled()) info.OriginalPath = LocalPath(document_.FilePath());
  info.ChangedAt = lastChangeWall_;
  info.CharsetName = document_.Charset().Name();
  // The bytes are made here, where the gradebook lives; the rest runs apart.
  std::string bytes;
  try {
    // In UTF-8 whatever set the file is saved in, so that the copy keeps
    // every character; the set rides along and comes back with the copy.
    bytes = WriteGradebook(document_.Book(), FileCharset::Utf8());
  } catch (const std::exception& error) {
    OnWriteDone(generation, QString::fromUtf8(error.what()));
    return;
  }
  // The copy of an encrypted gradebook is sealed as its file is; the slow key
  // derivation runs apart, with the write.
  const Gradebook& book = document_.Book();
  std::string password;
  if (!book.Password.empty() && book.Protection == PasswordKind::Encrypted)
    password = book.Password;
  const std::string path = LocalPath(copyPath_);
  writer_.Post([this, generation, path, info = std::move(info), bytes = std::move(bytes),
                password = std::move(password)]() mutable {
    QString error;
    try {
      if (!password.empty()) {
        std::string sealed = EncryptGradebookBytes(bytes, password);
        WipeSecret(bytes);
        WipeSecret(password);
        bytes = std::move(sealed);
      }
      SaveFileAtomically(path, WriteRecoveryCopy(info, bytes));
    } catch (const std::exception& failure) {
      error = QString::fromUtf8(failure.what());
    }
    QMetaObject::invokeMethod(
        this, [this, generation, error] { OnWriteDone(generation, error); }, Qt::QueuedConnection);
  });
}

void RecoveryKeeper::OnWriteDone(int generation, const QString& error) {
  schedule_.OnWriteFinished(steady_());
  if (generation == generation_) {
    if (error.isEmpty()) {
      failureTold_ = false;
      emit copyWritten();
    } else {
      // What the copy should have held is still unsaved: try again later.
      schedule_.OnChange(steady_());
      if (!failureTold_) {
        failureTold_ = true;
        emit writeFailed(error);
      }
    }
  }
  Arm();
}

void RecoveryKeeper::DiscardCopy() {
  ++generation_;
  schedule_.Clear();
  timer_.stop();
  if (copyPath_.isEmpty()) return;
  const std::string path = LocalPath(copyPath_);
  writer_.Post([path] { QFile::remove(QFile::decodeName(QByteArray::fromStdString(path))); });
}

void RecoveryKeeper::Finish() {
  DiscardCopy();
  writer_.Wait();
  if (lock_) lock_->Release(true);
}

bool RecoveryKeeper::AdoptCopy(const QString& leftCopy) {
  writer_.Wait();
  if (!ClaimCopy()) return false;
  QFile::remove(copyPath_);
  if (!QFile::rename(leftCopy, copyPath_)) return false;
  // The copy holds the gradebook as recovered: nothing waits to be copied.
  schedule_.Clear();
  return true;
}

void RecoveryKeeper::WaitForWrites() {
  writer_.Wait();
  QCoreApplication::sendPostedEvents(this);
}
