// Field encodings of the remote API's frames, all little-endian:
//   u16, u32, i64         2, 4, 8 bytes
//   text                  u32 byte count, UTF-16LE code units, a terminating
//                         zero unit (the only zero)
//   property list         u32 byte count, then the object store's property
//                         codec (objstore/prop_codec.h); at most 65535 properties
//   sort orders           u16 count (at most 4), then propid u32 + flags u32 each
//   u16 list              u16 count, then the values
//   seek entries          u16 count (at most kMaxSeekBatch), then each entry's
//                         fields (protocol.h)
//   u32 list              u16 count (at most kMaxWriteBatch), then the values
//   new records           u16 count (at most kMaxWriteBatch), then each one's
//                         property list
// WireReader refuses anything else: it never reads past its bytes, and one
// failed field fails every later one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/objstore/object_store.h"
#include "platform/objstore/prop_val.h"

namespace rapi {

struct SeekEntry;
struct NewRecord;

inline constexpr std::size_t kMaxPropsPerRecord = 0xFFFF;

// The bytes `props` take as a property list field.
std::size_t WireSize(const std::vector<objstore::PropVal>& props);

class WireWriter {
 public:
  void operator()(std::uint16_t value) { Put(value, 2); }
  void operator()(std::uint32_t value) { Put(value, 4); }
  void operator()(std::int64_t value) { Put(static_cast<std::uint64_t>(value), 8); }
  void operator()(const std::u16string& text);
  void operator()(const std::vector<objstore::PropVal>& props);
  void operator()(const std::vector<objstore::SortOrder>& orders);
  void operator()(const std::vector<std::uint16_t>& values);
  void operator()(const std::vector<SeekEntry>& entries);
  void operator()(const std::vector<std::uint32_t>& values);
  void operator()(const std::vector<NewRecord>& records);

  std::string& bytes() { return out_; }

 private:
  void Put(std::uint64_t value, int size);
  std::string out_;
};

class WireReader {
 public:
  explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  void operator()(std::uint16_t& value) { value = static_cast<std::uint16_t>(Get(2)); }
  void operator()(std::uint32_t& value) { value = static_cast<std::uint32_t>(Get(4)); }
  void operator()(std::int64_t& value) { value = static_cast<std::int64_t>(Get(8)); }
  void operator()(std::u16string& text);
  void operator()(std::vector<objstore::PropVal>& props);
  void operator()(std::vector<objstore::SortOrder>& orders);
  void operator()(std::vector<std::uint16_t>& values);
  void operator()(std::vector<SeekEntry>& entries);
  void operator()(std::vector<std::uint32_t>& values);
  void operator()(std::vector<NewRecord>& records);

  // Every field read well and every byte used.
  bool Complete() const { return ok_ && pos_ == bytes_.size(); }
  bool ok() const { return ok_; }

 private:
  std::uint64_t Get(int size);
  std::span<const std::uint8_t> Take(std::size_t count);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace rapi
