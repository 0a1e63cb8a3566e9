// A Channel over a connected stream socket, which it owns and closes.
#pragma once

#include "platform/rapi/channel.h"
#include "platform/rapi/frame_buffer.h"

namespace rapi {

class SocketChannel : public Channel {
 public:
  explicit SocketChannel(int fd);
  ~SocketChannel() override;
  SocketChannel(const SocketChannel&) = delete;
  SocketChannel& operator=(const SocketChannel&) = delete;

  bool Send(std::string_view bytes, Clock::time_point deadline) override;
  Status Receive(std::string& body, Clock::time_point deadline) override;
  void Shutdown() override;

 private:
  int fd_;
  FrameBuffer in_;
};

}  // namespace rapi
