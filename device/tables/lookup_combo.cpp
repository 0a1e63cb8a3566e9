/*
 * Fills an attached combo box from a lookup table and finds items by their data or text. AddItem
 * ties each text to its object id, and SelectByData and SelectedData work on those ids, so a
 * choice survives a refill even if its index changes. AttachTo must come first; until then fills
 * do nothing and lookups answer -1 or 0.
 */
#include "device/tables/lookup_combo.h"

#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/lookup_tables.h"

namespace tables {

bool CLookupCombo::AttachTo(ui::Window& parent, int id) {
  return Attach(parent.ItemAs<ui::ComboBox>(id));
}

// The unchecked cast relies on the attached control being a combo box, as it is after AttachTo.
ui::ComboBox* CLookupCombo::combo() const { return static_cast<ui::ComboBox*>(control()); }

void CLookupCombo::Fill(store::StoreAccess& access, std::uint32_t table, bool with_none,
                        bool keep_selection) {
  ui::ComboBox* box = combo();
  if (!box) return;
  // SelectedData gives 0 both for no selection and for "<aucune>", so the index is what tells them
  // apart. Both values are taken before ResetContent empties the box.
  const bool had_selection = keep_selection && box->selection() >= 0;
  const ui::ItemData kept = SelectedData();
  box->ResetContent();
  if (with_none) AddItem(box->system().LoadString(res::IDS_ENTRY_NONE), 0);
  if (with_all_) AddItem(box->system().LoadString(res::IDS_ENTRY_ALL), kAllEntries);
  AddEntries(access, table);
  if (had_selection) SelectByData(kept);
  // Also reached when the kept entry has left the table: its id is no longer found, and the choice
  // falls back to "<aucune>".
  if (box->selection() < 0 && box->count() > 0 && with_none) SelectByData(0);
}

void CLookupCombo::FillPlain(store::StoreAccess& access, std::uint32_t table) {
  if (!combo()) return;
  combo()->ResetContent();
  AddEntries(access, table);
}

int CLookupCombo::SelectByData(ui::ItemData data) {
  ui::ComboBox* box = combo();
  if (!box) return -1;
  for (int i = 0; i < box->count(); ++i) {
    if (box->data(i) == data) {
      box->SetSelection(i);
      return i;
    }
  }
  return -1;
}

int CLookupCombo::SelectByText(std::u16string_view text) {
  ui::ComboBox* box = combo();
  if (!box) return -1;
  int found = -1;
  for (int i = 0; i < box->count() && found < 0; ++i)
    if (box->ItemString(i) == text) found = i;
  // Runs with -1 as well, which clears the selection, unlike SelectByData.
  box->SetSelection(found);
  return found;
}

ui::ItemData CLookupCombo::SelectedData() const {
  const ui::ComboBox* box = combo();
  return box ? box->data(box->selection()) : 0;
}

void CLookupCombo::AddEntries(store::StoreAccess& access, std::uint32_t table) {
  for (const store::LookupItem& entry : store::EntriesOf(access, table)) AddItem(entry.name, entry.id);
}

void CLookupCombo::AddItem(std::u16string_view text, ui::ItemData data) {
  ui::ComboBox* box = combo();
  // AddString's index is used directly, so the id lands on the right item wherever the box placed
  // it. There is no null check here: both fills test the box first.
  box->SetData(box->AddString(text), data);
}

}  // namespace tables
