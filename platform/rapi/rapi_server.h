// The device side of the remote API: serves one object store to any number
// of connections at once (up to a cap), each on its own thread with its own
// handles. A connection that sends a bad frame, or does not greet within the
// greeting time, is closed with the reason written to the log; the others go
// on. A connection's socket is closed as soon as its session ends.
#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

#include "platform/objstore/object_store.h"
#include "platform/rapi/channel.h"
#include "platform/rapi/shared_store.h"
#include "platform/rapi/socket_listener.h"

namespace rapi {

// What one client may cost the server.
struct ServerLimits {
  // The first frame (the greeting) must arrive within this time.
  std::chrono::milliseconds greeting{3000};
  // Connections served at once; more are refused.
  int connections = 64;
  // A connection's open transaction is rolled back after this long without a call.
  std::chrono::milliseconds transactionIdle{30'000};
};

class RapiServer {
 public:
  // REQUIRES: `store` and `log` outlive the server.
  RapiServer(objstore::ObjectStore& store, std::ostream& log, ServerLimits limits = {});
  // Ends every connection (Stop).
  ~RapiServer();
  RapiServer(const RapiServer&) = delete;
  RapiServer& operator=(const RapiServer&) = delete;

  // Serves one connection on a thread of its own until the peer closes it,
  // it sends a bad frame, it does not greet in time, or the server stops.
  // false (the channel closed, the refusal logged) when the server already
  // serves as many connections as its limit allows.
  bool Adopt(std::unique_ptr<Channel> channel);

  // Accepts connections on `listener` until `stopFd` becomes readable (or
  // fails). A peer whose user id is not this process's effective user id is
  // refused before it can send anything. When no descriptor is left for a
  // new connection (the open-file limit), it says so once in the log and
  // tries again at growing intervals until one is free. Ends every
  // connection before it returns; false when waiting for connections failed.
  bool Run(SocketListener& listener, int stopFd);

  // Closes every connection and waits for their threads.
  void Stop();

 private:
  struct Connection {
    int id = 0;
    std::unique_ptr<Channel> channel;  // null once the session ended
    std::thread thread;
  };

  void Serve(Connection& connection);
  void JoinFinished();  // REQUIRES: connectionsMutex_ held
  void Log(const std::string& line);

  SharedStore shared_;
  std::ostream& log_;
  const ServerLimits limits_;
  std::mutex logMutex_;
  std::mutex connectionsMutex_;  // guards connections_, each one's channel, nextId_
  std::list<Connection> connections_;
  int nextId_ = 1;
};

}  // namespace rapi
