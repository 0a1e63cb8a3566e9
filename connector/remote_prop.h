// CRemoteProp: one property value as the remote calls take it (a CEPROPVAL),
// with the sort flags used when it describes a sort order.
//
// A string or blob either lives in a buffer of the property's own, or points
// into memory someone else owns (a record's read buffer, a caller's string),
// which must then outlive the property. Copying a property gives the copy a
// buffer of its own; moving it hands the buffer over.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/objstore/prop_val.h"
#include "platform/rapi/rapi_types.h"
#include "platform/sys/clock.h"

namespace connector {

using PropertyId = std::uint16_t;

class CRemoteProp {
 public:
  // The value types by index: 0 I2, 1 UI2, 2 I4, 3 UI4, 4 FILETIME, 5 LPWSTR, 6 BLOB.
  static constexpr std::uint16_t kTypeByIndex[] = {
      rapi::CEVT_I2,       rapi::CEVT_UI2,    rapi::CEVT_I4,  rapi::CEVT_UI4,
      rapi::CEVT_FILETIME, rapi::CEVT_LPWSTR, rapi::CEVT_BLOB};

  CRemoteProp() = default;  // no property (id 0)
  static CRemoteProp UInt16(std::uint16_t value, PropertyId id);
  static CRemoteProp Int32(std::int32_t value, PropertyId id);
  static CRemoteProp UInt32(std::uint32_t value, PropertyId id);
  static CRemoteProp FileTime(sys::FileTime value, PropertyId id);
  // With `copy` false the property points at `text`, which must stay alive
  // and zero-terminated.
  static CRemoteProp String(std::u16string_view text, PropertyId id, bool copy);
  // A blob of exactly 8 bytes: the IEEE-754 double, little-endian.
  static CRemoteProp Double(double value, PropertyId id);
  // A sort order on `id`, of the type with this index (kTypeByIndex).
  static CRemoteProp SortOrder(int typeIndex, PropertyId id, std::uint32_t sortFlags);
  // A property that points into memory owned elsewhere (a read buffer).
  static CRemoteProp Borrowed(const rapi::CEPROPVAL& value);
  // An owned copy of a store value. REQUIRES: a known value type.
  static CRemoteProp Owned(const objstore::PropVal& value);

  CRemoteProp(const CRemoteProp& other);
  CRemoteProp& operator=(const CRemoteProp& other);
  CRemoteProp(CRemoteProp&& other) noexcept;
  CRemoteProp& operator=(CRemoteProp&& other) noexcept;
  ~CRemoteProp() = default;

  const rapi::CEPROPVAL& Value() const { return value_; }
  PropertyId Id() const { return rapi::PropNumber(value_.propid); }
  std::uint16_t Type() const { return rapi::PropType(value_.propid); }
  std::uint32_t SortFlags() const { return sortFlags_; }
  bool OwnsBuffer() const { return owned_ != nullptr; }

  // The value read by its own type; 0 or empty for another type.
  std::uint32_t AsUInt32() const;  // I2, UI2, I4 (bit pattern), UI4
  sys::FileTime AsFileTime() const;
  std::u16string_view AsText() const;
  std::span<const std::uint8_t> AsBytes() const;

  // Each keeps the property's id and type. REQUIRES: the matching type
  // (SetNumber: an integer type); false otherwise, nothing changed.
  bool SetNumber(std::uint32_t value);
  bool SetFileTime(sys::FileTime value);
  bool SetText(std::u16string_view text);  // copied
  bool SetBytes(std::span<const std::uint8_t> bytes);  // copied

 private:
  static CRemoteProp Typed(std::uint16_t type, PropertyId id);
  static CRemoteProp Number(std::uint16_t type, PropertyId id, std::uint32_t value);
  // Copies `bytes` into a buffer of the property's own.
  void Own(const void* bytes, std::size_t size);

  rapi::CEPROPVAL value_{};
  std::uint32_t sortFlags_ = 0;
  std::unique_ptr<std::uint8_t[]> owned_;  // the string or blob, when owned
};

}  // namespace connector
