// BatchWriter: writes new records to the device in exchanges of about
// kBatchBytes (AddMany), and keeps every object id it got back, in the
// order the records were added. Large exchanges are far cheaper for the
// device than many small ones, and stay well within what one exchange can
// carry. Inside a transaction a refused batch fails the whole operation.
#pragma once

#include <cstddef>
#include <vector>

#include "connector/ce_db_database.h"
#include "platform/objstore/prop_val.h"

namespace connector {

class BatchWriter {
 public:
  static constexpr std::size_t kBatchBytes = 512u << 10;

  // REQUIRES: `db` outlives the writer.
  explicit BatchWriter(CCeDBDatabase& db) : db_(db) {}

  // Queues `record`, writing the queue once it is large enough. false when a
  // write was refused.
  bool Add(std::vector<objstore::PropVal> record);
  // Writes what is queued; false when the device refused it.
  bool Flush();
  // The object ids of every record written so far, in the order added.
  const std::vector<rapi::CEOID>& oids() const { return oids_; }

 private:
  CCeDBDatabase& db_;
  std::vector<std::vector<objstore::PropVal>> batch_;
  std::size_t bytes_ = 0;
  std::vector<rapi::CEOID> oids_;
};

}  // namespace connector
