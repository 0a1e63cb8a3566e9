#pragma once
// A combo box listing the entries of one lookup table, each item's data being
// the entry's object id. Optional leading items: "<aucune>" (string 1021,
// data 0) when a fill asks for it, "<Tout>" (string 1033, data 0xFFFFFFFF)
// when the combo is built with the all option. Selecting from code sends
// nothing, as for any combo box.

#include <cstdint>
#include <string_view>

#include "platform/ui/combo_box.h"
#include "platform/ui/control_hook.h"
#include "store/store_access.h"

namespace tables {

// The item data of "<Tout>".
inline constexpr ui::ItemData kAllEntries = 0xFFFFFFFF;

class CLookupCombo : public ui::ControlHook {
 public:
  explicit CLookupCombo(bool with_all = false) : with_all_(with_all) {}

  // Attaches to combo box `id` of a dialog or view; false when there is none.
  bool AttachTo(ui::Window& parent, int id);

  // Empties the box and adds "<aucune>" (with `with_none`), "<Tout>" (with
  // the all option) and the table's entries in store order. With
  // `keep_selection` the selected item's data is selected again; when then
  // nothing is selected and `with_none` holds, "<aucune>" is.
  void Fill(store::StoreAccess& access, std::uint32_t table, bool with_none, bool keep_selection);
  // Empties the box and adds the table's entries only.
  void FillPlain(store::StoreAccess& access, std::uint32_t table);

  // The index selected; -1, leaving the selection alone, when no item has `data`.
  int SelectByData(ui::ItemData data);
  // The index of the item whose text is exactly `text`; -1, clearing the selection, when none.
  int SelectByText(std::u16string_view text);
  // The data of the selected item; 0 when nothing is selected.
  ui::ItemData SelectedData() const;

 private:
  ui::ComboBox* combo() const;
  void AddEntries(store::StoreAccess& access, std::uint32_t table);
  void AddItem(std::u16string_view text, ui::ItemData data);

  bool with_all_;
};

}  // namespace tables
