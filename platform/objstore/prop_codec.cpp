/*
 * Converts property lists to and from the byte string kept in a record's row. Encoding appends
 * each propid and value, and the type in the propid decides the layout, so no separate type tag or
 * property count is stored. Decoding runs a bounds-checked cursor over the bytes until they are
 * used up, and one malformed property rejects the whole list. Both directions share FixedSize, so
 * a new fixed-width type must be added there.
 */
#include "platform/objstore/prop_codec.h"

namespace objstore {
namespace {

void PutLE(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// 0 means the type has no fixed width: a string, a blob or an unknown type, which the callers then
// tell apart.
int FixedSize(std::uint16_t type) {
  switch (type) {
    case CEVT_I2: case CEVT_UI2: return 2;
    case CEVT_I4: case CEVT_UI4: return 4;
    case CEVT_FILETIME: return 8;
  }
  return 0;
}

// Reads little-endian values from a byte span, refusing to pass its end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ == bytes_.size(); }
  bool Get(int count, std::uint64_t& value) {
    // pos_ never exceeds the size, so the subtraction cannot wrap, whereas adding a large stored
    // count to pos_ might.
    if (bytes_.size() - pos_ < static_cast<std::size_t>(count)) return false;
    value = 0;
    for (int i = 0; i < count; ++i) value |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += count;
    return true;
  }
  bool Take(std::size_t count, std::span<const std::uint8_t>& out) {
    if (bytes_.size() - pos_ < count) return false;
    out = bytes_.subspan(pos_, count);
    pos_ += count;
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

bool DecodeOne(Reader& in, PropVal& prop) {
  std::uint64_t propid = 0;
  if (!in.Get(4, propid)) return false;
  prop.propid = static_cast<CEPROPID>(propid);
  const std::uint16_t type = prop.Type();
  if (int size = FixedSize(type)) return in.Get(size, prop.number);
  if (type != CEVT_LPWSTR && type != CEVT_BLOB) return false;

  std::uint64_t length = 0;
  std::span<const std::uint8_t> data;
  // Take checks the count against the bytes left before anything is allocated, so a damaged length
  // cannot cause a huge resize.
  if (!in.Get(4, length) || !in.Take(length, data)) return false;
  if (type == CEVT_BLOB) {
    prop.blob.assign(data.begin(), data.end());
    return true;
  }
  // The length includes the terminator: "Hi" is stored as 6 bytes and gives 2 units, and an empty
  // string as 2 bytes.
  if (length < 2 || length % 2 != 0 || data[length - 2] != 0 || data[length - 1] != 0) return false;
  const std::size_t units = length / 2 - 1;
  prop.text.resize(units);
  for (std::size_t i = 0; i < units; ++i) {
    const char16_t unit = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (unit == 0) return false;  // the terminator must be the only zero
    prop.text[i] = unit;
  }
  return true;
}

}  // namespace

std::string EncodeProps(std::span<const PropVal> props) {
  std::string out;
  for (const PropVal& prop : props) {
    PutLE(out, prop.propid, 4);
    const std::uint16_t type = prop.Type();
    if (int size = FixedSize(type)) {
      PutLE(out, prop.number, size);
    } else if (type == CEVT_LPWSTR) {
      const std::u16string_view text(prop.text.c_str());  // up to the first zero
      PutLE(out, 2 * (text.size() + 1), 4);
      for (char16_t unit : text) PutLE(out, unit, 2);
      PutLE(out, 0, 2);
    } else {
      PutLE(out, prop.blob.size(), 4);
      out.append(prop.blob.begin(), prop.blob.end());
    }
  }
  return out;
}

bool DecodeProps(std::span<const std::uint8_t> bytes, std::vector<PropVal>& out) {
  out.clear();
  Reader in(bytes);
  // Empty input is a valid empty list. Leftover bytes are taken as another property, so one to
  // three of them fail at the propid.
  while (!in.AtEnd()) {
    PropVal& prop = out.emplace_back();
    if (!DecodeOne(in, prop)) {
      out.clear();
      return false;
    }
  }
  return true;
}

}  // namespace objstore
