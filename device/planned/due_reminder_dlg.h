#pragma once
// The list of due planned payments, dialog 174: one row per occurrence due
// at `limit` (see due_payments.h): its due date as a short date (empty for a
// date that was never set), its name and its stored amount with two decimals
// (incomes and expenses alike), keyed by its id. The rows are sorted by due
// date in the program's shared direction, as it stood when the dialog was
// made; the dialog leaves that direction as it found it. The list is for
// information: OK closes.

#include <unordered_map>

#include "device/bookings/uebersicht_view_sort.h"
#include "device/shell/grid_list_ctrl.h"
#include "platform/sys/clock.h"
#include "platform/ui/dialog.h"
#include "store/budget_database.h"

namespace planned {

class CDueReminderDlg : public ui::Dialog {
 public:
  // REQUIRES: `database` and `ascending` (the shared direction) outlive the dialog.
  CDueReminderDlg(ui::WindowSystem& system, store::BudgetDatabase& database, bool& ascending,
                  sys::FileTime limit);

 protected:
  bool OnInitDialog() override;

 private:
  store::BudgetDatabase& database_;
  sys::FileTime limit_;
  const bool direction_;  // the shared direction before the list was built
  shell::CGridListCtrl grid_;
  bookings::ListedDateMap dates_;
};

}  // namespace planned
