#pragma once
// The amount field of an editor together with the currency it is typed in
// (a CLookupCombo of table 1035) and the label that shows the amount in the
// base currency while another currency is selected. The amount is kept in
// the base currency as the user types (ConvertToBase; 32851 for a factor of
// 0); choosing another currency shows the kept amount in that currency. The
// booking editor and the travel expense editor share it.

#include <string>

#include "device/tables/lookup_combo.h"
#include "platform/sys/clock.h"
#include "platform/ui/window.h"
#include "store/store_access.h"

namespace bookings {

class CurrencyAmount {
 public:
  // REQUIRES: `form`, `currencies` and the database behind `access` outlive
  // this; `currencies` is attached to `form`'s currency list.
  CurrencyAmount(ui::Window& form, store::StoreAccess& access, tables::CLookupCombo& currencies,
                 int amount_id, int label_id);

  // Fills the currency list, looks the base currency up again (quietly),
  // selects the entry currency of `day` (else the base currency), writes
  // "0.00 " + the base code into the label and forgets the kept amount. The
  // amount field itself is left to the caller.
  void Prepare(sys::FileTime day);
  // Selects `currency`; the label shows unless it is the base currency.
  void ShowCurrency(store::CEOID currency);

  // The amount field changed: 32836 for a bad character, then the kept base
  // amount follows the text (converted unless in the base currency, when the
  // label shows it too).
  void OnAmountChanged();
  // The amount field lost the focus: two decimals, unless it is read-only.
  void OnAmountLeft();
  // Another currency was chosen: the field shows the kept amount in it.
  void OnCurrencyChanged();

  store::CEOID base_currency() const { return base_currency_; }
  // The amount the field holds, in the base currency; no message.
  double AmountInBase() const;

 private:
  std::u16string BaseCode() const;
  void ShowBaseAmount();

  ui::Window& form_;
  store::StoreAccess& access_;
  tables::CLookupCombo& currencies_;
  int amount_id_;
  int label_id_;
  store::CEOID base_currency_ = 0;  // 0 while no base currency is set up
  double base_amount_ = 0.0;  // the field's value in the base currency
};

}  // namespace bookings
