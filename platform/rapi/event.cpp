/*
 * A flag under a mutex, with a condition variable to wake waiters.
 */
#include "platform/rapi/event.h"

namespace rapi {

void Event::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

void Event::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool Event::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

bool Event::Wait(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  // The predicate is tested first, so a set event returns at once.
  return changed_.wait_for(lock, timeout, [this] { return set_; });
}

}  // namespace rapi
