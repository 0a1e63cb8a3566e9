#include "platform/rapi/rapi_server.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/rapi/server_session.h"
#include "platform/rapi/socket_channel.h"
#include "platform/rapi/unix_socket.h"

namespace rapi {
namespace {

// Waiting for a free descriptor: the first pause, and the longest.
constexpr std::chrono::milliseconds kFirstPause{50};
constexpr std::chrono::milliseconds kLongestPause{1000};

// true when accept failed for want of a descriptor or of memory: the waiting
// connection stays queued and the listening socket stays readable.
bool OutOfResources(int error) {
  return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// Waits up to `pause` for `stopFd`; true when it became readable (or failed).
bool StopWithin(int stopFd, std::chrono::milliseconds pause) {
  pollfd entry{stopFd, POLLIN, 0};
  const int ready = poll(&entry, 1, static_cast<int>(pause.count()));
  return ready > 0 || (ready < 0 && errno != EINTR);
}

}  // namespace

RapiServer::RapiServer(objstore::ObjectStore& store, std::ostream& log, ServerLimits limits)
    : shared_{store, {}}, log_(log), limits_(limits) {}

RapiServer::~RapiServer() { Stop(); }

void RapiServer::Log(const std::string& line) {
  std::lock_guard lock(logMutex_);
  log_ << "rapisrv: " << line << std::endl;
}

bool RapiServer::Adopt(std::unique_ptr<Channel> channel) {
  std::lock_guard lock(connectionsMutex_);
  JoinFinished();
  if (static_cast<int>(connections_.size()) >= limits_.connections) {
    Log("refused a connection: " + std::to_string(limits_.connections) + " connections are open");
    return false;
  }
  Connection& connection = connections_.emplace_back();
  connection.id = nextId_++;
  connection.channel = std::move(channel);
  connection.thread = std::thread([this, &connection] { Serve(connection); });
  return true;
}

void RapiServer::Serve(Connection& connection) {
  // Only this thread replaces the channel, so it may use it without the lock.
  Channel& channel = *connection.channel;
  std::string reason;
  {
    ServerSession session(shared_);
    std::string body, reply;
    // The first frame, the greeting, has a deadline; a greeted client may
    // stay quiet as long as it likes.
    auto deadline = Channel::Clock::now() + limits_.greeting;
    for (bool open = true, greeted = false; open;) {
      // An open transaction holds the other connections: it may not idle.
      if (session.InTransaction()) deadline = Channel::Clock::now() + limits_.transactionIdle;
      else if (greeted) deadline = Channel::kNoDeadline;
      switch (channel.Receive(body, deadline)) {
        case Channel::Status::Frame:
          greeted = true;
          if (!session.Handle({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()},
                              reply, reason)) {
            open = false;
          } else if (!channel.Send(reply, Channel::kNoDeadline)) {
            open = false;  // the client went away before its reply
          }
          break;
        case Channel::Status::Bad:
          reason = "a frame length out of bounds";
          open = false;
          break;
        case Channel::Status::TimedOut:
          if (session.InTransaction()) {
            session.RollbackIdle();
            Log("connection " + std::to_string(connection.id) + ": transaction rolled back after " +
                std::to_string(limits_.transactionIdle.count()) + " ms without a call");
            break;
          }
          reason = "no greeting within " + std::to_string(limits_.greeting.count()) + " ms";
          open = false;
          break;
        case Channel::Status::Closed:
          open = false;
          break;
      }
    }
  }  // the session's handles are closed here
  if (!reason.empty()) Log("connection " + std::to_string(connection.id) + " closed: " + reason);
  std::lock_guard lock(connectionsMutex_);
  connection.channel.reset();  // closes the socket now, not at the next accept
}

void RapiServer::JoinFinished() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (!it->channel) {
      it->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

void RapiServer::Stop() {
  std::list<Connection> ending;
  {
    std::lock_guard lock(connectionsMutex_);
    for (Connection& connection : connections_) {
      if (connection.channel) connection.channel->Shutdown();
    }
    ending.splice(ending.end(), connections_);
  }
  // Unlocked: each thread takes the lock once more as its session ends.
  for (Connection& connection : ending) connection.thread.join();
}

bool RapiServer::Run(SocketListener& listener, int stopFd) {
  bool ok = true;
  auto pause = kFirstPause;
  bool starved = false;  // accept lacks a descriptor; said once in the log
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
    if (fd < 0) {
      if (!OutOfResources(errno)) continue;
      // The connection stays queued and the socket readable: polling again
      // at once would spin. Wait until sessions end and free descriptors.
      if (!starved) Log(std::string("cannot accept connections (") + std::strerror(errno) +
                        "); waiting for connections to end");
      starved = true;
      if (StopWithin(stopFd, pause)) break;
      pause = std::min(pause * 2, kLongestPause);
      continue;
    }
    if (starved) Log("accepting connections again");
    starved = false;
    pause = kFirstPause;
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
