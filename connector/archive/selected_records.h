// The records of a selection read in the selection's order, the way that
// costs least: a walk of their kind (read ahead in batches) hands over each
// record it meets that is the next one asked for; a record the walk does not
// bring is read by object id. A walk that passes over many records nobody
// asked for (a small selection in a large database) gives way to reads by
// object id, so that a selection never costs much more than its reads.
#pragma once

#include <cstddef>
#include <span>

#include "connector/ce_db_database.h"
#include "connector/kind_cursor.h"
#include "connector/remote_record.h"

namespace connector::archive {

class SelectedRecords {
 public:
  // The walk goes over every record of `kind` (a walk of one parent's
  // children would pass over the others unseen). REQUIRES: `db` and
  // `selected` outlive the reader.
  SelectedRecords(CCeDBDatabase& db, store::Kind kind, std::span<const rapi::CEOID> selected);
  SelectedRecords(const SelectedRecords&) = delete;
  SelectedRecords& operator=(const SelectedRecords&) = delete;

  // The next selected record, valid until the next call; null when it
  // cannot be read (gone, of another kind, the device failing).
  // REQUIRES: fewer calls than the selection holds.
  const CRemoteRecord* Next();

 private:
  CCeDBDatabase& db_;
  store::Kind kind_;
  std::span<const rapi::CEOID> selected_;
  std::size_t at_ = 0;
  CKindCursor walk_;
  bool walking_ = true, begun_ = false, taken_ = false;
  std::size_t passedBudget_;  // records the walk may still pass over
  CRemoteRecord read_;
};

}  // namespace connector::archive
