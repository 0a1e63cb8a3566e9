/*
 * Opens the modal budget, warning and alarm settings dialogs on the state held in the shell
 * context. The two checks first work out their excess lines from the store and open a warning only
 * where there are some. The travel paths also use the current trip id in that state: the budget
 * dialog reads it, the travel check moves it.
 */
#include "device/bookings/budget_commands.h"

#include <optional>

#include "device/bookings/alarm_settings_dlg.h"
#include "device/bookings/budget_dlg.h"
#include "device/bookings/limit_warning_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "store/budget_record.h"

namespace bookings {
namespace {

store::StoreAccess AccessOf(shell::ShellContext& context) {
  return {context.database, context.templates, context.state.store_cache};
}

}  // namespace

void RunBudget(shell::ShellContext& context, BudgetMode mode) {
  if (mode != BudgetMode::kTravel) {
    CBudgetDlg dialog(context, mode);
    dialog.DoModal();
    return;
  }
  store::BudgetRecord trip;
  trip.LoadRecord(context.state.current_trip_id, store::LoadBy::ObjectId, context.database,
                  store::Kind::Trip);
  if (trip.ObjectId() == 0) return;
  CBudgetDlg dialog(context, mode, trip.ObjectId(), trip.GetString(store::trip::Name));
  dialog.DoModal();
}

void CheckExpenseBudgets(shell::ShellContext& context) {
  store::StoreAccess access = AccessOf(context);
  std::vector<std::u16string> lines =
      ExcessLines(ReadBudgetSheet(access, BudgetMode::kExpenseTypes).lines);
  if (lines.empty()) return;
  CLimitWarningDlg warning(context.system, std::move(lines), std::nullopt);
  warning.DoModal();
}

void CheckTravelBudgets(shell::ShellContext& context) {
  store::StoreAccess access = AccessOf(context);
  TravelAlarm alarm = CheckEveryTrip(access);
  for (TripExcess& trip : alarm.over) {
    // Set before the modal warning, so the trip it names is the current one while the dialog is
    // open.
    context.state.current_trip_id = trip.trip;
    CLimitWarningDlg warning(context.system, std::move(trip.lines), std::move(trip.name));
    warning.DoModal();
  }
  // Moves on to the last trip of the store even when no trip was over; without trips the id is 0
  // and the current trip stays.
  if (alarm.last_trip != 0) context.state.current_trip_id = alarm.last_trip;
}

void RunAlarmSettings(shell::ShellContext& context) {
  CAlarmSettingsDlg dialog(context.system, context.profile);
  dialog.DoModal();
}

}  // namespace bookings
