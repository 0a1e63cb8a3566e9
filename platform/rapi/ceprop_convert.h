// Between the calls' property values (CEPROPVAL: pointers to the caller's
// strings and blobs) and the store's own (objstore::PropVal: owned values).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/objstore/prop_val.h"
#include "platform/rapi/rapi_types.h"

namespace rapi {

// Copies `in` (flags included). false for an unknown value type, a null
// string, or a blob with bytes but a null pointer.
bool ToPropVal(const CEPROPVAL& in, objstore::PropVal& out);

// The bytes a record read needs: the CEPROPVAL array, then the strings
// (zero-terminated) and blobs the values point to.
std::size_t PackedSize(std::span<const objstore::PropVal> props);

// Lays `props` out in `buffer` as PackedSize describes; every pointer points
// into the buffer. A value flagged CEDB_PROPNOTFOUND keeps its propid and
// flags and a zero value. REQUIRES: `buffer` holds PackedSize(props) bytes
// and is aligned for CEPROPVAL.
void PackProps(std::span<const objstore::PropVal> props, std::uint8_t* buffer);

}  // namespace rapi
