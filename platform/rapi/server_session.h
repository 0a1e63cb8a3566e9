// One client connection's calls on the device's object store. The first
// frame must be a Hello of this protocol version; then each request frame
// gets one reply. Handles are numbered per connection (1, 2, ...), so a
// connection can name only the databases it opened itself; all of them are
// closed when the session ends.
//
// A connection's transaction (protocol version 2) takes the store for the
// connection alone: the others' calls wait until it ends. It ends by commit
// or rollback, by RollbackIdle, or with the session, which rolls it back.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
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
  bool InTransaction() const { return inTransaction_; }
  // Rolls the open transaction back (the connection stayed silent too long).
  void RollbackIdle();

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
  bool Execute(const Transaction& request, Reply& reply, std::string& why);
  bool Execute(const WriteRecords& request, Reply& reply, std::string& why);
  bool Execute(const DeleteRecords& request, Reply& reply, std::string& why);

  // The store for this connection: waits while another one holds a transaction.
  std::unique_lock<std::mutex> Lock();
  // Ends this connection's transaction. REQUIRES: the lock held.
  void EndTransaction(bool commit, bool& committed);
  // Version-2 calls need a version-2 greeting.
  bool Needs2(std::string& why) const;

  // The entry for the record a seek reached, carrying its properties when
  // they read well and fit in what is left of `budget` (which they use up).
  SeekEntry ReadAt(objstore::DbHandle handle, objstore::CEOID oid, std::size_t& budget);
  // The store's handle behind this connection's `handle`; false with `why`
  // when the connection has no such handle.
  bool Resolve(std::uint32_t handle, objstore::DbHandle& store, std::string& why) const;

  SharedStore& shared_;
  bool greeted_ = false;
  std::uint16_t version_ = 0;
  bool inTransaction_ = false;
  std::map<std::uint32_t, objstore::DbHandle> handles_;  // this connection's -> the store's
  std::uint32_t nextHandle_ = 1;
};

}  // namespace rapi
