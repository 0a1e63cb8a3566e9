// One record as a line of text: the object id, then every property as
// `id:type=value` in stored order. Strings are quoted UTF-8 with \" \\ \n
// and \xNN escapes; doubles (blobs the record format declares as doubles)
// in shortest round-trip form; other blobs as x'hex'; FILETIME as the local
// date and time it holds, YYYY-MM-DDTHH:MM:SS.
#pragma once

#include <span>
#include <string>

#include "platform/objstore/prop_val.h"

namespace cedb {

std::string RecordLine(objstore::CEOID oid, std::span<const objstore::PropVal> props);

}  // namespace cedb
