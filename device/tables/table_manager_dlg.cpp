/*
 * Connects the table dialog's notifications and buttons to a TableEditor, which holds the editing
 * logic; the dialog itself adds only the message map and the first fill on opening.
 */
#include "device/tables/table_manager_dlg.h"

#include "resources/resource_ids.h"

namespace tables {

using namespace res::tables;

// The editor merely keeps a reference to the dialog here; it first looks up controls in
// OnInitDialog.
CTableManagerDlg::CTableManagerDlg(ui::WindowSystem& system, store::StoreAccess access)
    : ui::Dialog(system, res::IDD_TABLE_MANAGER), editor_(*this, access, true) {}

bool CTableManagerDlg::OnInitDialog() {
  editor_.Open();
  return true;
}

const ui::MessageMap* CTableManagerDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CTableManagerDlg::OnTableSelected>(ui::Notify::kSelChange, IDC_TABLE_LIST),
      ui::OnNotify<&CTableManagerDlg::OnEntrySelected>(ui::Notify::kSelChange, IDC_ENTRY_LIST),
      ui::OnNotify<&CTableManagerDlg::OnTextChanged>(ui::Notify::kChange, IDC_ENTRY_TEXT),
      ui::OnCommand<&CTableManagerDlg::OnApply>(IDC_APPLY),
      ui::OnCommand<&CTableManagerDlg::OnNew>(IDC_NEW),
      ui::OnCommand<&CTableManagerDlg::OnDelete>(IDC_DELETE),
  };
  // Messages not listed above fall through to the map of ui::Dialog.
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

}  // namespace tables
