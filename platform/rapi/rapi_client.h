// The desktop side of the remote API: the device's object-store calls, with
// the platform's names, arguments and results, carried to a server over a
// Channel. One client is one connection; its calls are made from one thread.
//
// CeRapiInitEx returns at once and dials in the background until a server
// answers the greeting; then its event is set. While nobody answers, the
// event stays unset (the caller's wait times out). Every call before that,
// after CeRapiUninit, or after the connection broke fails with
// ERROR_NOT_CONNECTED. A call waits for its reply at most the call timeout;
// a server that died or stopped answering breaks the connection.
//
// Failures return 0, false or INVALID_HANDLE_VALUE and leave a code for
// CeGetLastError: the device's code for calls the device refused, the
// remote API's own (rapi_types.h) for calls that never reached it.
//
// To spare exchanges, a seek brings back the record it reached (a read right
// after it needs no exchange), and a walk of next-equal seeks has the server
// read ahead, more records at a time the longer the walk goes on. The
// results are those of the calls made one by one, except that a record is
// read as it was at its seek, and a walk whose current record another
// process deletes meanwhile may end there.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>
#include <thread>

#include "platform/rapi/channel.h"
#include "platform/rapi/dialer.h"
#include "platform/rapi/event.h"
#include "platform/rapi/handle_view.h"
#include "platform/rapi/protocol.h"
#include "platform/rapi/rapi_types.h"

namespace rapi {

inline constexpr HRESULT CERAPI_E_ALREADYINITIALIZED = static_cast<HRESULT>(0x80041001);

class RapiClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultCallTimeout{15'000};
  static constexpr std::chrono::milliseconds kRedialInterval{200};

  explicit RapiClient(std::unique_ptr<Dialer> dialer,
                      std::chrono::milliseconds callTimeout = kDefaultCallTimeout);
  // Ends the connection (CeRapiUninit).
  ~RapiClient();
  RapiClient(const RapiClient&) = delete;
  RapiClient& operator=(const RapiClient&) = delete;

  // REQUIRES: init->cbSize == sizeof(RAPIINIT), else E_INVALIDARG. Starts
  // connecting and answers S_OK: init->heRapiInit is the event (owned by
  // this client, valid for its life) and init->hrRapiInit is S_OK; whether
  // the device answered is the event alone. CERAPI_E_ALREADYINITIALIZED
  // when already started.
  HRESULT CeRapiInitEx(RAPIINIT* init);
  // Stops connecting, closes the connection (the server closes its handles)
  // and resets the event. E_FAIL when not started.
  HRESULT CeRapiUninit();

  // At most four sort orders; the new database's object id.
  CEOID CeCreateDatabase(const char16_t* name, DWORD type, WORD sortOrderCount,
                         const SORTORDERSPEC* sortOrders);
  // Opens the database *oid, or by `name` when *oid is 0 (then sets *oid).
  // `sortPropid` 0: object id order. REQUIRES flags 0 and no notification
  // window (else ERROR_INVALID_PARAMETER).
  HANDLE CeOpenDatabase(CEOID* oid, const char16_t* name, CEPROPID sortPropid, DWORD flags,
                        HWND notify);
  // CEDB_SEEK_CEOID with an object id, or CEDB_SEEK_BEGINNING, _END or
  // _CURRENT with a count or offset (read as a signed 32-bit number, so -n
  // is passed as static_cast<DWORD>(-n)). *index, when given, is set to 0:
  // the record's position is not reported.
  CEOID CeSeekDatabase(HANDLE db, DWORD seekType, DWORD value, DWORD* index);
  // CEDB_SEEK_VALUEFIRSTEQUAL or _VALUENEXTEQUAL on the active sort property.
  CEOID CeSeekDatabase(HANDLE db, DWORD seekType, const CEPROPVAL& value, DWORD* index);
  // Reads the current record. With `propIds` null every property, in stored
  // order; else the *propCount properties named, in that order (one the
  // record lacks comes flagged CEDB_PROPNOTFOUND). The values are laid out
  // in *buffer (ceprop_convert.h); *bufferSize is its size. When it is too
  // small: with CEDB_ALLOWREALLOC it is grown (or allocated when *buffer is
  // null; free it with LocalFree), else ERROR_INSUFFICIENT_BUFFER with
  // *bufferSize set to the size needed. *propCount is set to the count read.
  CEOID CeReadRecordProps(HANDLE db, DWORD flags, WORD* propCount, const CEPROPID* propIds,
                          std::uint8_t** buffer, DWORD* bufferSize);
  // `oid` 0 writes a new record with the properties in the order given.
  CEOID CeWriteRecordProps(HANDLE db, CEOID oid, WORD propCount, const CEPROPVAL* props);
  bool CeDeleteRecord(HANDLE db, CEOID oid);
  bool CeCloseHandle(HANDLE handle);
  DWORD CeGetLastError() const { return lastError_; }

  // Ours, beyond the platform's calls (protocol version 2).
  //
  // A transaction of this connection: while it is open every write and
  // delete joins it, other connections wait for its end and never see its
  // records, and it is rolled back when the connection ends or stays silent
  // for the server's idle limit (30 s). Commit false: nothing was written.
  // Rollback drops every record read ahead, since it may show undone writes.
  bool CeBeginTransaction();
  bool CeCommitTransaction();
  bool CeRollbackTransaction();
  // Writes each record (properties in order) as a new record; `oids` gets
  // their object ids in order. All or nothing per call: false with `oids`
  // empty when any could not be written. Spread over as few exchanges as
  // the frame size allows.
  bool CeWriteNewRecords(HANDLE db, std::span<const std::vector<objstore::PropVal>> records,
                         std::vector<CEOID>& oids);
  // Deletes every record of `oids`; false when any could not be deleted
  // (then none of those in the failed exchange was).
  bool CeDeleteRecords(HANDLE db, std::span<const CEOID> oids);

 private:
  void DialUntilAnswered();
  // The greeting on a fresh connection; false when it was not answered.
  bool Greet(Channel& channel);
  // Sends `request` and decodes its reply as R; nullopt when the call did not
  // reach the device (last error set, connection dropped when it broke).
  template <class R>
  std::optional<R> Call(const Request& request);
  // Waits for the next reply, as R.
  template <class R>
  std::optional<R> Await();
  // Ends a connection that failed or fell out of step (the server then
  // closes its handles).
  void Drop();
  // Takes in the answer to a read-ahead still on its way; false when the
  // connection failed.
  bool Settle();
  // Asks for the next records of the walk on `handle` ahead of need, when
  // its view wants it and no other read-ahead is on its way.
  void ReadAhead(HANDLE handle, HandleView& view);
  // The live connection, taking over the one the dialing thread made; null
  // when there is none.
  Channel* Live();
  bool Fail(DWORD error);
  bool TransactionCall(TransactionAction action);
  // The view of a handle opened on this connection; null (last error set)
  // for any other.
  HandleView* View(HANDLE handle);
  // Brings the server's position for `handle` back to the caller's when it
  // is ahead; false when the connection failed.
  bool BringBack(HANDLE handle, HandleView& view);
  // Before a write or delete: every handle's server position is brought back
  // and nothing read earlier is trusted any more.
  bool BeforeChange();
  // Hands a record to the caller as CeReadRecordProps lays it out.
  CEOID Deliver(CEOID oid, const std::vector<objstore::PropVal>& record, DWORD flags, WORD* propCount,
                const CEPROPID* propIds, std::uint8_t** buffer, DWORD* bufferSize);

  std::unique_ptr<Dialer> dialer_;
  const std::chrono::milliseconds callTimeout_;
  Event answered_;

  std::mutex dialMutex_;  // guards stopDialing_ and ready_ with the dialing thread
  std::condition_variable dialWake_;
  bool stopDialing_ = false;
  std::unique_ptr<Channel> ready_;  // handed over by the dialing thread
  std::thread dialing_;
  bool started_ = false;

  std::unique_ptr<Channel> channel_;  // the live connection, once taken over
  std::map<HANDLE, HandleView> views_;  // the handles opened on this connection
  std::optional<HANDLE> readAhead_;     // whose read-ahead is on its way
  DWORD lastError_ = ERROR_SUCCESS;
};

}  // namespace rapi
