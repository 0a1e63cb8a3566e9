/*
 * Times a blocking call from a second thread: Start clears the flag and launches Watch, Returned
 * sets the flag and joins, and if the ticks run out first Watch ends the process.
 */
#include "connector/app/connect_watchdog.h"

#include <unistd.h>

#include <cstdlib>

#include "connector/app/connector_ids.h"

namespace connector {

ConnectWatchdog::ConnectWatchdog(std::string message, WatchdogLimits limits)
    : message_(std::move(message) + '\n'), limits_(limits) {}

ConnectWatchdog::~ConnectWatchdog() { Returned(); }

void ConnectWatchdog::Start() {
  // Joins the thread of an earlier Start; assigning over a joinable std::thread would terminate
  // the program.
  Returned();
  init_returned_ = 0;
  thread_ = std::thread([this] { Watch(); });
}

void ConnectWatchdog::Returned() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so that Watch cannot miss the wake between its check and its wait.
    init_returned_ = 1;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void ConnectWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  for (int tick = 0; tick < limits_.ticks; ++tick) {
    if (wake_.wait_for(lock, limits_.tick, [this] { return init_returned_.load() == 1; })) return;
  }
  // write(2) rather than a stream: nothing here may wait on the stuck thread.
  const ssize_t written = write(STDERR_FILENO, message_.data(), message_.size());
  (void)written;
  std::_Exit(ids::kExitConnectionEnded);
}

}  // namespace connector
