#pragma once

#include <chrono>
#include <optional>

// When the next recovery copy is due. The rule: a copy is taken a short pause
// (kPause) after the last change, or the interval after the first change that
// no copy holds yet, whichever comes first, so that steady typing is copied
// at least once an interval and a pause at once. A copy is never started
// while one is being written, nor sooner after one than that one took to
// write, so copying never takes more than half the time. Times are read from
// a steady clock by the caller; nothing here waits.
class RecoverySchedule {
 public:
  using Time = std::chrono::milliseconds;
  static constexpr Time kPause{5000};

  // Zero switches the copies off.
  void SetInterval(std::chrono::minutes interval) { interval_ = interval; }
  std::chrono::minutes Interval() const { return interval_; }

  // A change that no copy holds yet.
  void OnChange(Time now) {
    if (!firstPending_) firstPending_ = now;
    lastChange_ = now;
  }
  // Nothing is left to copy (saved, discarded, or a new gradebook).
  void Clear() { firstPending_.reset(); }
  // A copy of everything changed until now is being written.
  void OnWriteStarted(Time now) {
    firstPending_.reset();
    writeStarted_ = now;
    writing_ = true;
  }
  void OnWriteFinished(Time now) {
    writing_ = false;
    notBefore_ = now + (now - writeStarted_);
  }

  // When the next copy should be started; none while nothing waits, while a
  // copy is being written, or while copies are off.
  std::optional<Time> Due() const {
    if (!firstPending_ || writing_ || interval_.count() <= 0) return std::nullopt;
    const Time due = std::min(lastChange_ + kPause, *firstPending_ + Time(interval_));
    return std::max(due, notBefore_);
  }
  bool IsDue(Time now) const {
    const std::optional<Time> due = Due();
    return due && *due <= now;
  }

 private:
  std::chrono::minutes interval_{2};
  std::optional<Time> firstPending_;
  Time lastChange_{};
  Time writeStarted_{};
  Time notBefore_{};
  bool writing_ = false;
};
