#pragma once
// What the shell starts of the planned payments, on the run's state: the
// editor, the reminder settings, the due list and the posting of the current
// planned payment. Each runs on the user-interface thread.

namespace shell {
struct ShellContext;
}

namespace planned {

// The editor (dialog 140): a new payment while NewRecordMode is set (an
// income when PlannedIsIncome is), else the current one. True when it wrote.
bool RunPlannedPaymentEditor(shell::ShellContext& context);
// The reminder settings (dialog 172).
void RunReminderSettings(shell::ShellContext& context);
// The due list (dialog 174), only when a planned payment is due.
void RemindDuePayments(shell::ShellContext& context);
// The due list (dialog 174), also when it is empty.
void ShowDuePayments(shell::ShellContext& context);
// Posts the current planned payment as a booking (NewRecordMode set first).
void PostPlannedPayment(shell::ShellContext& context);

}  // namespace planned
