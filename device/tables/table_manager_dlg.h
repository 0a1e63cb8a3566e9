#pragma once
// "Gestion des tables", dialog 134: the lookup tables edited through
// TableEditor, with the sub-category list of the type tables. Only "Appliquer"
// stores; OK and Cancel just close (the caller then has the active view reload).

#include "device/tables/table_editor.h"
#include "platform/ui/dialog.h"

namespace tables {

class CTableManagerDlg : public ui::Dialog {
 public:
  // REQUIRES: the database behind `access` outlives the dialog.
  CTableManagerDlg(ui::WindowSystem& system, store::StoreAccess access);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnTableSelected() { editor_.OnTableSelected(); }
  void OnEntrySelected() { editor_.OnEntrySelected(); }
  void OnTextChanged() { editor_.OnTextChanged(); }
  void OnApply() { editor_.Store(); }
  void OnNew() { editor_.New(); }
  void OnDelete() { editor_.Delete(); }

  TableEditor editor_;
};

}  // namespace tables
