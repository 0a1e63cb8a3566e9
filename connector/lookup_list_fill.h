// Filling a drop-down list with the entries of one lookup table, and looking
// an entry's name up in a filled list.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "connector/ce_db_database.h"
#include "connector/lookup_list.h"
#include "connector/lookup_table_cache.h"

namespace connector {

// The texts of the two fixed items, from the connector's string table:
// 1024 "-" and 1022 "<Tout>".
struct LookupListTexts {
  std::string dash;
  std::string all;
};

// Empties `list`, then adds "-" (data 0) when `withDash`, "<Tout>" (data
// kAllItemData) when the list is marked with-all, and every `LookupEntry` of
// the table in database order (its `EntryName`, data its object id). With
// `keepSelection` the item selected before is selected again; when nothing
// ends up selected in a non-empty list with `withDash`, "-" is. false when
// the table's `LookupTable` record cannot be had (no entries added) or the
// walk over its entries broke off (the list holds those read).
bool FillLookupList(LookupList& list, std::uint32_t tableNumber, bool withDash, bool keepSelection,
                    const LookupListTexts& texts, CLookupTableCache& tables, CCeDBDatabase& db);

// One list of a fill of several: its table and whether it takes "-".
struct LookupListFill {
  LookupList& list;
  std::uint32_t tableNumber;
  bool withDash;
};

// FillLookupList for several lists at once, with one walk over the entries
// of every table; false when any one list could not be filled completely.
bool FillLookupLists(std::span<const LookupListFill> fills, bool keepSelection,
                     const LookupListTexts& texts, CLookupTableCache& tables, CCeDBDatabase& db);

// The text of the first item whose data is `oid`; empty when none has it.
std::string EntryNameById(const LookupList& list, rapi::CEOID oid);

}  // namespace connector
