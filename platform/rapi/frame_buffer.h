// Collects bytes from a stream and cuts them into frames (protocol.h): a
// length word, then that many bytes. A length under 2 (no room for the
// message id) or over kMaxFrameBytes makes the stream bad for good.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace rapi {

class FrameBuffer {
 public:
  enum class Status { Frame, NeedMore, Bad };

  void Append(std::span<const std::uint8_t> bytes);
  // On Frame, `body` holds the next frame without its length word.
  Status Next(std::string& body);
  // Bytes received but not yet taken as frames.
  std::size_t Pending() const { return data_.size() - start_; }

 private:
  std::string data_;
  std::size_t start_ = 0;  // first byte not yet taken
  bool bad_ = false;
};

}  // namespace rapi
