// CLookupTableCache: the object ids of the ten lookup tables' `LookupTable`
// records (store::LookupTableNumbers, in that order), found once and kept
// until Reset. A table without its record gets one, created on first ask.
#pragma once

#include <array>
#include <cstdint>

#include "connector/ce_db_database.h"
#include "connector/remote_templates.h"

namespace connector {

class CLookupTableCache {
 public:
  static constexpr int kTableCount = 10;

  // REQUIRES: `db` and `templates` outlive the cache.
  CLookupTableCache(CCeDBDatabase& db, const CRemoteTemplates& templates)
      : db_(db), templates_(templates) {}

  // The `LookupTable` object id of the table at `index`: the cached one, else
  // the first record of kind 1 with that table number, else a new record
  // made for it. 0 when that cannot be written (or `index` is out of range).
  rapi::CEOID TableObjectId(int index);
  // Forgets every cached object id (the database was emptied).
  void Reset() { ids_.fill(0); }

  // The index of a table number; -1 for a number that is no lookup table.
  static int IndexOf(std::uint32_t tableNumber);
  static int Count() { return kTableCount; }

 private:
  CCeDBDatabase& db_;
  const CRemoteTemplates& templates_;
  std::array<rapi::CEOID, kTableCount> ids_{};
};

}  // namespace connector
