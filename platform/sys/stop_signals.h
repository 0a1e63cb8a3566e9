#pragma once
// An orderly end on SIGTERM and SIGINT. While a StopSignals lives, both
// signals are blocked and a watcher thread waits for them: the first calls
// the handler (on the watcher thread), so the program can end as a close
// would; a second one ends the process at once, with 128 + the signal's
// number.
//
// REQUIRES: built on the main thread before any other thread starts, so that
// every later thread inherits the blocked signals.

#include <functional>
#include <mutex>
#include <thread>

namespace sys {

class StopSignals {
 public:
  StopSignals();
  // Stops the watcher and unblocks the signals on the calling thread.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // False when the signals could not be watched (they then act as usual).
  bool valid() const { return watcher_.joinable(); }
  // Replaces the handler; without one a first signal also ends the process
  // at once. Returns once no call of the previous handler is running.
  void SetHandler(std::function<void()> handler);

 private:
  void Watch();

  int signal_fd_ = -1;
  int wake_fd_ = -1;  // written by the destructor to end the watcher
  std::mutex mutex_;
  std::function<void()> handler_;
  std::thread watcher_;
};

}  // namespace sys
