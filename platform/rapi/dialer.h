// How a client reaches a server: each Dial is one attempt at a new
// connection.
#pragma once

#include <memory>

#include "platform/rapi/channel.h"

namespace rapi {

class Dialer {
 public:
  virtual ~Dialer() = default;
  // A new connection, or null when nobody answers (yet).
  virtual std::unique_ptr<Channel> Dial() = 0;
};

}  // namespace rapi
