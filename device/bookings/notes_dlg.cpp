/*
 * Edits a caller-owned string through the reference notes_: the init step fills the control and
 * clears edited_, the change notification sets it, and OK reads it to choose how the run ends.
 */
#include "device/bookings/notes_dlg.h"

#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace bookings {

CNotesDlg::CNotesDlg(ui::WindowSystem& system, std::u16string& notes)
    : ui::Dialog(system, res::IDD_NOTES), notes_(notes) {}

const ui::MessageMap* CNotesDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CNotesDlg::OnTextChanged>(ui::Notify::kChange, res::notes::IDC_TEXT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CNotesDlg::OnInitDialog() {
  SetItemText(res::notes::IDC_TEXT, notes_);
  // Showing the caller's text is no edit.
  edited_ = false;
  return true;
}

void CNotesDlg::OnOK() {
  if (!edited_) {
    EndDialog(ui::kIdCancel);
    return;
  }
  // Assigned before EndDialog, so kIdOk tells the caller that its string was rewritten.
  notes_ = ItemText(res::notes::IDC_TEXT);
  EndDialog(ui::kIdOk);
}

}  // namespace bookings
