#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Runs file work for the recovery copies on a thread of its own, one job after
// another in the order given, so that writing a copy never holds up typing
// and removing a copy always comes after the write before it.
class RecoveryWriter {
 public:
  RecoveryWriter();
  // Finishes the jobs given, then ends the thread.
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  void Post(std::function<void()> job);
  // Returns once every job given so far has run.
  void Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;  // a job is running
  bool stopping_ = false;
  std::thread thread_;
};
