#pragma once
// The alarm settings, dialog 170: the check boxes show the profile values of
// section "Configuration" (0 when missing): 1191 "AlarmExpenseCategorieActive"
// (the expense type check at start-up), 1207 "AlarmExpenseTravelActive" (the
// travel check of every trip at start-up) and the hidden 1190
// "AlarmExpenseAccountActive", which is kept but read by no check. OK writes
// all three (1 ticked, 0 not); "Quitter" (1092) closes writing nothing.

#include "platform/sys/profile_store.h"
#include "platform/ui/dialog.h"

namespace bookings {

class CAlarmSettingsDlg : public ui::Dialog {
 public:
  // REQUIRES: `profile` (with its registry key set) outlives the dialog.
  CAlarmSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnQuit() { EndDialog(ui::kIdCancel); }

  sys::ProfileStore& profile_;
};

}  // namespace bookings
