/*
 * Turns blocking object-store calls into framed requests and typed replies. A background thread
 * dials and greets, then leaves the connection in ready_; Live moves it to channel_, which the
 * calling thread uses without a lock. Replies are matched to requests by order and type, so Call
 * settles an outstanding read-ahead before it sends. The server's position may run ahead of the
 * caller's, and BringBack and BeforeChange realign them before steps that depend on it. A broken
 * exchange ends in Drop, which clears the connection and its views together.
 */
#include "platform/rapi/rapi_client.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/rapi/ceprop_convert.h"
#include "platform/rapi/wire_format.h"

namespace rapi {
namespace {

using Clock = Channel::Clock;

// Views the string's bytes without copying them, so `text` must outlive the span.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The properties named by `ids`, in that order; one the record lacks comes
// flagged CEDB_PROPNOTFOUND.
std::vector<objstore::PropVal> Select(const std::vector<objstore::PropVal>& props,
                                      const CEPROPID* ids, WORD count) {
  std::vector<objstore::PropVal> selected;
  selected.reserve(count);
  for (WORD i = 0; i < count; ++i) {
    // The first match wins. An id listed twice yields two entries, so the result has exactly
    // `count` elements.
    auto it = std::find_if(props.begin(), props.end(),
                           [&](const objstore::PropVal& prop) { return prop.propid == ids[i]; });
    if (it != props.end()) {
      selected.push_back(*it);
    } else {
      objstore::PropVal& missing = selected.emplace_back();
      missing.propid = ids[i];
      missing.flags = CEDB_PROPNOTFOUND;
    }
  }
  return selected;
}

}  // namespace

void LocalFree(void* buffer) { std::free(buffer); }

RapiClient::RapiClient(std::unique_ptr<Dialer> dialer, std::chrono::milliseconds callTimeout)
    : dialer_(std::move(dialer)), callTimeout_(callTimeout) {}

// The dialing thread must be joined before dialing_ is destroyed: destroying a joinable
// std::thread terminates the process.
RapiClient::~RapiClient() {
  if (started_) CeRapiUninit();
}

// Returns false so that callers can return it directly; in a function returning CEOID it converts
// to 0. Functions returning HANDLE must return INVALID_HANDLE_VALUE themselves.
bool RapiClient::Fail(DWORD error) {
  lastError_ = error;
  return false;
}

HRESULT RapiClient::CeRapiInitEx(RAPIINIT* init) {
  if (!init || init->cbSize != sizeof(RAPIINIT)) return E_INVALIDARG;
  if (started_) return CERAPI_E_ALREADYINITIALIZED;
  started_ = true;
  // The stop flag and the event are reset before the thread starts. Later, the reset could wipe
  // out the signal of a server that answered quickly.
  stopDialing_ = false;
  answered_.Reset();
  dialing_ = std::thread(&RapiClient::DialUntilAnswered, this);
  init->heRapiInit = &answered_;
  init->hrRapiInit = S_OK;
  return S_OK;
}

HRESULT RapiClient::CeRapiUninit() {
  if (!started_) return E_FAIL;
  {
    std::lock_guard lock(dialMutex_);
    stopDialing_ = true;
  }
  dialWake_.notify_all();
  // The join comes before the cleanup: until then the thread may still fill ready_ and set the
  // event. After it, ready_ needs no lock and the event stays reset.
  dialing_.join();
  channel_.reset();
  ready_.reset();
  views_.clear();
  readAhead_.reset();
  answered_.Reset();
  started_ = false;
  return S_OK;
}

void RapiClient::DialUntilAnswered() {
  std::unique_lock lock(dialMutex_);
  while (!stopDialing_) {
    // Dialing and greeting run unlocked, since Greet takes dialMutex_ itself and CeRapiUninit
    // needs it to call the dialing off.
    lock.unlock();
    std::unique_ptr<Channel> channel = dialer_->Dial();
    const bool answered = channel && Greet(*channel);
    lock.lock();
    // The flag is checked again because a stop may have come while the lock was free. ready_ is
    // filled before the event is set, so a caller woken by the event finds the connection there.
    if (answered && !stopDialing_) {
      ready_ = std::move(channel);
      answered_.Set();
      return;
    }
    dialWake_.wait_for(lock, kRedialInterval, [this] { return stopDialing_; });
  }
}

bool RapiClient::Greet(Channel& channel) {
  if (!channel.Send(EncodeFrame(Request{Hello{}}), Clock::now() + callTimeout_)) return false;
  // A server may take the connection and answer only later: wait, in short
  // steps, until it answers or connecting is called off.
  std::string body;
  for (;;) {
    switch (channel.Receive(body, Clock::now() + kRedialInterval)) {
      case Channel::Status::Frame: {
        Reply reply;
        const auto* hello = DecodeReply(Bytes(body), reply) ? std::get_if<HelloReply>(&reply) : nullptr;
        return hello && hello->magic == kProtocolMagic && hello->version == kProtocolVersion;
      }
      case Channel::Status::TimedOut: {
        std::lock_guard lock(dialMutex_);
        if (stopDialing_) return false;
        // Leaves the switch only; the loop then waits for another kRedialInterval. A silent server
        // is thus waited for without an overall limit, while a stop is noticed at the next
        // timeout.
        break;
      }
      case Channel::Status::Closed:
      case Channel::Status::Bad:
        return false;
    }
  }
}

// Takes the connection over under the lock the first time it is needed. Later calls find channel_
// set and skip the lock.
Channel* RapiClient::Live() {
  if (!channel_) {
    std::lock_guard lock(dialMutex_);
    channel_ = std::move(ready_);
  }
  return channel_.get();
}

void RapiClient::Drop() {
  channel_.reset();
  views_.clear();
  readAhead_.reset();
  Fail(ERROR_NOT_CONNECTED);
}

template <class R>
std::optional<R> RapiClient::Await() {
  std::string body;
  Reply reply;
  if (channel_->Receive(body, Clock::now() + callTimeout_) == Channel::Status::Frame &&
      DecodeReply(Bytes(body), reply)) {
    if (R* answer = std::get_if<R>(&reply)) {
      // The device's code is stored whether it is success or a refusal, so callers need to set an
      // error only for failures found on this side.
      lastError_ = answer->error;
      return std::move(*answer);
    }
  }
  // Timed out, closed, or answered out of turn: the connection cannot be
  // trusted to stay in step.
  Drop();
  return std::nullopt;
}

template <class R>
std::optional<R> RapiClient::Call(const Request& request) {
  if (!Live()) {
    Fail(ERROR_NOT_CONNECTED);
    return std::nullopt;
  }
  // The read-ahead's reply comes first on the channel. Left unread, it would be taken for the
  // answer to this request.
  if (!Settle()) return std::nullopt;
  const std::string frame = EncodeFrame(request);
  // The limit applies to the frame without its length prefix. Checking before the send leaves the
  // connection usable after an oversized request.
  if (frame.size() - kFrameLengthBytes > kMaxFrameBytes) {
    Fail(ERROR_INVALID_PARAMETER);  // more than one frame can carry
    return std::nullopt;
  }
  if (!channel_->Send(frame, Clock::now() + callTimeout_)) {
    Drop();
    return std::nullopt;
  }
  return Await<R>();
}

bool RapiClient::Settle() {
  if (!readAhead_) return true;
  const HANDLE handle = *readAhead_;
  // Cleared before waiting, as the reply is consumed or the connection dropped either way. The
  // handle's view must still exist when the reply arrives, or at() throws.
  readAhead_.reset();
  auto result = Await<SeekResult>();
  if (!result) return false;
  views_.at(handle).ReadAheadArrived(std::move(*result));
  return true;
}

// Sends without waiting for the reply; Settle collects it later. A failed send drops the
// connection and destroys `view`, so callers must not use the view after this returns.
void RapiClient::ReadAhead(HANDLE handle, HandleView& view) {
  if (readAhead_ || !channel_ || !view.WantsReadAhead()) return;
  const Request request = SeekValue{handle, CEDB_SEEK_VALUENEXTEQUAL, {view.WalkValue()}, view.NextBatch()};
  if (!channel_->Send(EncodeFrame(request), Clock::now() + callTimeout_)) {
    Drop();
    return;
  }
  readAhead_ = handle;
  view.ReadAheadSent();
}

HandleView* RapiClient::View(HANDLE handle) {
  const auto it = views_.find(handle);
  if (it != views_.end()) return &it->second;
  // Drop empties views_, so a handle from a broken connection ends up here too, and Live decides
  // which of the two errors applies.
  Fail(Live() ? ERROR_INVALID_HANDLE : ERROR_NOT_CONNECTED);
  return nullptr;
}

// Seeks by object id to the record the caller stands on. True means that the exchange worked, even
// if the seek found no record; on false the views may be gone, `view` included.
bool RapiClient::BringBack(HANDLE handle, HandleView& view) {
  if (!view.Ahead()) return true;
  auto result = Call<SeekResult>(Seek{handle, CEDB_SEEK_CEOID, view.CurrentOid()});
  if (!result) return false;
  DWORD ignored;
  view.Seeked(std::move(*result), ignored);
  return true;
}

bool RapiClient::BeforeChange() {
  for (auto& [handle, view] : views_) {
    // A failure may have cleared views_ in the middle of this iteration, so the loop must be left
    // at once.
    if (!BringBack(handle, view)) return false;
    view.Forget();
  }
  return true;
}

CEOID RapiClient::CeCreateDatabase(const char16_t* name, DWORD type, WORD sortOrderCount,
                                   const SORTORDERSPEC* sortOrders) {
  if (!name || sortOrderCount > objstore::kMaxSortOrders || (sortOrderCount > 0 && !sortOrders))
    return Fail(ERROR_INVALID_PARAMETER);
  CreateDatabase request{name, type, {}};
  for (WORD i = 0; i < sortOrderCount; ++i)
    request.sortOrders.push_back({sortOrders[i].propid, sortOrders[i].dwFlags});
  const auto result = Call<Result>(request);
  return result ? result->value : 0;
}

HANDLE RapiClient::CeOpenDatabase(CEOID* oid, const char16_t* name, CEPROPID sortPropid,
                                  DWORD flags, HWND notify) {
  if (!oid || flags != 0 || notify || (*oid == 0 && !name)) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const auto result = Call<OpenResult>(OpenDatabase{*oid, name ? name : u"", sortPropid});
  if (!result || result->handle == INVALID_HANDLE_VALUE) return INVALID_HANDLE_VALUE;
  // Assigning a new view makes the handle start with nothing carried over, even if its value was
  // already in the map.
  views_[result->handle] = HandleView();
  *oid = result->oid;
  return result->handle;
}

CEOID RapiClient::CeSeekDatabase(HANDLE db, DWORD seekType, DWORD value, DWORD* index) {
  if (index) *index = 0;
  if (seekType == CEDB_SEEK_VALUEFIRSTEQUAL || seekType == CEDB_SEEK_VALUENEXTEQUAL)
    return Fail(ERROR_INVALID_PARAMETER);
  HandleView* view = View(db);
  // Only an offset from the current record depends on the server's position. If the caller is on
  // record 3 and the server has read ahead to record 8, an offset of 1 would reach 9 instead of 4.
  if (!view || (seekType == CEDB_SEEK_CURRENT && !BringBack(db, *view))) return 0;
  auto result = Call<SeekResult>(Seek{db, seekType, value});
  return result ? view->Seeked(std::move(*result), lastError_) : 0;
}

CEOID RapiClient::CeSeekDatabase(HANDLE db, DWORD seekType, const CEPROPVAL& value, DWORD* index) {
  if (index) *index = 0;
  SeekValue request{db, seekType, std::vector<objstore::PropVal>(1), 1};
  objstore::PropVal& wanted = request.value.front();
  if ((seekType != CEDB_SEEK_VALUEFIRSTEQUAL && seekType != CEDB_SEEK_VALUENEXTEQUAL) ||
      !ToPropVal(value, wanted))
    return Fail(ERROR_INVALID_PARAMETER);
  wanted.flags = 0;
  HandleView* view = View(db);
  if (!view) return 0;
  if (seekType == CEDB_SEEK_VALUENEXTEQUAL) {
    // Tried in order of cost: a record already here, then this handle's read-ahead on its way, and
    // last a new request. A read-ahead for another handle cannot help and is left to Call.
    auto waiting = view->NextWaiting(wanted, lastError_);
    if (!waiting && readAhead_ == db) {
      if (!Settle()) return 0;
      waiting = view->NextWaiting(wanted, lastError_);
    }
    if (waiting) {
      ReadAhead(db, *view);
      return *waiting;
    }
    // A next-equal seek continues from the server's position, so that must match the caller's
    // again. A first-equal seek skips this step and asks for one record.
    if (!BringBack(db, *view)) return 0;
    request.count = view->NextBatch();
  }
  const objstore::PropVal seekValue = wanted;
  auto result = Call<SeekResult>(request);
  if (!result) return 0;
  // The result is taken from the view before ReadAhead, which may destroy the view if its send
  // fails.
  const CEOID oid = view->Walked(seekValue, seekType, std::move(*result), lastError_);
  ReadAhead(db, *view);
  return oid;
}

CEOID RapiClient::Deliver(CEOID oid, const std::vector<objstore::PropVal>& record, DWORD flags,
                          WORD* propCount, const CEPROPID* propIds, std::uint8_t** buffer,
                          DWORD* bufferSize) {
  std::vector<objstore::PropVal> chosen;
  // *propCount is read here as the number of ids and overwritten below with the number delivered,
  // so the selection must come first.
  if (propIds) chosen = Select(record, propIds, *propCount);
  const std::vector<objstore::PropVal>& selected = propIds ? chosen : record;
  const std::size_t size = PackedSize(selected);
  // With 120 bytes needed and a buffer of 64, the call either reports 120 and fails, or grows the
  // buffer to 120. A null buffer counts as too small whatever *bufferSize says.
  if (!*buffer || *bufferSize < size) {
    if (!(flags & CEDB_ALLOWREALLOC)) {
      *bufferSize = static_cast<DWORD>(size);
      return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    // At least one byte is requested, because a zero-size realloc may return null and look like a
    // lack of memory. If it fails, the caller's old buffer is still valid. A buffer passed in for
    // growing must come from the malloc family.
    void* grown = std::realloc(*buffer, std::max<std::size_t>(size, 1));
    if (!grown) return Fail(ERROR_NOT_ENOUGH_MEMORY);
    *buffer = static_cast<std::uint8_t*>(grown);
    *bufferSize = static_cast<DWORD>(size);
  }
  PackProps(selected, *buffer);
  *propCount = static_cast<WORD>(selected.size());
  // A record carried by the view involves no exchange, so an older error could otherwise remain.
  lastError_ = ERROR_SUCCESS;
  return oid;
}

CEOID RapiClient::CeReadRecordProps(HANDLE db, DWORD flags, WORD* propCount, const CEPROPID* propIds,
                                    std::uint8_t** buffer, DWORD* bufferSize) {
  if (!propCount || !buffer || !bufferSize || (flags & ~CEDB_ALLOWREALLOC))
    return Fail(ERROR_INVALID_PARAMETER);
  HandleView* view = View(db);
  if (!view) return 0;
  if (const SeekEntry* current = view->CarriedCurrent())
    return Deliver(current->oid, current->props, flags, propCount, propIds, buffer, bufferSize);
  if (!BringBack(db, *view)) return 0;
  const auto result = Call<RecordResult>(ReadRecord{db});
  if (!result || result->oid == 0) return 0;
  return Deliver(result->oid, result->props, flags, propCount, propIds, buffer, bufferSize);
}

CEOID RapiClient::CeWriteRecordProps(HANDLE db, CEOID oid, WORD propCount, const CEPROPVAL* props) {
  if (propCount > 0 && !props) return Fail(ERROR_INVALID_PARAMETER);
  Request request = WriteRecord{db, oid, {}, {}};
  auto& write = std::get<WriteRecord>(request);
  write.props.resize(propCount);
  write.flags.resize(propCount);
  // Properties are converted before any exchange, so a bad one fails the call with positions and
  // carried records untouched.
  for (WORD i = 0; i < propCount; ++i) {
    if (!ToPropVal(props[i], write.props[i])) return Fail(ERROR_INVALID_PARAMETER);
    write.flags[i] = write.props[i].flags;
  }
  if (!View(db) || !BeforeChange()) return 0;
  const auto result = Call<Result>(request);
  return result ? result->value : 0;
}

bool RapiClient::CeDeleteRecord(HANDLE db, CEOID oid) {
  if (!View(db) || !BeforeChange()) return false;
  const auto result = Call<Result>(DeleteRecord{db, oid});
  return result && result->value != 0;
}

bool RapiClient::CeCloseHandle(HANDLE handle) {
  if (!View(handle)) return false;
  const auto result = Call<Result>(CloseHandle{handle});
  if (!result) return false;
  // Erased only after the call, which may first have to deliver a read-ahead to this very view.
  // The view goes even if the server refuses the close.
  views_.erase(handle);
  return result->value != 0;
}

bool RapiClient::TransactionCall(TransactionAction action) {
  // Records read ahead may show what a rollback undoes; none is kept.
  if (!BeforeChange()) return false;
  const auto result = Call<Result>(Transaction{static_cast<std::uint16_t>(action)});
  if (!result) return false;
  if (result->value == 0) return Fail(result->error);
  return true;
}

bool RapiClient::CeBeginTransaction() { return TransactionCall(TransactionAction::Begin); }
bool RapiClient::CeCommitTransaction() { return TransactionCall(TransactionAction::Commit); }
bool RapiClient::CeRollbackTransaction() { return TransactionCall(TransactionAction::Rollback); }

bool RapiClient::CeWriteNewRecords(HANDLE db, std::span<const std::vector<objstore::PropVal>> records,
                                   std::vector<CEOID>& oids) {
  oids.clear();
  if (!View(db) || !BeforeChange()) return false;
  // Room for the frame's own fields around the records.
  constexpr std::size_t kBudget = kMaxFrameBytes - 64;
  for (std::size_t next = 0; next < records.size();) {
    WriteRecords request{db, {}};
    std::size_t size = 0;
    while (next < records.size() && request.records.size() < kMaxWriteBatch) {
      const std::size_t one = WireSize(records[next]);
      // The first record is taken whatever its size, so the loop advances; one too big for a frame
      // is refused by Call. With a budget of 1000 and records of 400 bytes, a batch takes two, as
      // a third would make 1200.
      if (!request.records.empty() && size + one > kBudget) break;
      size += one;
      request.records.push_back({records[next++]});
    }
    const auto result = Call<OidsResult>(request);
    // One id per record is required, since callers match `oids` to `records` by position.
    if (!result || result->oids.size() != request.records.size()) {
      if (result) Fail(result->error);
      oids.clear();
      return false;
    }
    oids.insert(oids.end(), result->oids.begin(), result->oids.end());
  }
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool RapiClient::CeDeleteRecords(HANDLE db, std::span<const CEOID> oids) {
  if (!View(db) || !BeforeChange()) return false;
  for (std::size_t next = 0; next < oids.size();) {
    // The last batch takes what remains: with a batch limit of 100, 250 ids go as 100, 100 and 50.
    // The first failure stops the loop, after earlier batches have already been deleted.
    const std::size_t count = std::min<std::size_t>(kMaxWriteBatch, oids.size() - next);
    DeleteRecords request{db, std::vector<std::uint32_t>(oids.begin() + next, oids.begin() + next + count)};
    next += count;
    const auto result = Call<Result>(request);
    if (!result) return false;
    if (result->value == 0) return Fail(result->error);
  }
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace rapi
