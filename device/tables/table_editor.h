#pragma once
// The table editing that the table management dialog (134) and the tables
// view (131) share, over their common controls: the tables (1001, sorted by
// title), the selected table's entries (1002), the entry's text (1011) and the
// buttons Apply (1012), New (1009) and Delete (1010). With sub-categories
// (the dialog) the type tables also show "Sous-catégorie de" (1194, 1219),
// and Apply stores "main:text" when a main category is given.
//
// The screen calls the On... functions from its message map. Only a change
// of 1011 made by the user counts as an edit; selecting another entry or
// table without storing drops it.

#include <cstdint>

#include "platform/ui/list_control.h"
#include "platform/ui/template_window.h"
#include "store/store_access.h"

namespace tables {

class TableEditor {
 public:
  // REQUIRES: `screen` holds the controls above and outlives the editor.
  TableEditor(ui::TemplateWindow& screen, store::StoreAccess access, bool sub_categories);

  // Lists the ten tables and shows the first by title.
  void Open();
  // Shows the table selected in 1001 with its first entry.
  void OnTableSelected();
  // Shows the entry selected in 1002.
  void OnEntrySelected();
  // 1011 changed.
  void OnTextChanged();
  // Stores the edited text into the selected entry; nothing when unedited.
  void Store();
  // Adds an empty entry to the selected table, selects it and focuses 1011.
  void New();
  // Asks (1027), refuses an entry in use (1022), else deletes the selected
  // entry and shows the one now at its place.
  void Delete();
  // Selects the entry at `index` of 1002 when there is one, and shows it.
  void SelectEntry(int index);
  // Shows the first (`from_end`, offset 0) or last (`from_end`, offset 1)
  // entry, or the one `offset` away from the selected one; nothing when
  // there is no such entry.
  void MoveEntry(int offset, bool from_end);

  bool edited() const { return edited_; }
  store::CEOID table_record() const { return table_record_; }

 private:
  ui::ListControl* table_list() const;
  ui::ListControl* entry_list() const;
  // Sets 1011 from code: such a change is no edit.
  void ShowText(std::u16string_view text, bool writable);
  void RebuildMainCategories();
  std::u16string ComposedText() const;

  ui::TemplateWindow& screen_;
  store::StoreAccess access_;
  const bool sub_categories_;
  store::CEOID table_record_ = 0;
  bool edited_ = false;
  bool showing_ = false;
};

}  // namespace tables
