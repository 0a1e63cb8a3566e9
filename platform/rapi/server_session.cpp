/*
 * Turns one request frame into one reply on the shared store. Handle decodes the body and
 * dispatches it to the Execute overload for its type, which checks the request, takes Lock, calls
 * the store and fills the reply that Handle encodes. Failures come in two kinds: a malformed
 * request returns false with a reason and costs the client its connection, while a store error
 * travels inside an ordinary reply and the session goes on. Store calls and the LastError that
 * belongs to them share one hold of the lock, so no other session can overwrite the error in
 * between.
 */
#include "platform/rapi/server_session.h"

#include <utility>

#include "platform/objstore/errors.h"
#include "platform/rapi/wire_format.h"

namespace rapi {
namespace {

using objstore::ObjectStore;

// Room for the records of one seek reply, leaving space for its other fields.
constexpr std::size_t kSeekBudget = kMaxFrameBytes - 64;
constexpr std::size_t kSeekEntryOverhead = 6;  // oid and carried flag

// Callers pass the store call itself as `value`. Arguments are evaluated before the body runs, so
// LastError here is the one that call left behind.
Result ResultOf(std::uint32_t value, const ObjectStore& store) { return {value, store.LastError()}; }

}  // namespace

// Waits in Lock like any call, so ending a session can block while another one's transaction is
// open. The mutex stays held to the end: sessions woken by the rollback go on after the handles
// are closed.
ServerSession::~ServerSession() {
  auto lock = Lock();
  bool ignored;
  if (inTransaction_) EndTransaction(false, ignored);
  for (const auto& [local, handle] : handles_) shared_.store.CloseHandle(handle);
}

std::unique_lock<std::mutex> ServerSession::Lock() {
  std::unique_lock lock(shared_.mutex);
  // The wait gives up the mutex while it sleeps. `owner` outlasts single calls, so it keeps others
  // out between the calls of a transaction, when the mutex itself is free.
  shared_.released.wait(lock, [this] { return shared_.owner == nullptr || shared_.owner == this; });
  return lock;
}

// The transaction counts as ended even when the commit fails; otherwise `owner` would stay set and
// the other sessions would wait on.
void ServerSession::EndTransaction(bool commit, bool& committed) {
  if (commit) {
    committed = shared_.store.CommitTransaction();
  } else {
    shared_.store.RollbackTransaction();
    committed = false;
  }
  inTransaction_ = false;
  shared_.owner = nullptr;
  shared_.released.notify_all();
}

void ServerSession::RollbackIdle() {
  auto lock = Lock();
  bool ignored;
  // Checked again under the lock; without an open transaction this does nothing.
  if (inTransaction_) EndTransaction(false, ignored);
}

bool ServerSession::Needs2(std::string& why) const {
  if (version_ >= 2) return true;
  why = "a call of protocol version 2 on a version-" + std::to_string(version_) + " connection";
  return false;
}

// A false result leaves `reply` untouched, so there is nothing to send before closing.
bool ServerSession::Handle(std::span<const std::uint8_t> body, std::string& reply, std::string& why) {
  Request request;
  if (!DecodeRequest(body, request)) {
    why = "a frame that does not decode";
    return false;
  }
  if (!greeted_ && !std::holds_alternative<Hello>(request)) {
    why = "a call before the greeting";
    return false;
  }
  Reply answer;
  if (!std::visit([&](const auto& message) { return Execute(message, answer, why); }, request))
    return false;
  reply = EncodeFrame(answer);
  // The limit applies to the body alone, so the length word is taken off before comparing.
  if (reply.size() - kFrameLengthBytes > kMaxFrameBytes) {
    // Only a record can grow this large; it cannot travel in one frame.
    reply = EncodeFrame(Reply{RecordResult{0, objstore::ERROR_NOT_ENOUGH_MEMORY, {}}});
  }
  return true;
}

// Reads this session's own map and not the store, so callers run it before Lock and a bad handle
// is turned down without waiting for another's transaction.
bool ServerSession::Resolve(std::uint32_t handle, objstore::DbHandle& store, std::string& why) const {
  const auto it = handles_.find(handle);
  if (it != handles_.end()) {
    store = it->second;
    return true;
  }
  why = "handle " + std::to_string(handle) + " does not belong to this connection";
  return false;
}

bool ServerSession::Execute(const Hello& request, Reply& reply, std::string& why) {
  if (greeted_) {
    why = "a second greeting";
    return false;
  }
  if (request.magic != kProtocolMagic || request.version < kOldestProtocolVersion ||
      request.version > kProtocolVersion) {
    why = "a greeting of protocol version " + std::to_string(request.version) + " (serving " +
          std::to_string(kOldestProtocolVersion) + " to " + std::to_string(kProtocolVersion) + ")";
    return false;
  }
  greeted_ = true;
  // Later calls are measured against the version the client greeted with, not the newest one
  // served: a version-1 client stays barred from transactions and batches.
  version_ = request.version;
  reply = HelloReply{kProtocolMagic, request.version};
  return true;
}

bool ServerSession::Execute(const CreateDatabase& request, Reply& reply, std::string&) {
  auto lock = Lock();
  reply = ResultOf(shared_.store.CreateDatabase(request.name, request.type, request.sortOrders),
                   shared_.store);
  return true;
}

bool ServerSession::Execute(const OpenDatabase& request, Reply& reply, std::string&) {
  auto lock = Lock();
  objstore::CEOID oid = request.oid;
  const objstore::DbHandle handle = shared_.store.OpenDatabase(oid, request.name, request.sortPropid);
  std::uint32_t local = objstore::kInvalidHandle;
  if (handle != objstore::kInvalidHandle) {
    // Numbers are used up by successful opens and not given out again after a close. If the first
    // open fails and the second succeeds, the second gets 1; a failed open answers kInvalidHandle.
    local = nextHandle_++;
    handles_.emplace(local, handle);
  }
  reply = OpenResult{local, oid, shared_.store.LastError()};
  return true;
}

bool ServerSession::Execute(const Seek& request, Reply& reply, std::string& why) {
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  const auto type = static_cast<objstore::SeekType>(request.seekType);
  // An object id is unsigned; counts and offsets are signed 32-bit values.
  const std::int64_t value = type == objstore::CEDB_SEEK_CEOID
                                 ? std::int64_t{request.value}
                                 : std::int64_t{static_cast<std::int32_t>(request.value)};
  auto lock = Lock();
  SeekResult result;
  const objstore::CEOID oid = shared_.store.Seek(handle, type, value);
  if (oid == 0) {
    result.ended = 1;
    result.error = shared_.store.LastError();
  } else {
    std::size_t budget = kSeekBudget;
    result.entries.push_back(ReadAt(handle, oid, budget));
  }
  reply = std::move(result);
  return true;
}

bool ServerSession::Execute(const SeekValue& request, Reply& reply, std::string& why) {
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  if (request.value.size() != 1) {
    why = "a value seek without exactly one value";
    return false;
  }
  // A count of 0 would skip the loop below and answer with neither an entry nor the end mark.
  if (request.count < 1 || request.count > kMaxSeekBatch) {
    why = "a value seek asking for " + std::to_string(request.count) + " records";
    return false;
  }
  auto lock = Lock();
  SeekResult result;
  std::size_t budget = kSeekBudget;
  auto type = static_cast<objstore::SeekType>(request.seekType);
  // The client's seek type finds the first match and the later turns step to the next equal one.
  // Asked for 3 records where 2 match, it returns two entries, and the third seek sets `ended`
  // with the store's error.
  while (result.entries.size() < request.count) {
    const objstore::CEOID oid = shared_.store.SeekValue(handle, type, request.value.front());
    if (oid == 0) {
      result.ended = 1;
      result.error = shared_.store.LastError();
      break;
    }
    result.entries.push_back(ReadAt(handle, oid, budget));
    // A record that did not come along is read again from here: stop on it.
    if (!result.entries.back().carried) break;
    type = objstore::CEDB_SEEK_VALUENEXTEQUAL;
  }
  reply = std::move(result);
  return true;
}

// Reads at the position the caller's seek just left, so no other store call may come between. An
// entry that is not carried still names its oid. With 100 bytes left, a 70-byte entry is carried
// and leaves 30; a 40-byte one after it goes without properties and the 30 remain.
SeekEntry ServerSession::ReadAt(objstore::DbHandle handle, objstore::CEOID oid, std::size_t& budget) {
  SeekEntry entry{oid, 0, {}};
  if (shared_.store.ReadRecord(handle, entry.props) != oid) {
    entry.props.clear();
    return entry;
  }
  const std::size_t size = WireSize(entry.props) + kSeekEntryOverhead;
  if (size > budget) {
    entry.props.clear();
    return entry;
  }
  budget -= size;
  entry.carried = 1;
  return entry;
}

bool ServerSession::Execute(const ReadRecord& request, Reply& reply, std::string& why) {
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  auto lock = Lock();
  RecordResult result;
  result.oid = shared_.store.ReadRecord(handle, result.props);
  result.error = shared_.store.LastError();
  reply = std::move(result);
  return true;
}

bool ServerSession::Execute(const WriteRecord& request, Reply& reply, std::string& why) {
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  // Flags travel apart from the properties and are matched by position, so unequal lengths would
  // leave some without a partner.
  if (request.flags.size() != request.props.size()) {
    why = "a write whose flags do not match its properties";
    return false;
  }
  std::vector<objstore::PropVal> props = request.props;
  for (std::size_t i = 0; i < props.size(); ++i) props[i].flags = request.flags[i];
  auto lock = Lock();
  reply = ResultOf(shared_.store.WriteRecord(handle, request.oid, props), shared_.store);
  return true;
}

bool ServerSession::Execute(const DeleteRecord& request, Reply& reply, std::string& why) {
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  auto lock = Lock();
  reply = ResultOf(shared_.store.DeleteRecord(handle, request.oid), shared_.store);
  return true;
}

bool ServerSession::Execute(const CloseHandle& request, Reply& reply, std::string& why) {
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  auto lock = Lock();
  const bool closed = shared_.store.CloseHandle(handle);
  // The number is dropped even if the store reports a failed close, so using it again is a bad
  // frame and ends the connection.
  handles_.erase(request.handle);
  reply = ResultOf(closed, shared_.store);
  return true;
}

bool ServerSession::Execute(const Transaction& request, Reply& reply, std::string& why) {
  if (!Needs2(why)) return false;
  const auto action = static_cast<TransactionAction>(request.action);
  if (action != TransactionAction::Begin && action != TransactionAction::Commit &&
      action != TransactionAction::Rollback) {
    why = "a transaction action " + std::to_string(request.action);
    return false;
  }
  auto lock = Lock();
  bool done = false;
  // Stays in place when neither branch below runs. A second Begin, or a Commit with nothing open,
  // is answered with this error and the connection lives on.
  std::uint32_t error = objstore::ERROR_INVALID_PARAMETER;  // begun twice, or none open
  if (action == TransactionAction::Begin && !inTransaction_) {
    done = shared_.store.BeginTransaction();
    error = shared_.store.LastError();
    if (done) {
      inTransaction_ = true;
      // Set while the mutex is held, so no other session can slip in between the begin and the
      // claim.
      shared_.owner = this;
    }
  } else if (action != TransactionAction::Begin && inTransaction_) {
    EndTransaction(action == TransactionAction::Commit, done);
    // EndTransaction reports false for a rollback, as nothing was committed; for the client the
    // request succeeded.
    if (action == TransactionAction::Rollback) done = true;
    error = done ? objstore::ERROR_SUCCESS : shared_.store.LastError();
  }
  reply = Result{done ? 1u : 0u, done ? objstore::ERROR_SUCCESS : error};
  return true;
}

bool ServerSession::Execute(const WriteRecords& request, Reply& reply, std::string& why) {
  if (!Needs2(why)) return false;
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  // With no records the size comparison below would hold at 0 == 0 and lead to Commit even if the
  // batch had not begun.
  if (request.records.empty()) {
    why = "a batched write without records";
    return false;
  }
  auto lock = Lock();
  OidsResult result;
  objstore::TransactionScope batch(shared_.store);
  if (batch.ok()) {
    for (const NewRecord& record : request.records) {
      const objstore::CEOID oid = shared_.store.WriteRecord(handle, 0, record.props);
      if (oid == 0) break;
      result.oids.push_back(oid);
    }
  }
  // Taken before Commit so that a failed write keeps its own error. If the third of three records
  // fails, two oids differ from three records, Commit is skipped, and the reply has no oids and
  // that write's error.
  result.error = shared_.store.LastError();
  if (result.oids.size() != request.records.size() || !batch.Commit()) {
    if (result.error == objstore::ERROR_SUCCESS) result.error = shared_.store.LastError();
    result.oids.clear();
  }
  reply = std::move(result);
  return true;
}

bool ServerSession::Execute(const DeleteRecords& request, Reply& reply, std::string& why) {
  if (!Needs2(why)) return false;
  objstore::DbHandle handle;
  if (!Resolve(request.handle, handle, why)) return false;
  if (request.oids.empty()) {
    why = "a batched delete without records";
    return false;
  }
  auto lock = Lock();
  objstore::TransactionScope batch(shared_.store);
  bool deleted = batch.ok();
  // Stops at the first failure, and does not start if the batch could not begin; either way
  // `error` below holds the cause and Commit is skipped.
  for (std::size_t i = 0; deleted && i < request.oids.size(); ++i)
    deleted = shared_.store.DeleteRecord(handle, request.oids[i]);
  std::uint32_t error = shared_.store.LastError();
  deleted = deleted && batch.Commit();
  if (!deleted && error == objstore::ERROR_SUCCESS) error = shared_.store.LastError();
  reply = Result{deleted ? 1u : 0u, deleted ? objstore::ERROR_SUCCESS : error};
  return true;
}

}  // namespace rapi
