/*
 * Builds, copies and reads property values whose id also carries their type, and keeps the string
 * or blob pointer in step with the buffer behind it. The factories fix id and type through Typed
 * first, because the setters check that type before they write to the matching union member. Own
 * allocates the buffers; a copy goes through it, while a move passes the buffer on and leaves the
 * source without a property.
 */
#include "connector/remote_prop.h"

#include <cstring>
#include <utility>

#include "store/schema.h"

namespace connector {

CRemoteProp CRemoteProp::Typed(std::uint16_t type, PropertyId id) {
  CRemoteProp prop;
  prop.value_.propid = rapi::MakePropId(id, type);
  return prop;
}

CRemoteProp CRemoteProp::Number(std::uint16_t type, PropertyId id, std::uint32_t value) {
  CRemoteProp prop = Typed(type, id);
  prop.SetNumber(value);
  return prop;
}

CRemoteProp CRemoteProp::UInt16(std::uint16_t value, PropertyId id) { return Number(rapi::CEVT_UI2, id, value); }

CRemoteProp CRemoteProp::Int32(std::int32_t value, PropertyId id) {
  return Number(rapi::CEVT_I4, id, static_cast<std::uint32_t>(value));
}

CRemoteProp CRemoteProp::UInt32(std::uint32_t value, PropertyId id) { return Number(rapi::CEVT_UI4, id, value); }

CRemoteProp CRemoteProp::FileTime(sys::FileTime value, PropertyId id) {
  CRemoteProp prop = Typed(rapi::CEVT_FILETIME, id);
  prop.SetFileTime(value);
  return prop;
}

CRemoteProp CRemoteProp::String(std::u16string_view text, PropertyId id, bool copy) {
  CRemoteProp prop = Typed(rapi::CEVT_LPWSTR, id);
  if (copy) {
    prop.SetText(text);
  } else {
    // The view's length is lost here; AsText later finds the end by the terminator.
    prop.value_.val.lpwstr = const_cast<char16_t*>(text.data());
  }
  return prop;
}

CRemoteProp CRemoteProp::Double(double value, PropertyId id) {
  CRemoteProp prop = Typed(rapi::CEVT_BLOB, id);
  const auto bytes = store::EncodeDouble(value);
  prop.Own(bytes.data(), bytes.size());
  return prop;
}

CRemoteProp CRemoteProp::SortOrder(int typeIndex, PropertyId id, std::uint32_t sortFlags) {
  // The index is used directly and must be from 0 to 6; 2, for example, gives I4.
  CRemoteProp prop = Typed(kTypeByIndex[typeIndex], id);
  prop.sortFlags_ = sortFlags;
  return prop;
}

CRemoteProp CRemoteProp::Borrowed(const rapi::CEPROPVAL& value) {
  CRemoteProp prop;
  // Copies the pointer but not what it points to; owned_ stays null.
  prop.value_ = value;
  return prop;
}

CRemoteProp CRemoteProp::Owned(const objstore::PropVal& value) {
  CRemoteProp prop = Typed(value.Type(), value.Number());
  switch (value.Type()) {
    case rapi::CEVT_LPWSTR: prop.SetText(value.text); break;
    case rapi::CEVT_BLOB: prop.SetBytes(value.blob); break;
    case rapi::CEVT_FILETIME: prop.SetFileTime(value.AsFileTime()); break;
    default: prop.SetNumber(value.AsUI4()); break;
  }
  return prop;
}

// The shallow copy of value_ still points at the other's memory until SetText or SetBytes replaces
// the pointer. A borrowed source also yields an owning copy, and a null pointer stays null.
CRemoteProp::CRemoteProp(const CRemoteProp& other) : value_(other.value_), sortFlags_(other.sortFlags_) {
  if (Type() == rapi::CEVT_LPWSTR && value_.val.lpwstr) SetText(other.AsText());
  if (Type() == rapi::CEVT_BLOB && value_.val.blob.lpb) SetBytes(other.AsBytes());
}

CRemoteProp& CRemoteProp::operator=(const CRemoteProp& other) {
  // The full copy is made before this property changes, so a failed allocation leaves it as it
  // was.
  if (this != &other) *this = CRemoteProp(other);
  return *this;
}

CRemoteProp::CRemoteProp(CRemoteProp&& other) noexcept
    : value_(std::exchange(other.value_, {})), sortFlags_(other.sortFlags_), owned_(std::move(other.owned_)) {}

CRemoteProp& CRemoteProp::operator=(CRemoteProp&& other) noexcept {
  value_ = std::exchange(other.value_, {});
  sortFlags_ = other.sortFlags_;
  owned_ = std::move(other.owned_);
  return *this;
}

void CRemoteProp::Own(const void* bytes, std::size_t size) {
  // An empty blob still gets one byte, so its pointer is not null and it stays distinct from a
  // blob without data.
  auto buffer = std::make_unique<std::uint8_t[]>(size == 0 ? 1 : size);
  if (size > 0) std::memcpy(buffer.get(), bytes, size);
  if (Type() == rapi::CEVT_LPWSTR) {
    value_.val.lpwstr = reinterpret_cast<char16_t*>(buffer.get());
  } else {
    value_.val.blob = {static_cast<rapi::DWORD>(size), buffer.get()};
  }
  // The old buffer is released only now, after the copy, so the bytes passed in may lie inside it.
  owned_ = std::move(buffer);
}

std::uint32_t CRemoteProp::AsUInt32() const {
  switch (Type()) {
    // I2 is read unsigned and not sign-extended: a stored -1 comes back as 65535.
    case rapi::CEVT_I2: case rapi::CEVT_UI2: return value_.val.uiVal;
    case rapi::CEVT_I4: case rapi::CEVT_UI4: return value_.val.ulVal;
  }
  return 0;
}

sys::FileTime CRemoteProp::AsFileTime() const {
  return Type() == rapi::CEVT_FILETIME ? value_.val.filetime : 0;
}

std::u16string_view CRemoteProp::AsText() const {
  return Type() == rapi::CEVT_LPWSTR && value_.val.lpwstr ? std::u16string_view(value_.val.lpwstr)
                                                           : std::u16string_view();
}

std::span<const std::uint8_t> CRemoteProp::AsBytes() const {
  if (Type() != rapi::CEVT_BLOB || !value_.val.blob.lpb) return {};
  return {value_.val.blob.lpb, value_.val.blob.dwCount};
}

bool CRemoteProp::SetNumber(std::uint32_t value) {
  switch (Type()) {
    // Keeps the low 16 bits: 0x12345 is stored as 0x2345.
    case rapi::CEVT_I2: case rapi::CEVT_UI2: value_.val.uiVal = static_cast<std::uint16_t>(value); return true;
    case rapi::CEVT_I4: case rapi::CEVT_UI4: value_.val.ulVal = value; return true;
  }
  return false;
}

bool CRemoteProp::SetFileTime(sys::FileTime value) {
  if (Type() != rapi::CEVT_FILETIME) return false;
  value_.val.filetime = value;
  return true;
}

bool CRemoteProp::SetText(std::u16string_view text) {
  if (Type() != rapi::CEVT_LPWSTR) return false;
  // Cuts at the first zero, where a reader would stop anyway, and supplies the terminator the view
  // may lack. The size is in bytes: "AB" takes 2 * (2 + 1) = 6.
  std::u16string terminated(text.substr(0, text.find(u'\0')));
  Own(terminated.c_str(), 2 * (terminated.size() + 1));
  return true;
}

bool CRemoteProp::SetBytes(std::span<const std::uint8_t> bytes) {
  if (Type() != rapi::CEVT_BLOB) return false;
  Own(bytes.data(), bytes.size());
  return true;
}

}  // namespace connector
