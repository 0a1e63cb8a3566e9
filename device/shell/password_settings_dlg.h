#pragma once
// The password settings, dialog 171: check box 1189 shows "PasswordActive";
// edits 1185 (password) and 1186 (confirmation) start empty, the focus on
// 1185. Typing in 1185 marks the password edited (1186 does not).
//
// OK stores the state of 1189 at once, before anything else. Then, when the
// two edits differ, message 61216 and the dialog stays open. Otherwise, when
// the password was edited, a new verifier of it (fresh salt) replaces
// "PasswordValue"; when none can be made (no salt can be drawn) or the
// profile cannot be written, message 1029 and the dialog stays open with the
// old password in force. Unedited, the stored value stays. "Quitter" (1092)
// closes without storing anything more.

#include "device/shell/password_verifier.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/dialog.h"

namespace shell {

class CPasswordSettingsDlg : public ui::Dialog {
 public:
  // REQUIRES: `profile` (with its registry key set) outlives the dialog.
  CPasswordSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile,
                       SaltSource salt_source = &DrawRandomSalt);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnPasswordChanged() { password_edited_ = true; }
  void OnQuit() { EndDialog(ui::kIdCancel); }

  sys::ProfileStore& profile_;
  SaltSource salt_source_;
  bool password_edited_ = false;
};

}  // namespace shell
