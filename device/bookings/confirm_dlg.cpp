/*
 * Hands the caller's caption, message and button texts to the controls as the box opens; they are
 * moved into the dialog, which owns them while it runs.
 */
#include "device/bookings/confirm_dlg.h"

#include <utility>

#include "resources/resource_ids.h"

namespace bookings {

CConfirmDlg::CConfirmDlg(ui::WindowSystem& system, ConfirmTexts texts)
    : ui::Dialog(system, res::IDD_CONFIRM), texts_(std::move(texts)) {}

bool CConfirmDlg::OnInitDialog() {
  SetText(texts_.caption);
  SetItemText(res::confirm::IDC_TEXT, texts_.message);
  SetItemText(ui::kIdOk, texts_.ok);
  SetItemText(ui::kIdCancel, texts_.cancel);
  return true;
}

}  // namespace bookings
