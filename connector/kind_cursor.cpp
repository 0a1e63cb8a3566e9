/*
 * Supplies the key a kind walk seeks on and tells a finished walk from a broken one.
 */
#include "connector/kind_cursor.h"

namespace connector {

RemoteKindSource::RemoteKindSource(CCeDBDatabase& db, store::Kind kind)
    : db_(&db), kind_(CRemoteProp::UInt16(static_cast<std::uint16_t>(kind), store::kKindProperty)) {}

// Running out of matches is the normal end and becomes 0. Ask right after the failed seek, as
// later calls can replace the last error.
std::uint32_t RemoteKindSource::EndError() {
  if (!db_->IsOpen()) return rapi::ERROR_INVALID_HANDLE;
  const std::uint32_t last = db_->LastError();
  return last == rapi::ERROR_NO_MORE_ITEMS ? 0 : last;
}

}  // namespace connector
