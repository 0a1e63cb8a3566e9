// Dials the server's Unix socket. A server run by another user is not
// trusted: such a connection is dropped at once, as if nobody listened.
#pragma once

#include <filesystem>

#include "platform/rapi/dialer.h"

namespace rapi {

class SocketDialer : public Dialer {
 public:
  explicit SocketDialer(std::filesystem::path socketPath) : path_(std::move(socketPath)) {}
  std::unique_ptr<Channel> Dial() override;

 private:
  std::filesystem::path path_;
};

}  // namespace rapi
