#pragma once
// The reminder settings, dialog 172: check box 1191 shows the profile value
// "ReminderActive" (section "Configuration", 0 when missing) and OK writes
// its state there (1 or 0); "Quitter" (1092) closes without writing. Check
// box 1192 stays hidden.

#include "platform/sys/profile_store.h"
#include "platform/ui/dialog.h"

namespace planned {

class CReminderSettingsDlg : public ui::Dialog {
 public:
  // REQUIRES: `profile` (with its registry key set) outlives the dialog.
  CReminderSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnQuit() { EndDialog(ui::kIdCancel); }

  sys::ProfileStore& profile_;
};

// Whether the due list shows at start-up.
bool ReminderActive(sys::ProfileStore& profile);

}  // namespace planned
