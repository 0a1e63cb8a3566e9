#include "connector/kind_cursor.h"

namespace connector {

CKindCursor::CKindCursor(CCeDBDatabase& db, store::Kind kind, rapi::CEOID parent)
    : db_(db), kind_(CRemoteProp::UInt16(static_cast<std::uint16_t>(kind), store::kKindProperty)),
      parent_(parent) {}

void CKindCursor::Begin() { Settle(db_.FirstEqual(kind_)); }

void CKindCursor::Advance() {
  current_.Clear();
  Settle(db_.NextEqual(kind_));
}

void CKindCursor::Settle(rapi::CEOID oid) {
  for (; oid != 0; oid = db_.NextEqual(kind_)) {
    if (!current_.ReadCurrent(db_)) {
      ++skipped_;
    } else if (parent_ == 0 || current_.GetUInt32(store::kParentIdProperty) == parent_) {
      atEnd_ = false;
      return;
    }
    current_.Clear();
  }
  atEnd_ = true;
  // A seek past the last record leaves ERROR_NO_MORE_ITEMS; anything else failed.
  const std::uint32_t last = db_.IsOpen() ? db_.LastError() : rapi::ERROR_INVALID_HANDLE;
  error_ = last == rapi::ERROR_NO_MORE_ITEMS ? 0 : last;
}

}  // namespace connector
