#pragma once
// The planned payments view, form 139 (tab "Prévisions"): every planned
// payment in list 1001 (payee, due date, amount; sorted by due date in the
// program's shared direction, a header click sorts by that column) and the
// current one in fields beside it, written as the user leaves a field.
//
// List mode (a row selected, no field being edited): 1033 reads
// "C&omptabiliser" (32801) and posts the current planned payment through the
// booking editor's prefilled mode, as the income or expense it is, deleting
// it once booked; the currency goes back to the base currency. Focusing a
// field leaves list mode: 1033 reads "A&ppliquer" (32802) and writes, once
// name, amount, category and account have all been changed (else 32803).
//
// Leaving the name, subject, amount or document number, and each date
// change, writes the changed texts with the due date (time of day as
// picked), the account and the expense type; choosing an account or an
// expense type writes that alone at once. A planned payment gone meanwhile
// gives 1029 and the fields are loaded again.
//
// "Neu Ein&malig" (1043, 32784) creates a planned payment with the
// defaults (1025 when it cannot), "Neu Per&iodisch ..." (1044) opens the
// planned payment editor, "&Löschen" (1010, 32785) asks 1027 and deletes.
// Navigation (32780 to 32783) selects rows; 32786 is 1033. Every reload
// rebuilds the run's planned payment list in row order.

#include <cstdint>

#include "device/bookings/uebersicht_view_grid.h"
#include "device/bookings/uebersicht_view_sort.h"
#include "device/planned/planned_writer.h"
#include "device/shell/date_picker.h"
#include "device/shell/form_view_ex.h"
#include "device/tables/lookup_combo.h"
#include "store/store_access.h"

namespace planned {

class CZahlungView : public shell::CFormViewEx {
 public:
  CZahlungView(shell::ShellContext& context, int row);

  void OnInitialUpdate() override;
  bool SaveIfModified() override;
  bool list_mode() const { return list_mode_; }

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  // The list and the current planned payment (zahlung_view.cpp)
  void Reload();
  void LoadFields(std::uint32_t id);
  void LockFields(bool locked);
  void EnterListMode(bool on);
  void ShowCurrency(store::CEOID currency);
  void SelectRow(int row);
  void OnItemChanged(ui::Event& event);
  void OnHeaderClick(ui::Event& event);
  void OnFirst() { SelectRow(0); }
  void OnPrevious();
  void OnNext();
  void OnLast() { SelectRow(grid_.row_count() - 1); }

  // Editing and the buttons (zahlung_view_edit.cpp)
  store::StoreAccess Access();
  PlannedFields FormFields();
  // Writes what `marks` names to the current planned payment; false (after
  // 1029 and a fresh load of the fields) when it is gone.
  bool Write(const PlannedMarks& marks);
  bool WriteChangedFields();
  void OnFieldFocused() { EnterListMode(false); }
  void OnFieldLeft() { WriteChangedFields(); }
  void OnAmountLeft();
  void OnNameChanged();
  void OnDocumentNumberChanged();
  void OnAmountChanged();
  void OnDateChanged();
  void OnAccountChosen();
  void OnCategoryChosen();
  void OnCurrencyChanged();
  void OnPostOrApply();
  void Post();
  void Apply();
  void OnNewOneOff();
  void OnNewPeriodic();
  void OnDelete();

  bookings::OverviewGrid grid_;
  tables::CLookupCombo currency_list_;
  tables::CLookupCombo account_list_;
  tables::CLookupCombo category_list_;
  shell::CDatePicker due_date_;
  bookings::ListedDateMap dates_;
  PlannedMarks marks_;  // changed since the last write
  // Changed since the last successful "A&ppliquer" or deletion.
  struct Completed {
    bool name = false, amount = false, account = false, category = false;
  } completed_;
  bool list_mode_ = false;
  bool filling_ = false;  // code is filling the fields: their changes mark nothing
  store::CEOID base_currency_ = 0;
};

}  // namespace planned
