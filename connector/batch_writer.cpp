#include "connector/batch_writer.h"

namespace connector {
namespace {

// What a record takes in an exchange, near enough to size the batches.
std::size_t EncodedSize(const std::vector<objstore::PropVal>& record) {
  std::size_t size = 0;
  for (const objstore::PropVal& p : record) size += 16 + 2 * p.text.size() + p.blob.size();
  return size;
}

}  // namespace

bool BatchWriter::Add(std::vector<objstore::PropVal> record) {
  bytes_ += EncodedSize(record);
  batch_.push_back(std::move(record));
  return bytes_ < kBatchBytes || Flush();
}

bool BatchWriter::Flush() {
  if (batch_.empty()) return true;
  std::vector<rapi::CEOID> oids;
  const bool added = db_.AddMany(batch_, oids);
  batch_.clear();
  bytes_ = 0;
  if (!added) return false;
  oids_.insert(oids_.end(), oids.begin(), oids.end());
  return true;
}

}  // namespace connector
