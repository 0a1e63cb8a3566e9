// The device side of the remote API: serves one object store to any number
// of connections at once, each on its own thread with its own handles.
// A connection that sends a bad frame is closed, with the reason written to
// the log; the others go on.
#pragma once

#include <atomic>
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

class RapiServer {
 public:
  // REQUIRES: `store` and `log` outlive the server.
  RapiServer(objstore::ObjectStore& store, std::ostream& log);
  // Ends every connection (Stop).
  ~RapiServer();
  RapiServer(const RapiServer&) = delete;
  RapiServer& operator=(const RapiServer&) = delete;

  // Serves one connection on a thread of its own until the peer closes it,
  // it sends a bad frame, or the server stops.
  void Adopt(std::unique_ptr<Channel> channel);

  // Accepts connections on `listener` until `stopFd` becomes readable (or
  // fails). A peer whose user id is not this process's effective user id is
  // refused before it can send anything. Ends every connection before it
  // returns; false when waiting for connections failed.
  bool Run(SocketListener& listener, int stopFd);

  // Closes every connection and waits for their threads.
  void Stop();

 private:
  struct Connection {
    int id = 0;
    std::unique_ptr<Channel> channel;
    std::thread thread;
    std::atomic<bool> done{false};
  };

  void Serve(Connection& connection);
  void JoinFinished();  // REQUIRES: connectionsMutex_ held
  void Log(const std::string& line);

  SharedStore shared_;
  std::ostream& log_;
  std::mutex logMutex_;
  std::mutex connectionsMutex_;
  std::list<Connection> connections_;
  int nextId_ = 1;
};

}  // namespace rapi
