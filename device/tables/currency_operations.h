#pragma once
// The currency operations the editors call, with the messages they show:
// the base currency (61242 when none is set up, 1029 when its record cannot
// be read), the factor of a pair (32850 when none was set, then once per pair
// since a factor of 1 is stored; 1025 when that fails), conversions to and
// from the base (a factor of 0 never divides: the amount stays, with 32851
// while the user types), and the checks of amount fields (32836).

#include <initializer_list>
#include <string_view>

#include "device/tables/lookup_combo.h"
#include "platform/ui/edit.h"
#include "store/store_access.h"

namespace tables {

// The base currency entry; 0 when none is set up (with `quiet` false, 61242
// says so) or its record cannot be read (1029).
store::CEOID GetBaseCurrency(ui::WindowSystem& system, store::StoreAccess& access, bool quiet);

// The factor of `currency` for `base`; 1 when none was set (after 32850).
double FactorFor(ui::WindowSystem& system, store::StoreAccess& access, store::CEOID base,
                 store::CEOID currency);

// `amount`, given in `currency`, in the base currency. With a factor of 0
// the amount comes back unchanged; `while_typing` then shows 32851.
double ConvertToBase(ui::WindowSystem& system, store::StoreAccess& access, double amount,
                     store::CEOID currency, bool while_typing);
// `amount`, given in the base currency, in `currency`.
double ConvertFromBase(ui::WindowSystem& system, store::StoreAccess& access, double amount,
                       store::CEOID currency);

// The code (store::ExtractCurrencyCode) of the currency entry `currency`
// as `list` shows it; empty when the list does not hold it.
std::u16string CurrencyCodeIn(const CLookupCombo& list, store::CEOID currency);
// The text beside an amount typed in another currency: "= " + `base_amount`
// with two decimals + " " + the code of `base` in `list` ("= 100.00 EUR").
std::u16string BaseAmountText(double base_amount, const CLookupCombo& list, store::CEOID base);

// Shows 32836 when `text` is no valid amount text; answers whether it was.
// The text is left as it is.
bool CheckAmountField(ui::WindowSystem& system, std::u16string_view text);
// Called before a form stores anything: true when every field of `fields`
// in `form` holds a valid amount text (an empty one is). Otherwise shows
// 32836, moves the focus to the first bad field and answers false, so that
// "-5" or "1,2.3" never becomes a stored amount.
bool AmountFieldsValid(ui::Window& form, std::initializer_list<int> fields);
// Rewrites the field's text as its amount with two decimals: 12,5 -> 12.50.
// A text that fails the amount check is left as it is.
void ReformatAmountField(ui::Edit& field);

}  // namespace tables
