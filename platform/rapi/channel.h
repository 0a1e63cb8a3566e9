// One connection of the remote API, as whole frames (protocol.h): the seam
// between the calls and their transport (a Unix socket, or an in-memory pair
// in tests). Send and Receive are used by one thread at a time; Shutdown may
// come from any thread and wakes a waiting Receive or Send.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace rapi {

class Channel {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::time_point kNoDeadline = Clock::time_point::max();
  enum class Status { Frame, TimedOut, Closed, Bad };

  virtual ~Channel() = default;
  // Sends the bytes (normally one encoded frame); false when the connection
  // is closed or the deadline passed first.
  virtual bool Send(std::string_view bytes, Clock::time_point deadline) = 0;
  // Waits for the next frame; on Frame, `body` is what follows its length
  // word. Bad: the peer sent a frame length out of bounds (the stream cannot
  // be read on). Closed: the peer went away or Shutdown was called.
  virtual Status Receive(std::string& body, Clock::time_point deadline) = 0;
  // Ends the connection in both directions; the peer sees it closed.
  virtual void Shutdown() = 0;
};

}  // namespace rapi
