/*
 * Converts property values in both directions. ToPropVal copies one incoming value into owned
 * storage, while PackedSize and PackProps work as a pair: the first measures the buffer and the
 * second fills it. Both must skip the same values and count the same bytes, or the packing would
 * overrun its buffer.
 */
#include "platform/rapi/ceprop_convert.h"

#include <cstring>
#include <string_view>

namespace rapi {

bool ToPropVal(const CEPROPVAL& in, objstore::PropVal& out) {
  out = {};
  out.propid = in.propid;
  out.flags = in.wFlags;
  switch (PropType(in.propid)) {
    // Signed values pass through the unsigned member too, so an I2 of -1 is stored as 65535.
    case CEVT_I2: case CEVT_UI2: out.number = in.val.uiVal; return true;
    case CEVT_I4: case CEVT_UI4: out.number = in.val.ulVal; return true;
    case CEVT_FILETIME: out.number = in.val.filetime; return true;
    case CEVT_LPWSTR:
      if (!in.val.lpwstr) return false;
      out.text = in.val.lpwstr;
      return true;
    case CEVT_BLOB:
      if (in.val.blob.dwCount > 0 && !in.val.blob.lpb) return false;
      out.blob.assign(in.val.blob.lpb, in.val.blob.lpb + in.val.blob.dwCount);
      return true;
  }
  return false;
}

namespace {
std::size_t TextBytes(const objstore::PropVal& prop) {
  // Counts up to the first zero unit, plus the terminator: "abc" takes 2 * (3 + 1) = 8 bytes, and
  // text after an embedded zero is left out.
  return 2 * (std::u16string_view(prop.text.c_str()).size() + 1);
}
bool Carries(const objstore::PropVal& prop, std::uint16_t type) {
  return prop.Type() == type && !(prop.flags & CEDB_PROPNOTFOUND);
}
}  // namespace

std::size_t PackedSize(std::span<const objstore::PropVal> props) {
  std::size_t size = props.size() * sizeof(CEPROPVAL);
  for (const objstore::PropVal& prop : props) {
    if (Carries(prop, CEVT_LPWSTR)) size += TextBytes(prop);
    if (Carries(prop, CEVT_BLOB)) size += prop.blob.size();
  }
  return size;
}

void PackProps(std::span<const objstore::PropVal> props, std::uint8_t* buffer) {
  auto* values = reinterpret_cast<CEPROPVAL*>(buffer);
  // Strings and blobs start right after the array; data moves past each one as it is copied.
  std::uint8_t* data = buffer + props.size() * sizeof(CEPROPVAL);
  // Strings first: each has an even length, so every one stays aligned.
  for (std::size_t i = 0; i < props.size(); ++i) {
    const objstore::PropVal& prop = props[i];
    CEPROPVAL& value = values[i];
    value = {};
    value.propid = prop.propid;
    value.wFlags = prop.flags;
    if (prop.flags & CEDB_PROPNOTFOUND) continue;
    switch (prop.Type()) {
      case CEVT_I2: case CEVT_UI2: value.val.uiVal = prop.AsUI2(); break;
      case CEVT_I4: case CEVT_UI4: value.val.ulVal = prop.AsUI4(); break;
      case CEVT_FILETIME: value.val.filetime = prop.AsFileTime(); break;
      case CEVT_LPWSTR: {
        const std::size_t bytes = TextBytes(prop);
        std::memcpy(data, prop.text.c_str(), bytes);
        value.val.lpwstr = reinterpret_cast<char16_t*>(data);
        data += bytes;
        break;
      }
    }
  }
  // Blobs wait for a second pass because a 3-byte blob ahead of a string would put that string at
  // an odd offset.
  for (std::size_t i = 0; i < props.size(); ++i) {
    if (!Carries(props[i], CEVT_BLOB)) continue;
    const std::vector<std::uint8_t>& blob = props[i].blob;
    if (!blob.empty()) std::memcpy(data, blob.data(), blob.size());
    // An empty blob gets count 0 and a non-null pointer that may be the buffer's end, so it must
    // not be read through.
    values[i].val.blob = {static_cast<DWORD>(blob.size()), data};
    data += blob.size();
  }
}

}  // namespace rapi
