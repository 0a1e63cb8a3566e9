/*
 * Checks one typed entry against the stored password and reports the outcome only through the
 * dialog's end code. A wrong entry ends the dialog at once, so asking again is up to the caller.
 */
#include "device/shell/password_dlg.h"

#include <string>

#include "device/shell/password_profile.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {

CPasswordDlg::CPasswordDlg(ui::WindowSystem& system, sys::ProfileStore& profile,
                           SaltSource salt_source)
    : ui::Dialog(system, res::IDD_PASSWORD), profile_(profile), salt_source_(salt_source) {}

bool CPasswordDlg::OnInitDialog() {
  if (ui::Window* edit = Item(res::password::IDC_PASSWORD)) system().SetFocus(*edit);
  return false;
}

void CPasswordDlg::OnOK() {
  const std::u16string stored = StoredPassword(profile_);
  const std::u16string typed = ItemText(res::password::IDC_PASSWORD);
  if (!PasswordMatches(stored, typed)) {
    EndDialog(ui::kIdCancel);
    return;
  }
  // Conversion waits for a match. An empty stored value is left empty, so no password stays no
  // password.
  if (!stored.empty() && !IsPasswordVerifier(stored)) {
    const std::u16string verifier = MakePasswordVerifier(typed, salt_source_);
    if (!verifier.empty()) StorePassword(profile_, verifier);
  }
  EndDialog(ui::kIdOk);
}

}  // namespace shell
