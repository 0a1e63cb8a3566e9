// The value a record is ordered by on one sort order, as kept in the store's
// index columns: integers and FILETIME as integers, strings as UTF-16
// big-endian bytes (so byte order is code unit order), blobs as their bytes.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string>

#include "platform/objstore/prop_val.h"
#include "platform/objstore/sqlite_statement.h"

namespace objstore {

struct SortKey {
  bool present = false;  // false: the record lacks the property (sorts last)
  bool isBlob = false;
  std::int64_t number = 0;
  std::string bytes;

  static SortKey Of(const PropVal& value);
  // The key of `propid` in a record: its first property with that id and type.
  static SortKey Find(std::span<const PropVal> props, CEPROPID propid);
  // Reads the key of a row whose columns `missingColumn`, `missingColumn + 1`
  // are (missing flag, key).
  static SortKey FromRow(const Statement& row, int missingColumn);

  // Binds the missing flag (0 present, 1 missing) and the key.
  void BindTo(Statement& query, const char* missingName = ":m", const char* keyName = ":k") const;
  bool operator==(const SortKey&) const = default;
};

}  // namespace objstore
