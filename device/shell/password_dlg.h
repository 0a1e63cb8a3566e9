#pragma once
// The password prompt, dialog 169: edit 1185 (characters hidden) and OK, no
// cancel button. OK ends the dialog with OK when the typed text matches the
// profile value "PasswordValue" (section "Configuration"; missing = empty,
// which matches an empty entry only), else with cancel; closing it any other
// way is cancel. A stored value in plain text that matched is replaced by a
// verifier of the same password (it stays plain when no salt can be drawn).
// See password_verifier.h for what matches.

#include "device/shell/password_verifier.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/dialog.h"

namespace shell {

class CPasswordDlg : public ui::Dialog {
 public:
  // REQUIRES: `profile` (with its registry key set) outlives the dialog.
  CPasswordDlg(ui::WindowSystem& system, sys::ProfileStore& profile,
               SaltSource salt_source = &DrawRandomSalt);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  sys::ProfileStore& profile_;
  SaltSource salt_source_;
};

}  // namespace shell
