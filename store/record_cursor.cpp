#include "store/record_cursor.h"

#include "platform/objstore/errors.h"
#include "store/budget_database.h"

namespace store {

RecordCursor::RecordCursor(BudgetDatabase& database, Kind kind, CEOID parentFilter)
    : database_(database), kind_(kind),
      seekValue_(objstore::PropVal::UI2(kKindProperty, static_cast<std::uint16_t>(kind))),
      parentFilter_(parentFilter) {
  SettleFrom(database_.SeekFirstEqual(seekValue_));
}

void RecordCursor::Advance() {
  if (!atEnd_) SettleFrom(database_.SeekNextEqual(seekValue_));
}

void RecordCursor::SettleFrom(CEOID oid) {
  for (; oid != 0; oid = database_.SeekNextEqual(seekValue_)) {
    current_ = BudgetRecord::FromCurrent(database_, kind_);
    if (current_.IsEmpty()) {
      ++skipped_;
      continue;
    }
    if (parentFilter_ == 0 || current_.ParentId() == parentFilter_) {
      atEnd_ = false;
      return;
    }
  }
  current_ = BudgetRecord();
  atEnd_ = true;
  // A seek past the last record leaves ERROR_NO_MORE_ITEMS; anything else failed.
  if (!database_.IsOpen()) {
    error_ = objstore::ERROR_INVALID_HANDLE;
  } else if (database_.LastError() != objstore::ERROR_NO_MORE_ITEMS) {
    error_ = database_.LastError();
  }
}

}  // namespace store
