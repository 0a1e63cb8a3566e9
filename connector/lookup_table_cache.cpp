/*
 * Resolves a lookup table's object id from memory first, then by a walk over the LookupTable
 * records, then by adding a record. IndexOf supplies the index, and its -1 for an unknown number
 * becomes object id 0 through the range test in TableObjectId.
 */
#include "connector/lookup_table_cache.h"

#include <algorithm>

#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "store/schema.h"

namespace connector {

int CLookupTableCache::IndexOf(std::uint32_t tableNumber) {
  const auto numbers = store::LookupTableNumbers();
  const auto it = std::find(numbers.begin(), numbers.end(), tableNumber);
  return it == numbers.end() ? -1 : static_cast<int>(it - numbers.begin());
}

rapi::CEOID CLookupTableCache::TableObjectId(int index) {
  if (index < 0 || index >= kTableCount) return 0;
  rapi::CEOID& cached = ids_[index];
  if (cached != 0) return cached;
  const std::uint32_t number = store::LookupTableNumbers()[index];
  CKindCursor tables(db_, store::Kind::LookupTable);
  for (tables.Begin(); !tables.AtEnd(); tables.Advance()) {
    if (tables.Current().GetUInt32(store::lookup_table::TableId) == number)
      return cached = tables.Current().ObjectId();
  }
  CRemoteRecord table;
  table.Create(templates_, store::Kind::LookupTable);
  table.SetUInt32(store::lookup_table::TableId, number);
  // A refused write leaves the slot at 0, so the next call walks and tries again.
  if (table.Add(db_)) cached = table.ObjectId();
  return cached;
}

}  // namespace connector
