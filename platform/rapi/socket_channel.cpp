#include "platform/rapi/socket_channel.h"

#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace rapi {
namespace {

constexpr std::chrono::microseconds kSpin{50};

// Waits for `events` on fd until the deadline; false when it passed.
bool WaitFor(int fd, short events, Channel::Clock::time_point deadline) {
  for (;;) {
    int timeout = -1;
    if (deadline != Channel::kNoDeadline) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Channel::Clock::now());
      if (left.count() <= 0) return false;
      timeout = static_cast<int>(std::min<std::int64_t>(left.count(), 60'000));
    }
    pollfd entry{fd, events, 0};
    const int ready = poll(&entry, 1, timeout);
    if (ready > 0) return true;  // ready, or an error the next call reports
    if (ready < 0 && errno != EINTR) return true;
  }
}

}  // namespace

SocketChannel::SocketChannel(int fd) : fd_(fd) {}

SocketChannel::~SocketChannel() {
  if (fd_ >= 0) close(fd_);
}

bool SocketChannel::Send(std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!WaitFor(fd_, POLLOUT, deadline)) return false;
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

Channel::Status SocketChannel::Receive(std::string& body, Clock::time_point deadline) {
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    switch (in_.Next(body)) {
      case FrameBuffer::Status::Frame: return Status::Frame;
      case FrameBuffer::Status::Bad: return Status::Bad;
      case FrameBuffer::Status::NeedMore: break;
    }
    // The peer usually answers within microseconds: look again for a short
    // while before sleeping, as waking a sleeping thread costs far more;
    // yield between looks so a peer waiting for this processor can run.
    // Then, without a deadline the read itself blocks; with one, poll bounds it.
    ssize_t got = -1;
    for (const auto spinUntil = Clock::now() + kSpin; got < 0 && Clock::now() < spinUntil;) {
      got = recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return Status::Closed;
      if (got < 0) sched_yield();
    }
    if (got < 0) {
      int flags = 0;
      if (deadline != kNoDeadline) {
        if (!WaitFor(fd_, POLLIN, deadline)) return Status::TimedOut;
        flags = MSG_DONTWAIT;
      }
      got = recv(fd_, chunk, sizeof chunk, flags);
    }
    if (got > 0) {
      in_.Append({chunk, static_cast<std::size_t>(got)});
    } else if (got == 0) {
      return Status::Closed;
    } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      return Status::Closed;
    }
  }
}

void SocketChannel::Shutdown() { shutdown(fd_, SHUT_RDWR); }

}  // namespace rapi
