/*
 * Moves three on/off settings between the profile and the dialog's check boxes. One table pairs
 * each box with its profile entry, and both the loading at start and the saving on OK loop over
 * it, so the two directions cannot drift apart.
 */
#include "device/bookings/alarm_settings_dlg.h"

#include "resources/resource_ids.h"

namespace bookings {
namespace {

using namespace res::alarm_settings;

constexpr char16_t kSection[] = u"Configuration";

struct AlarmValue {
  int check_box;
  const char16_t* entry;
};
// A further setting needs only a row here, provided the dialog has its check box.
constexpr AlarmValue kValues[] = {
    {IDC_ACCOUNTS_ACTIVE, u"AlarmExpenseAccountActive"},
    {IDC_EXPENSES_ACTIVE, u"AlarmExpenseCategorieActive"},
    {IDC_TRAVEL_ACTIVE, u"AlarmExpenseTravelActive"},
};

bool IsOn(sys::ProfileStore& profile, const char16_t* entry) {
  // Other nonzero values count as on, so a stored 5 shows a tick and OK rewrites it as 1.
  return profile.GetProfileInt(kSection, entry, 0) != 0;
}

}  // namespace

CAlarmSettingsDlg::CAlarmSettingsDlg(ui::WindowSystem& system, sys::ProfileStore& profile)
    : ui::Dialog(system, res::IDD_ALARM_SETTINGS), profile_(profile) {}

const ui::MessageMap* CAlarmSettingsDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CAlarmSettingsDlg::OnQuit>(IDC_QUIT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CAlarmSettingsDlg::OnInitDialog() {
  for (const AlarmValue& value : kValues) Check(value.check_box, IsOn(profile_, value.entry));
  return true;
}

void CAlarmSettingsDlg::OnOK() {
  for (const AlarmValue& value : kValues)
    profile_.WriteProfileInt(kSection, value.entry, IsChecked(value.check_box) ? 1 : 0);
  EndDialog(ui::kIdOk);
}

}  // namespace bookings
