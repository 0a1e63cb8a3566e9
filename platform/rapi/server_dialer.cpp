#include "platform/rapi/server_dialer.h"

#include "platform/rapi/memory_channel.h"

namespace rapi {

std::unique_ptr<Channel> ServerDialer::Dial() {
  auto [client, server] = MemoryChannel::Pair();
  if (!server_.Adopt(std::move(server))) return nullptr;  // refused: the server is full
  return std::move(client);
}

}  // namespace rapi
