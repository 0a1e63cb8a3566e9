/*
 * Joins the store's currency functions to the messages a user must see. Both conversions fetch the
 * base currency quietly, return at once when the amount is already in it, and otherwise take the
 * pair's factor from FactorFor. A factor counts units of the currency per unit of the base, so
 * going to the base divides and coming from it multiplies. The field checks share
 * store::CheckAmountText.
 */
#include "device/tables/currency_operations.h"

#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/currency.h"

namespace tables {

store::CEOID GetBaseCurrency(ui::WindowSystem& system, store::StoreAccess& access, bool quiet) {
  const store::SettingsRead read = store::ReadCurrencySettings(access);
  switch (read.status) {
    case store::SettingsStatus::kMissing:
      if (!quiet) ui::ShowMessage(system, res::IDS_NO_BASE_CURRENCY, ui::Buttons::kOk);
      return 0;
    case store::SettingsStatus::kUnreadable:
      // Shown even when quiet is true: quiet silences a missing record, not an unreadable one.
      ui::ShowMessage(system, res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      return 0;
    case store::SettingsStatus::kOk:
      break;
  }
  return read.values.base;
}

double FactorFor(ui::WindowSystem& system, store::StoreAccess& access, store::CEOID base,
                 store::CEOID currency) {
  const store::FactorLookup lookup = store::GetConversionFactor(access, base, currency);
  if (lookup.status != store::FactorStatus::kFound)
    ui::ShowMessage(system, res::IDS_NO_FACTOR, ui::Buttons::kOk, ui::Icon::kInformation);
  // A failed creation is also not kFound, so the user sees both messages, and the lookup's factor
  // is still returned.
  if (lookup.status == store::FactorStatus::kCreateFailed)
    ui::ShowMessage(system, res::IDS_CREATE_FAILED, ui::Buttons::kOk);
  return lookup.factor;
}

double ConvertToBase(ui::WindowSystem& system, store::StoreAccess& access, double amount,
                     store::CEOID currency, bool while_typing) {
  const store::CEOID base = GetBaseCurrency(system, access, true);
  // Leaving here keeps the base from being paired with itself, which could bring up the message
  // about a missing factor. For another currency with factor 2, an amount of 50 becomes 25.
  if (currency == base) return amount;
  const std::optional<double> converted =
      store::DivideByFactor(amount, FactorFor(system, access, base, currency));
  if (converted) return *converted;
  if (while_typing)
    ui::ShowMessage(system, res::IDS_DIVISION_BY_ZERO, ui::Buttons::kOk, ui::Icon::kInformation);
  return amount;
}

double ConvertFromBase(ui::WindowSystem& system, store::StoreAccess& access, double amount,
                       store::CEOID currency) {
  const store::CEOID base = GetBaseCurrency(system, access, true);
  if (currency == base) return amount;
  // The reverse of ConvertToBase: 25 in the base at factor 2 gives 50. Multiplying needs no guard,
  // so a factor of 0 yields 0 here.
  return amount * FactorFor(system, access, base, currency);
}

std::u16string CurrencyCodeIn(const CLookupCombo& list, store::CEOID currency) {
  // The cast gives null when no combo box is attached, which ends in an empty code.
  const auto* box = dynamic_cast<const ui::ComboBox*>(list.control());
  if (!box) return {};
  for (const ui::ListControl::Item& item : box->items())
    if (item.data == currency) return store::ExtractCurrencyCode(item.text);
  return {};
}

std::u16string BaseAmountText(double base_amount, const CLookupCombo& list, store::CEOID base) {
  return u"= " + store::FormatAmount(base_amount) + u" " + CurrencyCodeIn(list, base);
}

bool CheckAmountField(ui::WindowSystem& system, std::u16string_view text) {
  if (store::CheckAmountText(text)) return true;
  ui::ShowMessage(system, res::IDS_BAD_AMOUNT_CHARACTER, ui::Buttons::kOk);
  return false;
}

bool AmountFieldsValid(ui::Window& form, std::initializer_list<int> fields) {
  for (int id : fields) {
    auto* field = form.ItemAs<ui::Edit>(id);
    // An id without an edit field in the form is passed over like a valid one.
    if (!field || store::CheckAmountText(field->Text())) continue;
    ui::ShowMessage(form.system(), res::IDS_BAD_AMOUNT_CHARACTER, ui::Buttons::kOk);
    form.system().SetFocus(*field);
    return false;
  }
  return true;
}

void ReformatAmountField(ui::Edit& field) {
  // A text that is no amount stays as typed: "-5" must not turn into "-5.00".
  if (!store::CheckAmountText(field.Text())) return;
  field.SetText(store::FormatAmount(store::ParseAmount(field.Text())));
}

}  // namespace tables
