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
  for (;;) {
    atEnd_ = oid == 0 || !current_.ReadCurrent(db_);
    if (atEnd_ || parent_ == 0 || current_.GetUInt32(store::kParentIdProperty) == parent_) return;
    current_.Clear();
    oid = db_.NextEqual(kind_);
  }
}

}  // namespace connector
