// Two Channels joined in memory: what one sends, the other receives. Either
// end's Shutdown or destruction closes the connection for both. Sends never
// block. For tests and for serving a client inside the same process.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/rapi/channel.h"
#include "platform/rapi/frame_buffer.h"

namespace rapi {

class MemoryChannel : public Channel {
 public:
  static std::pair<std::unique_ptr<MemoryChannel>, std::unique_ptr<MemoryChannel>> Pair();
  ~MemoryChannel() override;

  bool Send(std::string_view bytes, Clock::time_point deadline) override;
  Status Receive(std::string& body, Clock::time_point deadline) override;
  void Shutdown() override;

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable arrived;
    FrameBuffer inbox[2];  // what side 0 and side 1 have yet to receive
    bool closed = false;
  };
  MemoryChannel(std::shared_ptr<Shared> shared, int side) : shared_(std::move(shared)), side_(side) {}

  std::shared_ptr<Shared> shared_;
  int side_;
};

}  // namespace rapi
