// Property values of the object store: a property identifier (id in the high
// 16 bits, value type in the low 16 bits), flags and the value itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/clock.h"

namespace objstore {

using CEOID = std::uint32_t;     // object id of a record or database; 0 = none
using CEPROPID = std::uint32_t;  // (id << 16) | value type

// Value types, numbered as the handheld's store numbers them.
enum CeValueType : std::uint16_t {
  CEVT_I2 = 2,
  CEVT_I4 = 3,
  CEVT_UI2 = 18,
  CEVT_UI4 = 19,
  CEVT_LPWSTR = 31,
  CEVT_FILETIME = 64,
  CEVT_BLOB = 65,
};

// Flags of a property value passed to a write.
inline constexpr std::uint16_t CEDB_PROPDELETE = 0x0002;  // remove this property

constexpr CEPROPID MakePropId(std::uint16_t id, std::uint16_t type) {
  return (static_cast<CEPROPID>(id) << 16) | type;
}
constexpr std::uint16_t PropNumber(CEPROPID propid) { return propid >> 16; }
constexpr std::uint16_t PropType(CEPROPID propid) { return propid & 0xFFFF; }
bool IsKnownValueType(std::uint16_t type);

// One property value. Integers and FILETIME live in `number` (as their bit
// pattern, zero-extended); strings in `text`; blobs in `blob`. Values own
// their data: copying a record copies its properties.
struct PropVal {
  CEPROPID propid = 0;
  std::uint16_t flags = 0;
  std::uint64_t number = 0;
  std::u16string text;
  std::vector<std::uint8_t> blob;

  static PropVal I2(std::uint16_t id, std::int16_t value);
  static PropVal UI2(std::uint16_t id, std::uint16_t value);
  static PropVal I4(std::uint16_t id, std::int32_t value);
  static PropVal UI4(std::uint16_t id, std::uint32_t value);
  static PropVal FileTime(std::uint16_t id, sys::FileTime value);
  static PropVal String(std::uint16_t id, std::u16string value);
  static PropVal Blob(std::uint16_t id, std::vector<std::uint8_t> value);

  std::uint16_t Number() const { return PropNumber(propid); }
  std::uint16_t Type() const { return PropType(propid); }
  std::int16_t AsI2() const { return static_cast<std::int16_t>(number); }
  std::uint16_t AsUI2() const { return static_cast<std::uint16_t>(number); }
  std::int32_t AsI4() const { return static_cast<std::int32_t>(number); }
  std::uint32_t AsUI4() const { return static_cast<std::uint32_t>(number); }
  sys::FileTime AsFileTime() const { return number; }

  bool operator==(const PropVal&) const = default;
};

}  // namespace objstore
