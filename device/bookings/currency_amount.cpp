/*
 * Keeps an amount field, its currency list and a base currency label in step around one kept
 * value, base_amount_. Prepare has to run first, because the handlers compare the selected
 * currency with base_currency_. Typing turns the field's text into the kept value; choosing a
 * currency goes the other way and rewrites the field from it, so that switching back and forth
 * adds up no rounding.
 */
#include "device/bookings/currency_amount.h"

#include "device/bookings/lookup_lists.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "store/amount_text.h"
#include "store/currency.h"

namespace bookings {

CurrencyAmount::CurrencyAmount(ui::Window& form, store::StoreAccess& access,
                               tables::CLookupCombo& currencies, int amount_id, int label_id)
    : form_(form),
      access_(access),
      currencies_(currencies),
      amount_id_(amount_id),
      label_id_(label_id) {}

void CurrencyAmount::Prepare(sys::FileTime day) {
  FillLookupList(access_, {currencies_, store::kCurrenciesTable});
  // The list is filled before this because both the selection and the base code are looked up in
  // it, and base_currency_ has to be set before ShowCurrency compares with it.
  base_currency_ = tables::GetBaseCurrency(form_.system(), access_, true);
  ShowCurrency(store::GetEntryCurrency(access_, day).value_or(base_currency_));
  form_.SetItemText(label_id_, u"0.00 " + BaseCode());
  base_amount_ = 0.0;
}

std::u16string CurrencyAmount::BaseCode() const {
  return tables::CurrencyCodeIn(currencies_, base_currency_);
}

void CurrencyAmount::ShowCurrency(store::CEOID currency) {
  currencies_.SelectByData(currency);
  form_.ShowItem(label_id_, currencies_.SelectedData() != base_currency_);
}

void CurrencyAmount::ShowBaseAmount() {
  form_.SetItemText(label_id_, tables::BaseAmountText(base_amount_, currencies_, base_currency_));
}

void CurrencyAmount::OnAmountChanged() {
  const std::u16string text = form_.ItemText(amount_id_);
  tables::CheckAmountField(form_.system(), text);
  const store::CEOID currency = currencies_.SelectedData();
  if (currency == base_currency_) {
    base_amount_ = store::ParseAmount(text);
    return;
  }
  const std::u16string_view trimmed = store::TrimBlanks(text);
  // Stops before the conversion, so an emptied field raises no message about the currency's
  // factor.
  if (trimmed.empty()) {
    base_amount_ = 0.0;  // an empty amount has no base amount
    ShowBaseAmount();
    return;
  }
  base_amount_ =
      tables::ConvertToBase(form_.system(), access_, store::ParseAmount(trimmed), currency, true);
  ShowBaseAmount();
}

void CurrencyAmount::OnAmountLeft() {
  if (auto* amount = form_.ItemAs<ui::Edit>(amount_id_); amount && !amount->IsReadOnly())
    tables::ReformatAmountField(*amount);
}

void CurrencyAmount::OnCurrencyChanged() {
  const store::CEOID currency = currencies_.SelectedData();
  form_.ShowItem(label_id_, currency != base_currency_);
  // Writing the field can run OnAmountChanged, which would recompute the kept value from rounded
  // text, so it is held here and put back afterwards. At three base units to one, 10 shows as 3.33
  // and would come back as 9.99.
  const double base_amount = base_amount_;
  // An empty amount stays empty in every currency.
  if (!store::TrimBlanks(form_.ItemText(amount_id_)).empty()) {
    form_.SetItemText(amount_id_, store::FormatAmount(tables::ConvertFromBase(
                                      form_.system(), access_, base_amount, currency)));
  }
  base_amount_ = base_amount;
  ShowBaseAmount();
}

double CurrencyAmount::AmountInBase() const {
  // Works from the field's present text, not from base_amount_, so the two can differ by the
  // rounding of the shown amount.
  return tables::ConvertToBase(form_.system(), access_,
                               store::ParseAmount(form_.ItemText(amount_id_)),
                               currencies_.SelectedData(), false);
}

}  // namespace bookings
