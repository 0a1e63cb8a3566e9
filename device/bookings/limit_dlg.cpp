/*
 * Lets the user edit one text, with text_ serving as both the starting value and the answer. OnOK
 * replaces it after the amount check passes, so any other way out leaves the given text.
 */
#include "device/bookings/limit_dlg.h"

#include <utility>

#include "device/tables/currency_operations.h"
#include "platform/ui/edit.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace bookings {

using res::limit::IDC_AMOUNT;

CLimitDlg::CLimitDlg(ui::WindowSystem& system, std::u16string text)
    : ui::Dialog(system, res::IDD_LIMIT), text_(std::move(text)) {}

bool CLimitDlg::OnInitDialog() {
  auto* amount = ItemAs<ui::Edit>(IDC_AMOUNT);
  if (!amount) return true;
  amount->SetText(text_);
  system().SetFocus(*amount);
  amount->SetSelection(0, -1);
  // False goes with having set the focus here; the path without an edit answers true instead.
  return false;
}

void CLimitDlg::OnOK() {
  if (!tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return;
  text_ = ItemText(IDC_AMOUNT);
  EndDialog(ui::kIdOk);
}

}  // namespace bookings
