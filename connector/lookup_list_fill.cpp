/*
 * Fills drop-down lists from the lookup entries on the device in three passes: empty each list and
 * add its fixed items, walk all entries once and hand each to the lists of its table, then settle
 * the selections. The vectors `selected` and `table_ids` run parallel to `fills`. A failure does
 * not stop the work; it only makes the result false.
 */
#include "connector/lookup_list_fill.h"

#include "connector/kind_cursor.h"
#include "store/schema.h"

namespace connector {

bool FillLookupLists(std::span<const LookupListFill> fills, bool keepSelection,
                     const LookupListTexts& texts, CLookupTableCache& tables, CCeDBDatabase& db) {
  std::vector<std::uint32_t> selected;
  std::vector<rapi::CEOID> table_ids;
  bool complete = true;
  for (const LookupListFill& fill : fills) {
    // Must be read before Clear. 0 means nothing to restore, which is also the data of "-", so a
    // selected "-" comes back through the fallback in the last loop.
    selected.push_back(keepSelection ? fill.list.SelectedData().value_or(0) : 0);
    fill.list.Clear();
    if (fill.withDash) fill.list.AddItem(texts.dash, 0);
    if (fill.list.MarkedWithAll()) fill.list.AddItem(texts.all, kAllItemData);
    // Without its table's record, a parent of 0 would take every table's
    // entries: that list gets none instead.
    table_ids.push_back(tables.TableObjectId(CLookupTableCache::IndexOf(fill.tableNumber)));
    complete &= table_ids.back() != 0;
  }
  // One walk over every entry serves all the lists.
  CKindCursor entries(db, store::Kind::LookupEntry);
  for (entries.Begin(); !entries.AtEnd(); entries.Advance()) {
    const std::uint32_t parent = entries.Current().GetUInt32(store::kParentIdProperty);
    for (std::size_t i = 0; i < fills.size(); ++i) {
      // There is no break after a match, so two lists on the same table both receive the entry.
      if (table_ids[i] == 0 || table_ids[i] != parent) continue;
      fills[i].list.AddItem(entries.Current().GetString(store::lookup_entry::EntryName),
                            entries.Current().ObjectId());
    }
  }
  complete &= entries.error() == 0;
  for (std::size_t i = 0; i < fills.size(); ++i) {
    LookupList& list = fills[i].list;
    if (selected[i] != 0) list.SelectByData(selected[i]);
    // Reached, for example, when the entry selected before no longer exists. Lists without "-" may
    // stay unselected.
    if (!list.SelectedData() && list.ItemCount() > 0 && fills[i].withDash) list.SelectByData(0);
  }
  return complete;
}

bool FillLookupList(LookupList& list, std::uint32_t tableNumber, bool withDash, bool keepSelection,
                    const LookupListTexts& texts, CLookupTableCache& tables, CCeDBDatabase& db) {
  const LookupListFill fill{list, tableNumber, withDash};
  return FillLookupLists({&fill, 1}, keepSelection, texts, tables, db);
}

std::string EntryNameById(const LookupList& list, rapi::CEOID oid) {
  for (int i = 0; i < list.ItemCount(); ++i)
    if (list.ItemData(i) == oid) return list.ItemText(i);
  return {};
}

}  // namespace connector
