/*
 * Edits two kinds of data with different lifetimes: the settings record, written in OnOK, and the
 * factors, each stored on its own by SaveShownFactor. Opening finds or creates the record, fills
 * the three lists and then selects the stored values in them. factors_ mirrors the stored factors
 * of base_, and ShowFactor reads both, so a change of base_ must be followed by LoadFactorMap
 * before the factor is shown.
 */
#include "device/tables/currency_settings_dlg.h"

#include "device/tables/currency_operations.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/currency.h"

namespace tables {
namespace {

using namespace res::currency_settings;

// The controls that EnableReplacement switches together with the replacement check box.
constexpr int kReplacementControls[] = {IDC_REPLACEMENT_FROM, IDC_REPLACEMENT_TO,
                                        IDC_REPLACEMENT_CURRENCY};

// Keeps the day and drops the time; DayOf is the way back.
ui::DateTime ToDate(sys::FileTime time) {
  const sys::SystemTime t = sys::ToSystemTime(time);
  return {.year = t.year, .month = t.month, .day = t.day};
}

// The picker's day at 0:00; `fallback` when it holds no valid date.
sys::FileTime DayOf(const ui::Window& dialog, int id, sys::FileTime fallback) {
  // The fallback covers three cases: no such picker, a picker without a value, and a date that
  // ToFileTime refuses. OnOK passes the stored date, so an unusable entry leaves the period as it
  // was.
  const auto* picker = dialog.ItemAs<ui::DatePicker>(id);
  if (!picker || !picker->value()) return fallback;
  const ui::DateTime& d = *picker->value();
  // The 0 between month and day fills the weekday's place, as in a Windows SYSTEMTIME.
  return sys::ToFileTime({d.year, d.month, 0, d.day, 0, 0, 0, 0}).value_or(fallback);
}

}  // namespace

CCurrencySettingsDlg::CCurrencySettingsDlg(ui::WindowSystem& system, store::StoreAccess access)
    : ui::Dialog(system, res::IDD_CURRENCY_SETTINGS), access_(access) {}

const ui::MessageMap* CCurrencySettingsDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CCurrencySettingsDlg::OnBaseChanged>(ui::Notify::kSelChange, IDC_BASE_CURRENCY),
      ui::OnNotify<&CCurrencySettingsDlg::OnCurrencyDropDown>(ui::Notify::kDropDown, IDC_CURRENCY),
      ui::OnNotify<&CCurrencySettingsDlg::ShowFactor>(ui::Notify::kSelChange, IDC_CURRENCY),
      ui::OnNotify<&CCurrencySettingsDlg::OnFactorChanged>(ui::Notify::kChange, IDC_FACTOR),
      ui::OnCommand<&CCurrencySettingsDlg::OnReplacementClicked>(IDC_REPLACEMENT_ACTIVE),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CCurrencySettingsDlg::OnInitDialog() {
  bool have_settings = store::CurrencySettingsExist(access_);
  if (!have_settings) {
    // An id of 0 means the record could not be created; have_settings then stays false and
    // ShowSettings is skipped below.
    have_settings = store::CreateCurrencySettings(access_) != 0;
    if (have_settings) {
      ui::ShowMessage(system(), res::IDS_CURRENCY_FIRST_TIME, ui::Buttons::kOk, ui::Icon::kInformation);
    } else {
      ui::ShowMessage(system(), res::IDS_SETTINGS_NOT_CREATED, ui::Buttons::kOk);
    }
  }
  EnableReplacement();
  base_list_.AttachTo(*this, IDC_BASE_CURRENCY);
  currency_list_.AttachTo(*this, IDC_CURRENCY);
  replacement_list_.AttachTo(*this, IDC_REPLACEMENT_CURRENCY);
  // The lists must be filled before ShowSettings, because SelectByData can find only items already
  // in the box.
  for (CLookupCombo* list : {&base_list_, &replacement_list_, &currency_list_})
    list->FillPlain(access_, store::kCurrenciesTable);
  if (have_settings) ShowSettings();
  return true;
}

void CCurrencySettingsDlg::ShowSettings() {
  const store::SettingsRead read = store::ReadCurrencySettings(access_);
  if (read.status != store::SettingsStatus::kOk) {
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  const store::CurrencySettingsValues& values = read.values;
  base_list_.SelectByData(values.base);
  // Selecting from code sends no notification, so OnBaseChanged does not run and base_ has to be
  // set here, ahead of LoadFactorMap.
  base_ = values.base;
  Check(IDC_REPLACEMENT_ACTIVE, values.replacement_active);
  EnableReplacement();
  replacement_list_.SelectByData(values.replacement);
  ItemAs<ui::DatePicker>(IDC_REPLACEMENT_FROM)->SetValue(ToDate(values.replacement_from));
  ItemAs<ui::DatePicker>(IDC_REPLACEMENT_TO)->SetValue(ToDate(values.replacement_to));
  LoadFactorMap();
  // The currency is selected before ShowFactor, which looks up the factor of whatever this list
  // has selected.
  currency_list_.SelectByData(values.last_shown);
  ShowFactor();
}

void CCurrencySettingsDlg::EnableReplacement() {
  const bool active = IsChecked(IDC_REPLACEMENT_ACTIVE);
  for (int id : kReplacementControls) EnableItem(id, active);
}

void CCurrencySettingsDlg::LoadFactorMap() { factors_ = store::LoadFactors(access_.database, base_); }

void CCurrencySettingsDlg::ShowFactor() {
  const store::CEOID currency = currency_list_.SelectedData();
  auto* field = ItemAs<ui::Edit>(IDC_FACTOR);
  field->SetReadOnly(currency == base_);
  const auto found = factors_.find(currency);
  // A currency without a stored factor shows 1; showing it stores nothing.
  field->SetText(found == factors_.end() ? u"1" : store::FormatFactor(found->second));
}

// A currency must be shown for its factor to mean anything. A factor that
// is no amount text, or 0, is not stored: it would turn every later
// conversion wrong, so the stored one stays.
void CCurrencySettingsDlg::SaveShownFactor() {
  const store::CEOID currency = currency_list_.SelectedData();
  if (currency == 0) return;
  const std::u16string text = ItemText(IDC_FACTOR);
  const double factor = store::ParseAmount(text);
  // Written as a negated comparison so that a value that is not a number is refused along with 0
  // and negative ones.
  if (!store::CheckAmountText(text) || !(factor > 0.0)) return;
  if (!store::SaveFactor(access_, base_list_.SelectedData(), currency, factor))
    ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk);
  // Reloaded so that ShowFactor finds the new value when the user returns to this currency.
  LoadFactorMap();
}

void CCurrencySettingsDlg::OnBaseChanged() {
  const store::CEOID base = base_list_.SelectedData();
  // While the replacement is active its currency follows the base; otherwise the selection there
  // stays untouched.
  if (IsChecked(IDC_REPLACEMENT_ACTIVE)) replacement_list_.SelectByData(base);
  base_ = base;
  // Showing the base itself makes ShowFactor set the field read-only until another currency is
  // chosen.
  currency_list_.SelectByData(base);
  LoadFactorMap();
  ShowFactor();
}

// Saving has to happen as the list opens, while the selection still matches the text. By the time
// of the selection change the list already names the new currency, and the old factor would be
// stored under it.
void CCurrencySettingsDlg::OnCurrencyDropDown() { SaveShownFactor(); }

void CCurrencySettingsDlg::OnReplacementClicked() { EnableReplacement(); }

void CCurrencySettingsDlg::OnFactorChanged() { CheckAmountField(system(), ItemText(IDC_FACTOR)); }

void CCurrencySettingsDlg::OnOK() {
  // A bad factor text keeps the dialog open with nothing written. A text of 0 passes this check,
  // but SaveShownFactor then declines it and the stored factor stays.
  if (!AmountFieldsValid(*this, {IDC_FACTOR})) return;
  if (access_.cache.currency_settings != 0) {
    // The record is read again and then altered, which gives DayOf the stored dates to fall back
    // on.
    store::SettingsRead read = store::ReadCurrencySettings(access_);
    if (read.status != store::SettingsStatus::kOk) {
      ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      EndDialog(ui::kIdOk);
      // Returning here also skips SaveShownFactor, so the factor on screen is not stored when the
      // record is unreadable.
      return;
    }
    store::CurrencySettingsValues& values = read.values;
    values.base = base_list_.SelectedData();
    values.replacement_active = IsChecked(IDC_REPLACEMENT_ACTIVE);
    values.replacement_from = DayOf(*this, IDC_REPLACEMENT_FROM, values.replacement_from);
    values.replacement_to = DayOf(*this, IDC_REPLACEMENT_TO, values.replacement_to);
    values.replacement = replacement_list_.SelectedData();
    values.last_shown = currency_list_.SelectedData();
    store::WriteCurrencySettings(access_, values);
  }
  SaveShownFactor();
  EndDialog(ui::kIdOk);
}

}  // namespace tables
