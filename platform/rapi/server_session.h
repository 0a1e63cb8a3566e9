// One client connection's calls on the device's object store. The first
// frame must be a Hello of this protocol version; then each request frame
// gets one reply. Handles are numbered per connection (1, 2, ...), so a
// connection can name only the databases it opened itself; all of them are
// closed when the session ends.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "platform/rapi/protocol.h"
#include "platform/rapi/shared_store.h"

namespace rapi {

class ServerSession {
 public:
  explicit ServerSession(SharedStore& shared) : shared_(shared) {}
  ~ServerSession();
  ServerSession(const ServerSession&) = delete;
  ServerSession& operator=(const ServerSession&) = delete;

  // Executes one frame body (what follows the length word). true with the
  // encoded reply frame in `reply`; false with `why` when the frame is bad:
  // the connection must then be closed.
  bool Handle(std::span<const std::uint8_t> body, std::string& reply, std::string& why);

 private:
  bool Execute(const Hello& request, Reply& reply, std::string& why);
  bool Execute(const CreateDatabase& request, Reply& reply, std::string& why);
  bool Execute(const OpenDatabase& request, Reply& reply, std::string& why);
  bool Execute(const Seek& request, Reply& reply, std::string& why);
  bool Execute(const SeekValue& request, Reply& reply, std::string& why);
  bool Execute(const ReadRecord& request, Reply& reply, std::string& why);
  bool Execute(const WriteRecord& request, Reply& reply, std::string& why);
  bool Execute(const DeleteRecord& request, Reply& reply, std::string& why);
  bool Execute(const CloseHandle& request, Reply& reply, std::string& why);

  // The entry for the record a seek reached, carrying its properties when
  // they read well and fit in what is left of `budget` (which they use up).
  SeekEntry ReadAt(objstore::DbHandle handle, objstore::CEOID oid, std::size_t& budget);
  // The store's handle behind this connection's `handle`; false with `why`
  // when the connection has no such handle.
  bool Resolve(std::uint32_t handle, objstore::DbHandle& store, std::string& why) const;

  SharedStore& shared_;
  bool greeted_ = false;
  std::map<std::uint32_t, objstore::DbHandle> handles_;  // this connection's -> the store's
  std::uint32_t nextHandle_ = 1;
};

}  // namespace rapi
