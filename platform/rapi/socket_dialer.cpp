/*
 * Connects to the path, drops a peer whose user id is unknown or differs from this process's
 * effective one, and hands the descriptor to a SocketChannel, which then owns it.
 */
#include "platform/rapi/socket_dialer.h"

#include <unistd.h>

#include "platform/rapi/socket_channel.h"
#include "platform/rapi/unix_socket.h"

namespace rapi {

std::unique_ptr<Channel> SocketDialer::Dial() {
  const int fd = ConnectUnixSocket(path_);
  if (fd < 0) return nullptr;
  const auto peer = PeerUid(fd);
  if (!peer || *peer != geteuid()) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<SocketChannel>(fd);
}

}  // namespace rapi
