/*
 * Edits the two password settings through the profile helpers. The change notification of the
 * password edit sets password_edited_, and OnOK reads that flag to decide whether a new verifier
 * replaces the stored one.
 */
#include "device/shell/password_settings_dlg.h"

#include <string>

#include "device/shell/password_profile.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {
namespace {

using namespace res::password;

}  // namespace

CPasswordSettingsDlg::CPasswordSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile,
                                           SaltSource salt_source)
    : ui::Dialog(system, res::IDD_PASSWORD_SETTINGS), profile_(profile), salt_source_(salt_source) {}

const ui::MessageMap* CPasswordSettingsDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CPasswordSettingsDlg::OnPasswordChanged>(ui::Notify::kChange, IDC_PASSWORD),
      ui::OnCommand<&CPasswordSettingsDlg::OnQuit>(IDC_QUIT),
  };
  // Chained to the base dialog's map, so messages without an entry here can still find theirs
  // there.
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CPasswordSettingsDlg::OnInitDialog() {
  Check(IDC_ACTIVE, PasswordActive(profile_));
  // Clears the mark so that only changes made after this point count as an edit.
  password_edited_ = false;
  if (ui::Window* edit = Item(IDC_PASSWORD)) system().SetFocus(*edit);
  return false;
}

void CPasswordSettingsDlg::OnOK() {
  StorePasswordActive(profile_, IsChecked(IDC_ACTIVE));
  const std::u16string password = ItemText(IDC_PASSWORD);
  if (password != ItemText(IDC_CONFIRMATION)) {
    ui::ShowMessage(system(), res::IDS_PASSWORDS_DIFFER, ui::Buttons::kOk);
    return;
  }
  if (password_edited_) {
    // Typing and then erasing also gets here: both edits are empty and equal, and a verifier of
    // the empty text is stored, not an empty value.
    const std::u16string verifier = MakePasswordVerifier(password, salt_source_);
    if (verifier.empty() || !StorePassword(profile_, verifier)) {
      ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      return;
    }
  }
  EndDialog(ui::kIdOk);
}

}  // namespace shell
