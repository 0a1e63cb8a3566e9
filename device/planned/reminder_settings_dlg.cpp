/*
 * Keeps one yes-or-no setting as an integer in the profile: opening the dialog loads it into the
 * check box through ReminderActive, and OK writes the box back under the same section and entry.
 */
#include "device/planned/reminder_settings_dlg.h"

#include "resources/resource_ids.h"

namespace planned {
namespace {

using namespace res::reminder_settings;

constexpr char16_t kSection[] = u"Configuration";
constexpr char16_t kEntry[] = u"ReminderActive";

}  // namespace

// Any number but 0 counts as on, so a stored 2 ticks the box and OK then writes it back as 1.
bool ReminderActive(sys::ProfileStore& profile) {
  return profile.GetProfileInt(kSection, kEntry, 0) != 0;
}

CReminderSettingsDlg::CReminderSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile)
    : ui::Dialog(system, res::IDD_REMINDER_SETTINGS), profile_(profile) {}

const ui::MessageMap* CReminderSettingsDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CReminderSettingsDlg::OnQuit>(IDC_QUIT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CReminderSettingsDlg::OnInitDialog() {
  Check(IDC_AT_START, ReminderActive(profile_));
  ShowItem(IDC_ON_SWITCH, false);
  return true;
}

void CReminderSettingsDlg::OnOK() {
  profile_.WriteProfileInt(kSection, kEntry, IsChecked(IDC_AT_START) ? 1 : 0);
  EndDialog(ui::kIdOk);
}

}  // namespace planned
