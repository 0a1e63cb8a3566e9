/*
 * Fills combo boxes from lookup tables and turns an entry id back into its text. The plural
 * function runs the single one for each list and gathers the results into one answer and at most
 * one message.
 */
#include "device/bookings/lookup_lists.h"

#include "platform/ui/message_box.h"
#include "store/budget_record.h"
#include "resources/resource_ids.h"

namespace bookings {

bool FillLookupList(store::StoreAccess& access, const LookupFill& fill) {
  fill.list.FillPlain(access, fill.table);
  const auto* box = dynamic_cast<const ui::ComboBox*>(fill.list.control());
  // A list with no combo box attached counts as empty, since the cast then gives null.
  return box && box->count() > 0;
}

bool FillLookupLists(ui::WindowSystem& system, store::StoreAccess& access,
                     std::initializer_list<LookupFill> fills) {
  bool filled = true;
  // The &= evaluates its right side even after a failure, so the lists after an empty one are
  // still filled; && would skip them.
  for (const LookupFill& fill : fills) filled &= FillLookupList(access, fill);
  if (!filled) ui::ShowMessage(system, res::IDS_TABLES_EMPTY, ui::Buttons::kOk);
  return filled;
}

std::u16string EntryText(store::BudgetDatabase& database, store::CEOID entry) {
  store::BudgetRecord record;
  record.LoadRecord(entry, store::LoadBy::ObjectId, database, store::Kind::LookupEntry);
  return record.GetString(store::lookup_entry::EntryName);
}

}  // namespace bookings
