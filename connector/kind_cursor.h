// CKindCursor: walks the records of one kind in the database's order (the
// database open on its `Kind` sort order), optionally only those whose
// `ParentId` is a given object id: the shared KindWalk over the remote
// database. Every enumeration of the connector goes through it. A damaged
// record is skipped and counted; a connection or store that fails ends the
// walk, and error() says so, so that a short walk never passes for a
// complete one.
#pragma once

#include "connector/ce_db_database.h"
#include "connector/remote_prop.h"
#include "connector/remote_record.h"
#include "store/kind_walk.h"
#include "store/schema.h"

namespace connector {

// The seeks and reads of a walk over the remote database.
class RemoteKindSource {
 public:
  using Record = CRemoteRecord;
  RemoteKindSource(CCeDBDatabase& db, store::Kind kind);

  std::uint32_t SeekFirst() { return db_->FirstEqual(kind_); }
  std::uint32_t SeekNext() { return db_->NextEqual(kind_); }
  bool Read(CRemoteRecord& record) { return record.ReadCurrent(*db_); }
  void Clear(CRemoteRecord& record) { record.Clear(); }
  std::uint32_t ParentOf(const CRemoteRecord& record) {
    return record.GetUInt32(store::kParentIdProperty);
  }
  std::uint32_t EndError();

 private:
  CCeDBDatabase* db_;
  CRemoteProp kind_;
};

class CKindCursor {
 public:
  // `parent` 0: every record of the kind. REQUIRES: `db` outlives the cursor.
  CKindCursor(CCeDBDatabase& db, store::Kind kind, rapi::CEOID parent = 0)
      : walk_(RemoteKindSource(db, kind), parent) {}

  // Moves to the first record (of the parent, when one is set) and reads it.
  void Begin() { walk_.Begin(); }
  // Moves to the next one and reads it.
  void Advance() { walk_.Advance(); }
  bool AtEnd() const { return walk_.AtEnd(); }
  // The record reached. REQUIRES: not AtEnd().
  const CRemoteRecord& Current() const { return walk_.Current(); }
  // Once AtEnd(): 0 when every record was walked, else the device's error code.
  std::uint32_t error() const { return walk_.error(); }
  int skipped() const { return walk_.skipped(); }

 private:
  store::KindWalk<RemoteKindSource> walk_;
};

}  // namespace connector
