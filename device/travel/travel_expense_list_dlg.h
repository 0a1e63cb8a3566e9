#pragma once
// The list of the current trip's travel expenses, dialog 175.
//
// Rows show each expense of the trip that passes the run's travel expense
// filter while it is active (it starts inactive, with "Afficher toutes les
// dépenses" ticked): the amount as stored, "Oui"/"Non" for deductible,
// checked and posted, posted rows marked grey; sorted by date in the shared
// direction. The selected row is the current travel expense (0 without
// rows); the listed ids are the run's travel expense id list.
//
// "Nouveau" (61214 without a current trip) and "Traiter" (or a double tap)
// run the expense editor; "Supprimer" (or Delete) deletes the selected
// expense after 1027. After each the trip's totals are written again and the
// list refilled. "Transférer" books the selected expense through the booking
// editor, prefilled in the base currency (the amount is a base amount even
// while a replacement currency is in force); 61247 asks first for an expense
// already posted, and the expense is marked posted only when the editor
// posted. "Filtre" runs the filter dialog, which activates the filter when
// it ends with OK.

#include "device/bookings/uebersicht_view_sort.h"
#include "device/shell/grid_list_ctrl.h"
#include "platform/ui/dialog.h"

namespace shell {
struct ShellContext;
}

namespace travel {

class CTravelExpenseListDlg : public ui::Dialog {
 public:
  // REQUIRES: `context` outlives the dialog.
  explicit CTravelExpenseListDlg(shell::ShellContext& context);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void ShowColumns();
  // Lists the trip's expenses again; the current one stays selected when listed.
  void Fill();
  // Writes the trip's totals, then fills the list.
  void Refresh();
  void RunEditor(bool new_expense);
  bool RowSelected() const { return grid_.SelectedRow() >= 0; }

  void OnNew();
  void OnEdit();
  void OnDelete();
  void OnTransfer();
  void OnFilter();
  void OnShowAll();
  void OnItemChanged(ui::Event& event);
  void OnListKey(ui::Event& event);

  shell::ShellContext& context_;
  shell::CGridListCtrl grid_;
  bookings::ListedDateMap dates_;  // each row's date, by expense id
};

}  // namespace travel
