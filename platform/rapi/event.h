// A manual-reset event: once set, every wait returns true until it is reset.
// Safe to use from several threads.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace rapi {

class Event {
 public:
  void Set();
  void Reset();
  bool IsSet() const;
  // true when the event is set within `timeout`, false when the time ran out.
  bool Wait(std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool set_ = false;
};

}  // namespace rapi
