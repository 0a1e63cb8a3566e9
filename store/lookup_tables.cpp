/*
 * Finds or creates the record behind each lookup table, then lists, seeds and checks the entries
 * that hang from it by `ParentId`. GetTableRecord leads from a table number to a record id and
 * keeps the ids it finds in the run cache, one slot per table in the order of
 * LookupTableNumbers(). Looking a table up may itself walk the database, so record ids are settled
 * before a walk over the entries begins.
 */
#include "store/lookup_tables.h"

#include <algorithm>

#include "store/amount_text.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace store {
namespace {

// Index of `table` in the fixed list; -1 for a number that is no table.
int TableIndex(std::uint32_t table) {
  const auto tables = LookupTableNumbers();
  const auto found = std::find(tables.begin(), tables.end(), table);
  return found == tables.end() ? -1 : static_cast<int>(found - tables.begin());
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

CEOID FindTableRecord(BudgetDatabase& database, std::uint32_t table) {
  for (RecordCursor cursor(database, Kind::LookupTable); !cursor.AtEnd(); cursor.Advance())
    if (cursor.Current().GetUInt32(lookup_table::TableId) == table)
      return cursor.Current().ObjectId();
  return 0;
}

// The zero test comes first because a parent filter of 0 would match the entries of every table.
// GetTableRecord may add a missing table record as a side effect.
bool HasEntry(StoreAccess& access, std::uint32_t table) {
  const CEOID record = GetTableRecord(access, table);
  return record != 0 && !RecordCursor(access.database, Kind::LookupEntry, record).AtEnd();
}

}  // namespace

CEOID GetTableRecord(StoreAccess& access, std::uint32_t table) {
  const int index = TableIndex(table);
  if (index < 0) return 0;
  CEOID& cached = access.cache.table_records[index];
  if (cached != 0) return cached;
  cached = FindTableRecord(access.database, table);
  if (cached != 0) return cached;
  BudgetRecord record = BudgetRecord::New(access.templates, Kind::LookupTable);
  record.SetUInt32(lookup_table::TableId, table);
  return access.database.AddRecord(record);
}

std::uint32_t TableOfRecord(const RunCache& cache, CEOID tableRecord) {
  // Unfilled cache slots hold 0, so without this test a 0 would match the first of them and yield
  // a table number.
  if (tableRecord == 0) return 0;
  const auto found = std::find(cache.table_records.begin(), cache.table_records.end(), tableRecord);
  if (found == cache.table_records.end()) return 0;
  return LookupTableNumbers()[found - cache.table_records.begin()];
}

std::vector<LookupItem> EntriesOf(StoreAccess& access, std::uint32_t table) {
  return std::move(EntriesOfTables(access, {&table, 1})[table]);
}

std::unordered_map<std::uint32_t, std::vector<LookupItem>> EntriesOfTables(
    StoreAccess& access, std::span<const std::uint32_t> tables) {
  std::unordered_map<std::uint32_t, std::vector<LookupItem>> entries;
  // Points into `entries`: an unordered_map keeps its values in place when it grows, so the
  // pointers stay good. A table named twice maps to one list, and its entries are not doubled.
  std::unordered_map<CEOID, std::vector<LookupItem>*> by_record;
  for (std::uint32_t table : tables) {
    std::vector<LookupItem>& list = entries[table];
    if (const CEOID record = GetTableRecord(access, table); record != 0) by_record[record] = &list;
  }
  if (by_record.empty()) return entries;
  for (RecordCursor cursor(access.database, Kind::LookupEntry); !cursor.AtEnd(); cursor.Advance()) {
    const BudgetRecord& entry = cursor.Current();
    if (const auto found = by_record.find(entry.ParentId()); found != by_record.end())
      found->second->push_back({entry.ObjectId(), entry.GetString(lookup_entry::EntryName)});
  }
  return entries;
}

// The pass at i == size() closes the last piece. "1,5 l, Taxi,,Bus" gives "1,5 l", "Taxi" and
// "Bus": the first comma stands between digits, and the empty piece is dropped.
std::vector<std::u16string> SplitDefaultEntries(std::u16string_view text) {
  std::vector<std::u16string> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end) {
      if (text[i] != u',') continue;
      const bool decimal =
          i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
      if (decimal) continue;
    }
    const std::u16string_view piece = TrimBlanks(text.substr(start, i - start));
    if (!piece.empty()) pieces.emplace_back(piece);
    start = i + 1;
  }
  return pieces;
}

bool SeedTables(StoreAccess& access, sys::ProfileStore& profile,
                const std::function<std::u16string(int)>& loadString) {
  profile.WriteProfileInt(u"Configuration", u"Initialized", 1);
  // A single entry in one table is enough to leave all of them unseeded.
  for (std::uint32_t table : LookupTableNumbers())
    if (HasEntry(access, table)) return true;
  for (std::uint32_t table : LookupTableNumbers()) {
    const CEOID record = GetTableRecord(access, table);
    if (record == 0) continue;
    const std::u16string defaults = loadString(static_cast<int>(table) + kDefaultStringOffset);
    for (const std::u16string& entry : SplitDefaultEntries(defaults))
      NewLookupEntry(access.database, access.templates, record, entry);
  }
  return false;
}

bool EntryInUse(BudgetDatabase& database, std::uint32_t table, CEOID entry) {
  for (const ReferenceRule& rule : ReferenceRules()) {
    if (rule.table != table) continue;
    for (RecordCursor cursor(database, rule.kind); !cursor.AtEnd(); cursor.Advance())
      if (cursor.Current().GetUInt32(rule.property) == entry) return true;
  }
  return false;
}

bool IsTypeTable(std::uint32_t table) {
  return table == kExpenseTypesTable || table == kIncomeTypesTable;
}

std::optional<std::u16string> MainCategoryOf(std::u16string_view entry) {
  // "Car:Fuel:Diesel" gives "Car:Fuel"; ":Fuel" gives nullopt, as nothing precedes its colon.
  const std::size_t colon = entry.rfind(u':');
  if (colon == std::u16string_view::npos || colon == 0) return std::nullopt;
  return std::u16string(entry.substr(0, colon));
}

}  // namespace store
