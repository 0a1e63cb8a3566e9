/*
 * Turns shell commands into modal dialogs and postings that work on the program state. Two small
 * adapters bundle that state: one gives access to the store, the other a session made of
 * references, so what a dialog writes to the current id, the list or the changed flag lands in the
 * state at once. Flags set in the state beforehand decide how the editor opens.
 */
#include "device/planned/planned_commands.h"

#include "device/planned/due_payments.h"
#include "device/planned/due_reminder_dlg.h"
#include "device/planned/planned_payment_dlg.h"
#include "device/planned/planned_posting.h"
#include "device/planned/reminder_settings_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"

namespace planned {
namespace {

store::StoreAccess AccessOf(shell::ShellContext& context) {
  return {context.database, context.templates, context.state.store_cache};
}

PlannedSession SessionOf(shell::ProgramState& state) {
  return {state.current_planned_payment_id, state.planned_payment_id_list, state.data_changed};
}

void ShowDueList(shell::ShellContext& context, sys::FileTime limit) {
  CDueReminderDlg dialog(context.system, context.database, context.state.sort_ascending, limit);
  dialog.DoModal();
}

}  // namespace

bool RunPlannedPaymentEditor(shell::ShellContext& context) {
  shell::ProgramState& state = context.state;
  // PlannedIsIncome counts only for a new record: with NewRecordMode off the mode is kEdit,
  // whatever it holds.
  const PlannedMode mode = !state.new_record_mode    ? PlannedMode::kEdit
                           : state.planned_is_income ? PlannedMode::kNewIncome
                                                     : PlannedMode::kNewExpense;
  CPlannedPaymentDlg dialog(context.system, AccessOf(context), SessionOf(state), mode);
  return dialog.DoModal() == ui::kIdOk;
}

void RunReminderSettings(shell::ShellContext& context) {
  CReminderSettingsDlg dialog(context.system, context.profile);
  dialog.DoModal();
}

void RemindDuePayments(shell::ShellContext& context) {
  const sys::FileTime limit = DueLimit(sys::LocalNow());
  // One limit serves both the check and the list, so midnight passing in between cannot change
  // what counts as due.
  if (AnyDue(context.database, limit)) ShowDueList(context, limit);
}

void ShowDuePayments(shell::ShellContext& context) {
  ShowDueList(context, DueLimit(sys::LocalNow()));
}

void PostPlannedPayment(shell::ShellContext& context) {
  shell::ProgramState& state = context.state;
  // Not reset here afterwards, whatever the result of the posting.
  state.new_record_mode = true;
  PostCurrentPlannedPayment(context.system, AccessOf(context),
                            {state.current_booking_id, state.booking_id_list, state.data_changed},
                            SessionOf(state));
}

}  // namespace planned
