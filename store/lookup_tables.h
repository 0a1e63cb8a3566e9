// The ten lookup tables: finding (or creating) each table's `LookupTable`
// record, listing its entries, seeding empty tables from their default
// strings, the sub-category convention of the type tables and the check that
// an entry is still referred to. Nothing here shows anything to the user.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sys/profile_store.h"
#include "store/store_access.h"

namespace store {

// The default contents of a table are the string of this number plus the table number.
inline constexpr int kDefaultStringOffset = 9000;

// The `LookupTable` record of `table`: from the cache, else the first record
// whose `TableId` matches (then cached), else a new one (cached when a later
// walk finds it). 0, creating nothing, for a number that is none of the ten
// tables; 0 also when the record cannot be created.
CEOID GetTableRecord(StoreAccess& access, std::uint32_t table);
// The table number of a cached `LookupTable` record id; 0 when not cached.
std::uint32_t TableOfRecord(const RunCache& cache, CEOID tableRecord);

struct LookupItem {
  CEOID id;
  std::u16string name;
};
// The entries of `table` in store order; empty when its record id is 0.
std::vector<LookupItem> EntriesOf(StoreAccess& access, std::uint32_t table);
// The entries of each of `tables`, in store order, from one walk over the
// lookup entries: a screen showing several tables reads each entry once.
// Every table asked for has its (maybe empty) list.
std::unordered_map<std::uint32_t, std::vector<LookupItem>> EntriesOfTables(
    StoreAccess& access, std::span<const std::uint32_t> tables);

// Splits a default string into entries: commas separate, except a comma
// between two digits (a decimal comma); pieces are trimmed, empty ones dropped.
std::vector<std::u16string> SplitDefaultEntries(std::u16string_view text);

// Writes 1 to "Initialized" in "Configuration", then, when no table has an
// entry, fills every table from its default string (`loadString` gives the
// text of a string number, empty when missing). True when the tables already
// had entries, false when they were seeded.
bool SeedTables(StoreAccess& access, sys::ProfileStore& profile,
                const std::function<std::u16string(int)>& loadString);

// True when a reference rule of `table` has a record pointing to `entry`.
bool EntryInUse(BudgetDatabase& database, std::uint32_t table, CEOID entry);

// True for the two type tables, whose entries may be sub-categories.
bool IsTypeTable(std::uint32_t table);
// The main category of a sub-category entry: the text before the last colon,
// when a colon stands after the first character; nullopt otherwise.
std::optional<std::u16string> MainCategoryOf(std::u16string_view entry);

}  // namespace store
