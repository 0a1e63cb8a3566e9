#pragma once
// The budget dialog, dialog 182, in one of four modes: accounts, income
// types, expense types, or the travel budget of one trip. Showing a mode (at
// opening, on each mode radio, after each limit change) reads its sheet
// afresh and lists one row per entry of the mode's table: the entry, the
// limit, the amount reached and its percentage of the limit ("%.2f"; limit
// and percentage blank without a limit). The totals cover the entries with a
// limit only. The radios switch modes; in travel mode they are hidden and the
// trip's name shows instead. The first row is selected.
//
// "Traiter" (1129) edits the selected entry's limit in the limit editor
// (dialog 181); after OK the limit is written (0 removes it; 1025 when a new
// limit cannot be stored, 1029 when its record vanished or a write failed)
// and the mode shown again. Nothing happens without a selected row.

#include <string>

#include "device/bookings/budget_sheet.h"
#include "device/shell/grid_list_ctrl.h"
#include "platform/ui/dialog.h"

namespace shell {
struct ShellContext;
}

namespace bookings {

class CBudgetDlg : public ui::Dialog {
 public:
  // `trip` and its `trip_name` serve the travel mode only.
  // REQUIRES: `context` outlives the dialog.
  CBudgetDlg(shell::ShellContext& context, BudgetMode mode, store::CEOID trip = 0,
             std::u16string trip_name = {});

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void ShowMode(BudgetMode mode);
  void ShowColumns(int entry_heading, int limit_heading);
  void Fill(const BudgetSheet& sheet);

  void OnAccounts() { ShowMode(BudgetMode::kAccounts); }
  void OnExpenseTypes() { ShowMode(BudgetMode::kExpenseTypes); }
  void OnIncomeTypes() { ShowMode(BudgetMode::kIncomeTypes); }
  void OnEdit();

  shell::ShellContext& context_;
  shell::CGridListCtrl grid_;
  BudgetMode mode_;
  store::CEOID trip_;
  std::u16string trip_name_;
  store::CEOID scope_ = 0;  // of the mode shown
  store::CEOID table_ = 0;
};

}  // namespace bookings
