/*
 * Supplies the seeks and reads that KindWalk needs to visit the records of one kind in the local
 * database, matching on the kind property.
 */
#include "store/record_cursor.h"

#include "platform/objstore/errors.h"
#include "store/budget_database.h"

namespace store {

LocalKindSource::LocalKindSource(BudgetDatabase& database, Kind kind)
    : database_(database),
      kind_(kind),
      seekValue_(objstore::PropVal::UI2(kKindProperty, static_cast<std::uint16_t>(kind))) {}

std::uint32_t LocalKindSource::SeekFirst() { return database_.SeekFirstEqual(seekValue_); }

std::uint32_t LocalKindSource::SeekNext() { return database_.SeekNextEqual(seekValue_); }

bool LocalKindSource::Read(BudgetRecord& record) {
  record = BudgetRecord::FromCurrent(database_, kind_);
  return !record.IsEmpty();
}

std::uint32_t LocalKindSource::EndError() {
  if (!database_.IsOpen()) return objstore::ERROR_INVALID_HANDLE;
  const std::uint32_t last = database_.LastError();
  // Running out of matches is the normal end and counts as 0; another code means the walk was cut
  // short.
  return last == objstore::ERROR_NO_MORE_ITEMS ? 0 : last;
}

RecordCursor::RecordCursor(BudgetDatabase& database, Kind kind, CEOID parentFilter)
    : walk_(LocalKindSource(database, kind), parentFilter) {
  // KindWalk starts out at its end; without this call each loop would see no records.
  walk_.Begin();
}

}  // namespace store
