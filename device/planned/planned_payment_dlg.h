#pragma once
// The planned payment editor, dialog 140: plans a new expense or income,
// one-off or periodic, or edits the session's current planned payment.
//
// A periodic payment of count N (1 to 100, spin 1056) at one of the seven
// frequencies becomes N separate occurrences at fixed day steps
// (planned_series.h); "unique" makes exactly one. Every occurrence is
// stored complete, appended to the session's list and made current; the
// frequency and count are not stored. An edit rewrites the current planned
// payment alone; its kind, frequency and count cannot change.
//
// OK checks the form (name neither empty nor "[Nouvelle saisie]", amount
// not 0, a category and an account: else 32803, nothing written), then writes
// the marked fields and always the due date at 0:00. Account, category and
// object count as marked from the opening on. When an occurrence cannot be
// stored: 1025 (an edited one gone: 1029), then 32805, and the dialog ends
// with Cancel; occurrences stored before stay. "Fermer" writes nothing.
//
// The amount is typed in the currency of 1105 (at opening the entry
// currency, or the base currency when editing: the stored amount is in the
// base currency) and stored in the base currency; 1155 shows it converted.
// The total 1032 is the occurrence count times the amount.

#include "device/bookings/lookup_lists.h"
#include "device/planned/planned_session.h"
#include "device/planned/planned_writer.h"
#include "device/shell/date_picker.h"
#include "device/tables/lookup_combo.h"
#include "platform/ui/dialog.h"
#include "store/store_access.h"

namespace planned {

class CPlannedPaymentDlg : public ui::Dialog {
 public:
  // REQUIRES: the database behind `access` and the session outlive the dialog.
  CPlannedPaymentDlg(ui::WindowSystem& system, store::StoreAccess access, PlannedSession session,
                     PlannedMode mode);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  bool IncomeTicked() const;
  bool Periodic() const;
  int Count() const;
  // 1028 with the type table of the ticked kind, which it then holds.
  bookings::LookupFill CategoryFill();
  void FillLists();
  void FillFrequencies();
  void ShowCurrency(store::CEOID currency);
  void LoadCurrent();
  // Empties the form and locks it: the planned payment cannot be read.
  void LockForm();
  void EnableSeries(bool on);
  void FocusName();
  // Total and converted amount after a change of the amount, count or kind.
  void UpdateTotal();
  bool CheckForm();
  double BaseAmountOfField();
  PlannedFields FormFields();
  bool SaveNew();
  bool SaveEdit();

  void OnKindClicked();
  void OnSeriesClicked();
  void OnAmountChanged();
  void OnAmountLeft();
  void OnCountChanged();
  void OnCurrencyChanged();
  void MarkName() { marks_.name = true; }
  void MarkDocumentNumber();
  void MarkAccount() { marks_.account = true; }
  void MarkCategory() { marks_.category = true; }
  void MarkObject() { marks_.object = true; }

  store::StoreAccess access_;
  PlannedSession session_;
  PlannedMode mode_;
  tables::CLookupCombo currency_list_;
  tables::CLookupCombo account_list_;
  tables::CLookupCombo category_list_;
  tables::CLookupCombo object_list_;
  shell::CDatePicker due_date_;
  PlannedMarks marks_;
  bool category_income_ = false;  // which type table 1028 holds
  bool filling_ = false;  // code is filling the form: its changes mark nothing
  store::CEOID base_currency_ = 0;
  double base_amount_ = 0.0;  // the amount field's value in the base currency
};

}  // namespace planned
