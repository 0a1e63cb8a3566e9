#pragma once
// ConnectWatchdog: guards the remote API's initialisation call, which may
// never come back. While it runs, a thread looks at the init-returned flag
// once a tick; when the flag is still 0 after the last tick, the user
// interface thread is stuck in the call and cannot show anything, so the
// watchdog writes the text of message 1001 to standard error and ends the
// process at once with exit code 18 (no clean-up, as nothing else can run).

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace connector {

struct WatchdogLimits {
  std::chrono::milliseconds tick{1000};
  int ticks = 10;
};

class ConnectWatchdog {
 public:
  // `message` is written (UTF-8, one line) when the time runs out.
  ConnectWatchdog(std::string message, WatchdogLimits limits = {});
  // Stops the thread (as Returned does).
  ~ConnectWatchdog();
  ConnectWatchdog(const ConnectWatchdog&) = delete;
  ConnectWatchdog& operator=(const ConnectWatchdog&) = delete;

  // Sets the init-returned flag to 0 and starts the thread.
  void Start();
  // The call has returned: sets the flag to 1; the thread ends at once and
  // is joined.
  void Returned();
  bool init_returned() const { return init_returned_.load() == 1; }

 private:
  void Watch();

  const std::string message_;
  const WatchdogLimits limits_;
  // Shared with the watchdog thread: 0 while the call is outstanding.
  std::atomic<int> init_returned_{1};
  std::mutex mutex_;  // with wake_, lets Returned end a tick early
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace connector
