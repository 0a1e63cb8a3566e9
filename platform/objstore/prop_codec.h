// The stored form of a record's property list: the properties one after the
// other, each as little-endian propid (4 bytes), then its value:
//   I2, UI2: 2 bytes   I4, UI4: 4 bytes   FILETIME: 8 bytes
//   LPWSTR: byte count (4) + UTF-16LE text with its terminating zero
//   BLOB:   byte count (4) + the bytes
// Flags are not stored. A string is cut at its first zero code unit, as the
// store's strings are zero-terminated.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/objstore/prop_val.h"

namespace objstore {

// REQUIRES: every property has a known value type (IsKnownValueType).
std::string EncodeProps(std::span<const PropVal> props);

// Decodes a stored property list into `out` (replacing its contents).
// Returns false, with `out` empty, for anything that is not a well-formed
// list: an unknown type, a length past the end, an odd or unterminated
// string, trailing bytes. Never reads past `bytes`.
bool DecodeProps(std::span<const std::uint8_t> bytes, std::vector<PropVal>& out);

}  // namespace objstore
