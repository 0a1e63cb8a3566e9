// SelectedRecords: the records of a selection read again, as the device
// holds them now, for writing. Instead of one seek by object id per record
// (an exchange with the device each), it walks the kind once more through
// the kind cursor, whose walk the device answers many records at a time, and
// takes the selected records as they come: both walks meet the records in
// the database's order, which is the selection's order. A selected record
// the walk does not meet where it belongs was deleted since the selection.
#pragma once

#include <span>
#include <unordered_map>

#include "connector/ce_db_database.h"
#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "store/schema.h"

namespace connector::report {

class SelectedRecords {
 public:
  // `selected`: object ids of `kind` (children of `parent` when it is not 0)
  // in database order. REQUIRES: `db` and `selected` outlive the reader.
  SelectedRecords(CCeDBDatabase& db, store::Kind kind, std::span<const rapi::CEOID> selected,
                  rapi::CEOID parent = 0);

  // True once every selected object id has been answered.
  bool Done() const { return next_ == selected_.size(); }
  // Answers the next selected object id: its record as it is now, valid
  // until the next call; null when it is gone. REQUIRES: !Done().
  const CRemoteRecord* Next();
  // 0, or the device's error when the walk broke off (the records not yet
  // met were then answered as gone).
  std::uint32_t error() const { return started_ && cursor_.AtEnd() ? cursor_.error() : 0; }

 private:
  CKindCursor cursor_;
  std::span<const rapi::CEOID> selected_;
  std::unordered_map<rapi::CEOID, std::size_t> positions_;
  std::size_t next_ = 0;
  bool started_ = false;
  bool advance_ = false;  // the cursor's record was handed out
};

}  // namespace connector::report
