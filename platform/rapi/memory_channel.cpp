/*
 * Both ends share one mutex, one condition variable and two inboxes. Send appends to the other
 * side's inbox and wakes waiters; Receive cuts frames from its own.
 */
#include "platform/rapi/memory_channel.h"

#include <cstdint>

namespace rapi {

std::pair<std::unique_ptr<MemoryChannel>, std::unique_ptr<MemoryChannel>> MemoryChannel::Pair() {
  auto shared = std::make_shared<Shared>();
  return {std::unique_ptr<MemoryChannel>(new MemoryChannel(shared, 0)),
          std::unique_ptr<MemoryChannel>(new MemoryChannel(shared, 1))};
}

MemoryChannel::~MemoryChannel() { Shutdown(); }

bool MemoryChannel::Send(std::string_view bytes, Clock::time_point) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->closed) return false;
    shared_->inbox[1 - side_].Append(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  }
  // Both ends wait on the same condition variable, so all are woken and each checks its own inbox
  // again.
  shared_->arrived.notify_all();
  return true;
}

Channel::Status MemoryChannel::Receive(std::string& body, Clock::time_point deadline) {
  std::unique_lock lock(shared_->mutex);
  for (;;) {
    switch (shared_->inbox[side_].Next(body)) {
      case FrameBuffer::Status::Frame: return Status::Frame;
      case FrameBuffer::Status::Bad: return Status::Bad;
      case FrameBuffer::Status::NeedMore: break;
    }
    // Checked after the inbox, so whole frames sent before a Shutdown are still delivered.
    if (shared_->closed) return Status::Closed;
    if (deadline == kNoDeadline) {
      shared_->arrived.wait(lock);
    } else if (shared_->arrived.wait_until(lock, deadline) == std::cv_status::timeout) {
      return Status::TimedOut;
    }
  }
}

void MemoryChannel::Shutdown() {
  {
    std::lock_guard lock(shared_->mutex);
    // Set under the mutex so that a receiver between this check and its wait cannot miss the
    // wake-up.
    shared_->closed = true;
  }
  shared_->arrived.notify_all();
}

}  // namespace rapi
