#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "recovery_schedule.h"
#include "recovery_writer.h"

class GradebookDocument;
class RecoveryLock;

// Keeps a recovery copy of the open gradebook while it has unsaved changes
// (recovery_folder.h says where and how a running program is told), at the
// times RecoverySchedule gives. The gradebook's bytes are made on this thread,
// as saving makes them, and written to the copy by RecoveryWriter on its own
// thread, atomically as a save; the teacher's file is never written. A save,
// New, Open, undoing back to the saved state, or a normal exit removes the
// copy.
class RecoveryKeeper : public QObject {
  Q_OBJECT

 public:
  using Time = RecoverySchedule::Time;
  // A steady clock for the schedule and the wall clock (milliseconds since
  // 1970) for the time of the last change; tests give their own.
  using SteadyClock = std::function<Time()>;
  using WallClock = std::function<int64_t()>;

  RecoveryKeeper(GradebookDocument& document, QObject* parent = nullptr);
  // Waits for a copy being written; the copy stays when changes are unsaved.
  ~RecoveryKeeper() override;

  // Minutes between copies of steady changes; 0 switches copies off and
  // removes the copy.
  void SetIntervalMinutes(int minutes);
  int IntervalMinutes() const;

  // This program's copy, written or not.
  const QString& CopyPath() const { return copyPath_; }
  // Removes the copy (after any write in progress) and forgets what waits.
  void DiscardCopy();
  // The end of a normal run: the copy and the lock file go.
  void Finish();
  // Makes the copy left by another program this program's own (it holds the
  // gradebook just recovered from it); false when it could not be moved.
  bool AdoptCopy(const QString& leftCopy);

  void SetClocks(SteadyClock steady, WallClock wall);
  // Starts a copy when one is due; the timer calls it.
  void Poll();
  // Returns once every write and removal given so far is done.
  void WaitForWrites();

 signals:
  // A copy was written (on this thread, after the writer finished).
  void copyWritten();
  // A copy could not be written: the reason, in words for the user. Told
  // once until a copy is written again.
  void writeFailed(const QString& message);

 private:
  void OnChanged();
  void Arm();
  void StartWrite();
  void OnWriteDone(int generation, const QString& error);
  bool ClaimCopy();

  GradebookDocument& document_;
  RecoverySchedule schedule_;
  QTimer timer_;
  SteadyClock steady_;
  WallClock wall_;
  int64_t lastChangeWall_ = 0;
  QString copyPath_;
  std::unique_ptr<RecoveryLock> lock_;
  // Bumped by every discard: a write that finishes afterwards is stale.
  int generation_ = 0;
  bool failureTold_ = false;
  RecoveryWriter writer_;
};
