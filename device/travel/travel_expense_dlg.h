#pragma once
// The travel expense editor, dialog 155: enters new expenses of the current
// trip one after the other (the run's NewRecordMode set) or edits the
// current travel expense, then goes on with an empty form for a new one.
//
// The amount is typed in the currency of 1105, the entry currency when the
// form is prepared, and kept in the base currency (shown in 1153 while
// another currency is selected), as in the booking editor. Every change
// marks its field and enables "Appliquer" (1124, also Enter), which refuses
// a form without name, amount, account, category or currency (32794), then
// writes the marked fields: the amount as the base amount with two
// decimals, dates as their days at midnight; a new expense also always gets
// the date and the deductible choice shown. An expense that cannot be
// created (its trip is gone, or the store fails) or has gone meanwhile gives
// 1029 with the stop icon and writes nothing; the form stays as it was.
// After a write the form is emptied for a new expense and the current travel
// expense is 0. "Fermer" closes: with OK when an expense was written, else
// with Cancel.

#include <string>

#include "device/bookings/currency_amount.h"
#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/store_access.h"

namespace shell {
struct ShellContext;
}

namespace travel {

struct ExpenseMarks {
  bool name = false, date = false, document_number = false, amount = false, category = false,
       account = false, object = false, is_deductible = false, checked = false, notes = false;
};

class CTravelExpenseDlg : public ui::Dialog {
 public:
  // REQUIRES: `context` outlives the dialog.
  explicit CTravelExpenseDlg(shell::ShellContext& context);

 protected:
  bool OnInitDialog() override;
  void OnOK() override { Apply(); }
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // The empty form of a new expense: no marks, "Appliquer" disabled.
  void PrepareNew();
  void LoadCurrentExpense();
  void FocusName();
  // 32794 and false when the form misses something.
  bool CheckForm();
  void WriteMarked(store::BudgetRecord& expense, bool is_new);
  void Apply();
  // Writes the form into a new expense of the current trip; false after 1029.
  bool WriteNew();
  bool WriteCurrent();
  void RefuseWrite();

  void Changed(bool& mark);
  void OnNameChanged() { Changed(marks_.name); }
  void OnDateChanged() { Changed(marks_.date); }
  void OnDocumentNumberChanged() { Changed(marks_.document_number); }
  void OnCategoryChanged() { Changed(marks_.category); }
  void OnAccountChanged() { Changed(marks_.account); }
  void OnObjectChanged() { Changed(marks_.object); }
  void OnDeductibleClicked() { Changed(marks_.is_deductible); }
  void OnCheckedClicked() { Changed(marks_.checked); }
  void OnAmountChanged();
  void OnAmountLeft() { amount_.OnAmountLeft(); }
  void OnCurrencyChanged();
  void OnNotesClicked();
  void OnCloseClicked() { EndDialog(written_ ? ui::kIdOk : ui::kIdCancel); }

  shell::ShellContext& context_;
  store::StoreAccess access_;
  tables::CLookupCombo currency_list_;
  tables::CLookupCombo category_list_;
  tables::CLookupCombo account_list_;
  tables::CLookupCombo object_list_;
  bookings::CurrencyAmount amount_{*this, access_, currency_list_,
                                   res::travel_expense::IDC_AMOUNT,
                                   res::travel_expense::IDC_BASE_AMOUNT};
  ExpenseMarks marks_;
  bool filling_ = false;  // code is filling the form: its changes mark nothing
  bool written_ = false;
  std::u16string notes_;
};

}  // namespace travel
