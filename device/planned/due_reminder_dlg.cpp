/*
 * Fills a list with the due payments and sorts it by date. The constructor keeps the shared sort
 * direction intact while the list is built; OnInitDialog then sets up the columns, adds the rows
 * and records each date in dates_, which the sort needs complete.
 */
#include "device/planned/due_reminder_dlg.h"

#include "device/planned/due_payments.h"
#include "device/planned/planned_dates.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"

namespace planned {
namespace {

struct DueColumn {
  int heading;
  int width;
  ui::Align align;
};
// The order must match the texts passed to InsertRow, and kDateColumn counts from 1 in this table.
constexpr DueColumn kColumns[] = {
    {res::IDS_COLUMN_DATE, 70, ui::Align::kLeft},
    {res::IDS_COLUMN_NAME, 70, ui::Align::kLeft},
    {res::IDS_COLUMN_AMOUNT, 60, ui::Align::kRight},
};
constexpr int kDateColumn = 1;

}  // namespace

// direction_ is declared before grid_ and so is initialised first; in the other order it would
// save the value already reset by the list.
CDueReminderDlg::CDueReminderDlg(ui::WindowSystem& system, store::BudgetDatabase& database,
                                 bool& ascending, sys::FileTime limit)
    : ui::Dialog(system, res::IDD_DUE_REMINDER),
      database_(database),
      limit_(limit),
      direction_(ascending),
      grid_(ascending) {
  ascending = direction_;  // building the list set it back to ascending
}

bool CDueReminderDlg::OnInitDialog() {
  using res::due_reminder::IDC_LIST;
  grid_.AttachTo(*this, IDC_LIST);
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  if (!list) return true;
  while (!list->columns().empty()) list->DeleteColumn(0);
  grid_.SetColumnCount(static_cast<int>(std::size(kColumns)));
  for (const DueColumn& column : kColumns) {
    list->InsertColumn(-1, {.heading = system().LoadString(column.heading),
                            .width = column.width,
                            .align = column.align});
  }
  // Painting is off until the rows are in and sorted, so the list isn't redrawn for each row.
  list->SetRedraw(false);
  const sys::ShortDateFormat format;
  // The reference isn't const so that the name can be moved out; the vector is a temporary that
  // lives until the loop ends.
  for (DuePayment& due : DuePayments(database_, limit_)) {
    grid_.InsertRow(grid_.row_count(), due.id,
                    {DueDateText(format, due.due_date), std::move(due.name),
                     store::FormatAmount(due.amount)});
    // CompareListedDates looks up both keys here, so each row needs its entry before the sort.
    dates_[due.id] = due.due_date;
  }
  grid_.Sort(kDateColumn, false, &bookings::CompareListedDates,
             reinterpret_cast<std::intptr_t>(&dates_));
  list->SetRedraw(true);
  return true;
}

}  // namespace planned
