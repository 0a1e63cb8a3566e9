#pragma once
// What the shell starts of budgets and alarms, on the run's state. Each runs
// on the user-interface thread.

#include "device/bookings/budget_sheet.h"

namespace shell {
struct ShellContext;
}

namespace bookings {

// The budget dialog (182) in `mode`; the travel mode shows the current trip's
// budget, and nothing opens without a current trip.
void RunBudget(shell::ShellContext& context, BudgetMode mode);
// The expense type check: one warning (173) when an expense type is over its limit.
void CheckExpenseBudgets(shell::ShellContext& context);
// The travel check: one warning, with the trip's name, for every trip over a
// limit, in store order. The last trip is the current trip afterwards.
void CheckTravelBudgets(shell::ShellContext& context);
// The alarm settings (dialog 170).
void RunAlarmSettings(shell::ShellContext& context);

}  // namespace bookings
