// What a client knows of one open handle beyond the server's last answer:
// the record at the caller's position, read along with the seek that reached
// it, and, while the caller walks equal values, the records the server has
// already reached further on. While such records (or the walk's end) wait,
// or a request for more is on its way, the server's position is ahead of the
// caller's; the client brings it back (a seek to the caller's record) before
// any call that depends on it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/objstore/prop_val.h"
#include "platform/rapi/protocol.h"
#include "platform/rapi/rapi_types.h"

namespace rapi {

class HandleView {
 public:
  // A seek's answer (at most one entry): the caller's new position. The
  // object id reached, 0 with `error` when none.
  CEOID Seeked(SeekResult result, DWORD& error);
  // A value seek's answer: the first entry is the caller's new position, the
  // others wait for the next-equal seeks on `value` that follow.
  CEOID Walked(const objstore::PropVal& value, DWORD seekType, SeekResult result, DWORD& error);
  // Answers a next-equal seek on `value` from what waits; nullopt when
  // nothing waits for it (yet).
  std::optional<CEOID> NextWaiting(const objstore::PropVal& value, DWORD& error);
  // How many records the next value seek of the walk asks for.
  std::uint16_t NextBatch() const { return batch_; }

  // A long walk that has not ended asks for its next records before the
  // caller needs them: then WalkValue() is what to seek.
  bool WantsReadAhead() const;
  const objstore::PropVal& WalkValue() const { return walkValue_; }
  void ReadAheadSent() { readAheadSent_ = true; }
  // The answer to the read-ahead: its records wait after the others.
  void ReadAheadArrived(SeekResult result);

  // The caller's current record when its properties came with its seek.
  const SeekEntry* CarriedCurrent() const;
  CEOID CurrentOid() const { return current_ ? current_->oid : 0; }
  // The server's position is past the caller's.
  bool Ahead() const { return !waiting_.empty() || endWaiting_ || readAheadSent_; }
  // After a write or delete: nothing read earlier is trusted any more.
  // REQUIRES: not Ahead (bring the server back first).
  void Forget();

 private:
  // Takes the records of a value seek's answer in after those waiting.
  void Queue(SeekResult result);

  std::optional<SeekEntry> current_;
  objstore::PropVal walkValue_;
  std::deque<SeekEntry> waiting_;
  bool endWaiting_ = false;
  DWORD endError_ = 0;
  std::uint16_t batch_ = 1;
  bool walking_ = false;  // the last answer came from a value seek
  bool readAheadSent_ = false;
};

}  // namespace rapi
