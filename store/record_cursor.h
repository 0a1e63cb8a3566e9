// A forward walk over the records of one kind in store order, optionally only
// those whose `ParentId` equals a filter. It moves the database's one current
// position: nothing else may use the database while a walk is under way.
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

 private:
  // From the record just sought, reads forward to the first match.
  void SettleFrom(CEOID oid);

  BudgetDatabase& database_;
  Kind kind_;
  objstore::PropVal seekValue_;
  CEOID parentFilter_;
  BudgetRecord current_;
  bool atEnd_ = true;
};

}  // namespace store
