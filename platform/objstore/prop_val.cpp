/*
 * Builds property values and tells which value types the store accepts. The numeric factories go
 * through WithNumber, which puts the type into the propid and the bits into `number`; strings and
 * blobs use it with 0 and then move their data in.
 */
#include "platform/objstore/prop_val.h"

#include <utility>

namespace objstore {

bool IsKnownValueType(std::uint16_t type) {
  switch (type) {
    case CEVT_I2: case CEVT_I4: case CEVT_UI2: case CEVT_UI4:
    case CEVT_LPWSTR: case CEVT_FILETIME: case CEVT_BLOB:
      return true;
  }
  return false;
}

namespace {
PropVal WithNumber(std::uint16_t id, std::uint16_t type, std::uint64_t number) {
  PropVal value;
  value.propid = MakePropId(id, type);
  value.number = number;
  return value;
}
}  // namespace

// The cast to unsigned prevents sign extension: -1 is held as 0xFFFF, the same number that
// decoding two stored bytes gives, so the values compare equal.
PropVal PropVal::I2(std::uint16_t id, std::int16_t v) {
  return WithNumber(id, CEVT_I2, static_cast<std::uint16_t>(v));
}
PropVal PropVal::UI2(std::uint16_t id, std::uint16_t v) { return WithNumber(id, CEVT_UI2, v); }
PropVal PropVal::I4(std::uint16_t id, std::int32_t v) {
  return WithNumber(id, CEVT_I4, static_cast<std::uint32_t>(v));
}
PropVal PropVal::UI4(std::uint16_t id, std::uint32_t v) { return WithNumber(id, CEVT_UI4, v); }
PropVal PropVal::FileTime(std::uint16_t id, sys::FileTime v) {
  return WithNumber(id, CEVT_FILETIME, v);
}

PropVal PropVal::String(std::uint16_t id, std::u16string v) {
  PropVal value = WithNumber(id, CEVT_LPWSTR, 0);
  value.text = std::move(v);
  return value;
}

PropVal PropVal::Blob(std::uint16_t id, std::vector<std::uint8_t> v) {
  PropVal value = WithNumber(id, CEVT_BLOB, 0);
  value.blob = std::move(v);
  return value;
}

}  // namespace objstore
