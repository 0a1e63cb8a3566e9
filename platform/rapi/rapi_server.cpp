#include "platform/rapi/rapi_server.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/rapi/server_session.h"
#include "platform/rapi/socket_channel.h"
#include "platform/rapi/unix_socket.h"

namespace rapi {

RapiServer::RapiServer(objstore::ObjectStore& store, std::ostream& log)
    : shared_{store, {}}, log_(log) {}

RapiServer::~RapiServer() { Stop(); }

void RapiServer::Log(const std::string& line) {
  std::lock_guard lock(logMutex_);
  log_ << "rapisrv: " << line << std::endl;
}

void RapiServer::Adopt(std::unique_ptr<Channel> channel) {
  std::lock_guard lock(connectionsMutex_);
  JoinFinished();
  Connection& connection = connections_.emplace_back();
  connection.id = nextId_++;
  connection.channel = std::move(channel);
  connection.thread = std::thread([this, &connection] { Serve(connection); });
}

void RapiServer::Serve(Connection& connection) {
  std::string reason;
  {
    ServerSession session(shared_);
    std::string body, reply;
    for (bool open = true; open;) {
      switch (connection.channel->Receive(body, Channel::kNoDeadline)) {
        case Channel::Status::Frame:
          if (!session.Handle({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()},
                              reply, reason)) {
            open = false;
          } else if (!connection.channel->Send(reply, Channel::kNoDeadline)) {
            open = false;  // the client went away before its reply
          }
          break;
        case Channel::Status::Bad:
          reason = "a frame length out of bounds";
          open = false;
          break;
        case Channel::Status::Closed:
        case Channel::Status::TimedOut:
          open = false;
          break;
      }
    }
  }  // the session's handles are closed here
  if (!reason.empty()) Log("connection " + std::to_string(connection.id) + " closed: " + reason);
  connection.channel->Shutdown();
  connection.done = true;
}

void RapiServer::JoinFinished() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->done) {
      it->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

void RapiServer::Stop() {
  std::lock_guard lock(connectionsMutex_);
  for (Connection& connection : connections_) connection.channel->Shutdown();
  for (Connection& connection : connections_) connection.thread.join();
  connections_.clear();
}

bool RapiServer::Run(SocketListener& listener, int stopFd) {
  bool ok = true;
  for (;;) {
    pollfd entries[2] = {{listener.fd(), POLLIN, 0}, {stopFd, POLLIN, 0}};
    if (poll(entries, 2, -1) < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (entries[1].revents) break;
    if (entries[0].revents & ~POLLIN) {  // the listening socket itself failed
      ok = false;
      break;
    }
    if (!entries[0].revents) continue;
    const int fd = listener.Accept();
    if (fd < 0) continue;
    const auto peer = PeerUid(fd);
    if (!peer || *peer != geteuid()) {
      Log("refused a connection from user " + (peer ? std::to_string(*peer) : std::string("?")));
      close(fd);
      continue;
    }
    Adopt(std::make_unique<SocketChannel>(fd));
  }
  Stop();
  return ok;
}

}  // namespace rapi
