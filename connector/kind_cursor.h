// CKindCursor: walks the records of one kind in the database's order (the
// database open on its `Kind` sort order), optionally only those whose
// `ParentId` is a given object id. Every enumeration of the connector goes
// through it. A damaged record (one that cannot be read) is skipped and
// counted; a connection or store that fails ends the walk, and error() says
// so, so that a short walk never passes for a complete one.
#pragma once

#include "connector/ce_db_database.h"
#include "connector/remote_prop.h"
#include "connector/remote_record.h"
#include "store/schema.h"

namespace connector {

class CKindCursor {
 public:
  // `parent` 0: every record of the kind. REQUIRES: `db` outlives the cursor.
  CKindCursor(CCeDBDatabase& db, store::Kind kind, rapi::CEOID parent = 0);

  // Moves to the first record (of the parent, when one is set) and reads it.
  void Begin();
  // Moves to the next one and reads it.
  void Advance();
  bool AtEnd() const { return atEnd_; }
  // Once AtEnd(): 0 when every record was walked, else the device's error code.
  std::uint32_t error() const { return error_; }
  int skipped() const { return skipped_; }
  // The record reached. REQUIRES: not AtEnd().
  const CRemoteRecord& Current() const { return current_; }

 private:
  // Reads the record reached by a seek that answered `oid`; skips on while
  // it belongs to another parent.
  void Settle(rapi::CEOID oid);

  CCeDBDatabase& db_;
  CRemoteProp kind_;
  rapi::CEOID parent_;
  CRemoteRecord current_;
  bool atEnd_ = true;
  std::uint32_t error_ = 0;
  int skipped_ = 0;
};

}  // namespace connector
