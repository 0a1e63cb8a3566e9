// Dials a server inside the same process: each Dial joins a new in-memory
// channel pair and hands one end to the server (null when the server
// refuses it).
#pragma once

#include "platform/rapi/dialer.h"
#include "platform/rapi/rapi_server.h"

namespace rapi {

class ServerDialer : public Dialer {
 public:
  // REQUIRES: `server` outlives the dialer.
  explicit ServerDialer(RapiServer& server) : server_(server) {}
  std::unique_ptr<Channel> Dial() override;

 private:
  RapiServer& server_;
};

}  // namespace rapi
