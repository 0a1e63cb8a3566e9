// A forward walk over the records of one kind in store order, optionally only
// those whose `ParentId` equals a filter (KindWalk over the handheld's own
// database). It moves the database's one current position: nothing else may
// use the database while a walk is under way.
//
// A damaged record (one that cannot be read) is skipped and counted. A store
// that fails ends the walk early: AtEnd() then holds and error() says why, so
// a caller can tell a short list from a complete one.
#pragma once

#include "store/budget_record.h"
#include "store/kind_walk.h"

namespace store {

// The seeks and reads of a walk over the handheld's database.
class LocalKindSource {
 public:
  using Record = BudgetRecord;
  LocalKindSource(BudgetDatabase& database, Kind kind);

  std::uint32_t SeekFirst();
  std::uint32_t SeekNext();
  bool Read(BudgetRecord& record);
  void Clear(BudgetRecord& record) { record = BudgetRecord(); }
  std::uint32_t ParentOf(const BudgetRecord& record) { return record.ParentId(); }
  std::uint32_t EndError();

 private:
  BudgetDatabase& database_;
  Kind kind_;
  objstore::PropVal seekValue_;
};

class RecordCursor {
 public:
  // Begins the walk: stands on the first matching record, or at end.
  // `parentFilter` 0 walks every record of the kind.
  RecordCursor(BudgetDatabase& database, Kind kind, CEOID parentFilter = 0);

  bool AtEnd() const { return walk_.AtEnd(); }
  // REQUIRES: !AtEnd().
  const BudgetRecord& Current() const { return walk_.Current(); }
  // Moves to the next matching record, or to the end.
  void Advance() { walk_.Advance(); }
  // Once AtEnd(): 0 when every record was walked, else the store's error
  // code (ERROR_INVALID_HANDLE when the database is not open).
  std::uint32_t error() const { return walk_.error(); }
  // How many damaged records were skipped so far.
  int skipped() const { return walk_.skipped(); }

 private:
  KindWalk<LocalKindSource> walk_;
};

}  // namespace store
