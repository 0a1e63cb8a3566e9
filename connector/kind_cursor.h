// CKindCursor: walks the records of one kind in the database's order (the
// database open on its `Kind` sort order), optionally only those whose
// `ParentId` is a given object id. Every enumeration of the connector goes
// through it.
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
};

}  // namespace connector
