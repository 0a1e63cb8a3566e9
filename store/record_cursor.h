// A forward walk over the records of one kind in store order, optionally only
// those whose `ParentId` equals a filter. It moves the database's one current
// position: nothing else may use the database while a walk is under way.
//
// A damaged record (one that cannot be read) is skipped and counted. A store
// that fails ends the walk early: AtEnd() then holds and error() says why, so
// a caller can tell a short list from a complete one.
#pragma once

#include "store/budget_record.h"

namespace store {

class RecordCursor {
 public:
  // Begins the walk: stands on the first matching record, or at end.
  // `parentFilter` 0 walks every record of the kind.
  RecordCursor(BudgetDatabase& database, Kind kind, CEOID parentFilter = 0);

  bool AtEnd() const { return atEnd_; }
  // REQUIRES: !AtEnd().
  const BudgetRecord& Current() const { return current_; }
  // Moves to the next matching record, or to the end.
  void Advance();
  // Once AtEnd(): 0 when every record was walked, else the store's error
  // code (ERROR_INVALID_HANDLE when the database is not open).
  std::uint32_t error() const { return error_; }
  // How many damaged records were skipped so far.
  int skipped() const { return skipped_; }

 private:
  // From the record just sought, reads forward to the first match.
  void SettleFrom(CEOID oid);

  BudgetDatabase& database_;
  Kind kind_;
  objstore::PropVal seekValue_;
  CEOID parentFilter_;
  BudgetRecord current_;
  bool atEnd_ = true;
  std::uint32_t error_ = 0;
  int skipped_ = 0;
};

}  // namespace store
