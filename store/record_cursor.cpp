#include "store/record_cursor.h"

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
    if (!current_.IsEmpty() && (parentFilter_ == 0 || current_.ParentId() == parentFilter_)) {
      atEnd_ = false;
      return;
    }
  }
  current_ = BudgetRecord();
  atEnd_ = true;
}

}  // namespace store
