#include "connector/lookup_list_fill.h"

#include "connector/kind_cursor.h"
#include "store/schema.h"

namespace connector {

bool FillLookupList(LookupList& list, std::uint32_t tableNumber, bool withDash, bool keepSelection,
                    const LookupListTexts& texts, CLookupTableCache& tables, CCeDBDatabase& db) {
  const std::uint32_t selected = keepSelection ? list.SelectedData().value_or(0) : 0;
  list.Clear();
  if (withDash) list.AddItem(texts.dash, 0);
  if (list.MarkedWithAll()) list.AddItem(texts.all, kAllItemData);
  // Without its table's record, a walk filtered on parent 0 would take every
  // table's entries: add none instead.
  const rapi::CEOID table = tables.TableObjectId(CLookupTableCache::IndexOf(tableNumber));
  bool complete = table != 0;
  if (table != 0) {
    CKindCursor entries(db, store::Kind::LookupEntry, table);
    for (entries.Begin(); !entries.AtEnd(); entries.Advance())
      list.AddItem(entries.Current().GetString(store::lookup_entry::EntryName), entries.Current().ObjectId());
    complete = entries.error() == 0;
  }
  if (selected != 0) list.SelectByData(selected);
  if (!list.SelectedData() && list.ItemCount() > 0 && withDash) list.SelectByData(0);
  return complete;
}

std::string EntryNameById(const LookupList& list, rapi::CEOID oid) {
  for (int i = 0; i < list.ItemCount(); ++i)
    if (list.ItemData(i) == oid) return list.ItemText(i);
  return {};
}

}  // namespace connector
