/*
 * Converts between C++ values and the bytes of a frame, with one overloaded call operator per
 * field type. The writer appends to a string; the reader moves a position through a byte span and
 * keeps a failure flag that nothing resets. A caller can therefore read a whole run of fields and
 * check once at the end. For seek entries and new records, both classes pass themselves to the
 * entry type's Fields function.
 */
#include "platform/rapi/wire_format.h"

#include "platform/objstore/prop_codec.h"
#include "platform/rapi/protocol.h"

namespace rapi {

// Adds up the size without encoding: 4 bytes for the list's byte count, then 4 per property plus
// its value. A single CEVT_I2 gives 4 + 4 + 2 = 10; a single CEVT_LPWSTR holding "ab" gives 4 + 4
// + 4 + 2 * 3 = 18.
std::size_t WireSize(const std::vector<objstore::PropVal>& props) {
  std::size_t size = 4;
  for (const objstore::PropVal& prop : props) {
    size += 4;
    switch (prop.Type()) {
      case objstore::CEVT_I2: case objstore::CEVT_UI2: size += 2; break;
      case objstore::CEVT_I4: case objstore::CEVT_UI4: size += 4; break;
      case objstore::CEVT_FILETIME: size += 8; break;
      // Going through c_str() stops the count at the first zero unit, as the writer does for text
      // fields.
      case objstore::CEVT_LPWSTR: size += 4 + 2 * (std::u16string_view(prop.text.c_str()).size() + 1); break;
      default: size += 4 + prop.blob.size(); break;
    }
  }
  return size;
}

void WireWriter::Put(std::uint64_t value, int size) {
  char bytes[8];
  // Lowest byte first, whatever the host's byte order: 0x1234 with size 2 becomes 34 12.
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  out_.append(bytes, size);
}

void WireWriter::operator()(const std::u16string& text) {
  const std::u16string_view units(text.c_str());  // up to the first zero
  // The count is in bytes and includes the terminator: "ab" is announced as 6.
  Put(2 * (units.size() + 1), 4);
  out_.reserve(out_.size() + 2 * units.size() + 2);
  for (char16_t unit : units) Put(unit, 2);
  Put(0, 2);
}

void WireWriter::operator()(const std::vector<objstore::PropVal>& props) {
  const std::string encoded = objstore::EncodeProps(props);
  Put(encoded.size(), 4);
  out_ += encoded;
}

void WireWriter::operator()(const std::vector<objstore::SortOrder>& orders) {
  Put(orders.size(), 2);
  for (const objstore::SortOrder& order : orders) {
    Put(order.propid, 4);
    Put(order.flags, 4);
  }
}

void WireWriter::operator()(const std::vector<std::uint16_t>& values) {
  Put(values.size(), 2);
  for (std::uint16_t value : values) Put(value, 2);
}

void WireWriter::operator()(const std::vector<SeekEntry>& entries) {
  Put(entries.size(), 2);
  for (const SeekEntry& entry : entries) SeekEntry::Fields(entry, *this);
}

void WireWriter::operator()(const std::vector<std::uint32_t>& values) {
  Put(values.size(), 2);
  for (std::uint32_t value : values) Put(value, 4);
}

void WireWriter::operator()(const std::vector<NewRecord>& records) {
  Put(records.size(), 2);
  for (const NewRecord& record : records) NewRecord::Fields(record, *this);
}

std::uint64_t WireReader::Get(int size) {
  const auto bytes = Take(size);
  std::uint64_t value = 0;
  // After a failed Take there are no bytes and the value is 0, so a count that could not be read
  // starts no loop.
  for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
  return value;
}

std::span<const std::uint8_t> WireReader::Take(std::size_t count) {
  // pos_ never exceeds the size, so this subtraction cannot wrap, whereas pos_ + count could for a
  // huge count.
  if (!ok_ || bytes_.size() - pos_ < count) {
    ok_ = false;
    return {};
  }
  const auto taken = bytes_.subspan(pos_, count);
  pos_ += count;
  return taken;
}

void WireReader::operator()(std::u16string& text) {
  text.clear();
  const auto bytes = Take(Get(4));
  if (!ok_) return;
  // Even empty text carries its terminator, so fewer than 2 bytes is an error.
  if (bytes.size() < 2 || bytes.size() % 2 != 0) {
    ok_ = false;
    return;
  }
  const std::size_t units = bytes.size() / 2;
  text.reserve(units - 1);
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    const bool last = i + 1 == units;
    if ((unit == 0) != last) {  // the terminator, and only it, is zero
      ok_ = false;
      text.clear();
      return;
    }
    if (!last) text.push_back(unit);
  }
}

void WireReader::operator()(std::vector<objstore::PropVal>& props) {
  props.clear();
  const auto bytes = Take(Get(4));
  if (ok_ && (!objstore::DecodeProps(bytes, props) || props.size() > kMaxPropsPerRecord)) {
    ok_ = false;
    props.clear();
  }
}

void WireReader::operator()(std::vector<objstore::SortOrder>& orders) {
  orders.clear();
  const std::uint64_t count = Get(2);
  // An excessive count fails before the first element is added, because the loop tests ok_ first.
  if (count > objstore::kMaxSortOrders) ok_ = false;
  for (std::uint64_t i = 0; ok_ && i < count; ++i) {
    objstore::SortOrder& order = orders.emplace_back();
    (*this)(order.propid);
    (*this)(order.flags);
  }
}

void WireReader::operator()(std::vector<std::uint16_t>& values) {
  values.clear();
  const std::uint64_t count = Get(2);
  // Stops at the first value that cannot be read, so a large count in a short frame adds at most
  // one element too many. That element stays in the list, so the contents count only while ok()
  // holds.
  for (std::uint64_t i = 0; ok_ && i < count; ++i) (*this)(values.emplace_back());
}

void WireReader::operator()(std::vector<SeekEntry>& entries) {
  entries.clear();
  const std::uint64_t count = Get(2);
  if (count > kMaxSeekBatch) ok_ = false;
  for (std::uint64_t i = 0; ok_ && i < count; ++i) SeekEntry::Fields(entries.emplace_back(), *this);
}

}  // namespace rapi

namespace rapi {

void WireReader::operator()(std::vector<std::uint32_t>& values) {
  values.clear();
  const std::uint64_t count = Get(2);
  if (count > kMaxWriteBatch) ok_ = false;
  for (std::uint64_t i = 0; ok_ && i < count; ++i) (*this)(values.emplace_back());
}

void WireReader::operator()(std::vector<NewRecord>& records) {
  records.clear();
  const std::uint64_t count = Get(2);
  if (count > kMaxWriteBatch) ok_ = false;
  for (std::uint64_t i = 0; ok_ && i < count; ++i) NewRecord::Fields(records.emplace_back(), *this);
}

}  // namespace rapi
