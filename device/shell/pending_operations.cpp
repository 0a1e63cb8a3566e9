/*
 * Connects the shell's operations to the feature code. An operation either builds a modal dialog
 * as a local and waits in DoModal, or passes the context on to a function of the bookings, planned
 * or store code. The class adds no data of its own: what the operations work on comes in through
 * the ShellContext and, for the filters, the filter argument. Most dialog results are dropped
 * here; only the password prompt and the travel expense filter turn theirs into the answer.
 */
#include "device/shell/pending_operations.h"

#include "device/bookings/booking_dlg.h"
#include "device/bookings/budget_commands.h"
#include "device/bookings/multimedia_dlg.h"
#include "device/bookings/multimedia_settings_dlg.h"
#include "device/planned/planned_commands.h"
#include "device/shell/database_admin_dlg.h"
#include "device/shell/password_dlg.h"
#include "device/shell/password_settings_dlg.h"
#include "device/reports/bookings_filter_dlg.h"
#include "device/reports/travel_expense_filter_dlg.h"
#include "device/reports/trips_filter_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/tables/currency_settings_dlg.h"
#include "device/tables/table_manager_dlg.h"
#include "device/travel/travel_expense_list_dlg.h"
#include "device/travel/trip_dlg.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/currency.h"
#include "store/lookup_tables.h"

namespace shell {
namespace {

// Shows dialog `id` from its template alone; returns how it ended.
int ShowTemplate(ShellContext& context, int id) {
  ui::Dialog dialog(context.system, id);
  return dialog.DoModal();
}

// Bundles the database, the templates and the store cache kept in the program state, so the
// operations that use it work with the same three.
store::StoreAccess AccessOf(ShellContext& context) {
  return {context.database, context.templates, context.state.store_cache};
}

}  // namespace

// One prompt, one attempt: a wrong entry and a closed dialog both give false. The prompt uses its
// default salt source when it converts a plain stored password.
bool PendingOperations::AskPassword(ShellContext& context) {
  CPasswordDlg dialog(context.system, context.profile);
  return dialog.DoModal() == ui::kIdOk;
}

void PendingOperations::CheckExpenseBudgets(ShellContext& context) {
  // The namespace is needed: inside this member the bare name would find the member itself and
  // call it without end. The same holds for the other forwarders that share their target's name.
  bookings::CheckExpenseBudgets(context);
}
void PendingOperations::CheckTravelBudgets(ShellContext& context) {
  bookings::CheckTravelBudgets(context);
}

void PendingOperations::RemindDuePayments(ShellContext& context) {
  planned::RemindDuePayments(context);
}

void PendingOperations::ShowDuePayments(ShellContext& context) {
  planned::ShowDuePayments(context);
}

bool PendingOperations::CurrencySettingsExist(ShellContext& context) {
  store::StoreAccess access = AccessOf(context);
  // Only asks the store; showing the settings is left to RunCurrencySettings.
  return store::CurrencySettingsExist(access);
}

void PendingOperations::RunCurrencySettings(ShellContext& context) {
  tables::CCurrencySettingsDlg dialog(context.system, AccessOf(context));
  dialog.DoModal();
}

bool PendingOperations::SeedTables(ShellContext& context) {
  store::StoreAccess access = AccessOf(context);
  // The callback lets the seeding fetch texts by resource id from the window system's strings.
  return store::SeedTables(access, context.profile,
                           [&context](int id) { return context.system.LoadString(id); });
}

void PendingOperations::RunTableManager(ShellContext& context) {
  tables::CTableManagerDlg dialog(context.system, AccessOf(context));
  dialog.DoModal();
}

void PendingOperations::RunMultimediaSettings(ShellContext& context) {
  // Gets the profile but no store access, unlike the table and currency dialogs.
  bookings::CMultimediaSettingsDlg dialog(context.system, context.profile);
  dialog.DoModal();
}

void PendingOperations::RunDatabaseAdmin(ShellContext& context) {
  // Takes the object store and the database themselves instead of AccessOf, so the store cache is
  // not handed over here.
  CDatabaseAdminDlg dialog(context.system, context.object_store, context.database);
  dialog.DoModal();
}

void PendingOperations::RunPasswordSettings(ShellContext& context) {
  CPasswordSettingsDlg dialog(context.system, context.profile);
  dialog.DoModal();
}

void PendingOperations::RunAlarmSettings(ShellContext& context) {
  bookings::RunAlarmSettings(context);
}

void PendingOperations::RunReminderSettings(ShellContext& context) {
  planned::RunReminderSettings(context);
}

void PendingOperations::RunBookingEditor(ShellContext& context) {
  ProgramState& state = context.state;
  // new_record_mode decides first, and booking_is_income counts only when it is set. With
  // new_record_mode false and booking_is_income true the mode is still kEdit; with true and false
  // it is kNewExpense. Both flags must therefore be set before this operation is called.
  const bookings::BookingMode mode = !state.new_record_mode  ? bookings::BookingMode::kEdit
                                     : state.booking_is_income ? bookings::BookingMode::kNewIncome
                                                               : bookings::BookingMode::kNewExpense;
  // Besides store access, the editor is given the current booking id, the id list and the changed
  // flag from the program state.
  bookings::CBookingDlg dialog(
      context.system, AccessOf(context),
      {state.current_booking_id, state.booking_id_list, state.data_changed}, mode);
  dialog.DoModal();
}

void PendingOperations::RunAttachments(ShellContext& context) {
  bookings::CMultimediaDlg dialog(context);
  dialog.DoModal();
}

void PendingOperations::RunTripEditor(ShellContext& context) {
  // Takes the whole context, as the attachments and travel expense dialogs do, not a bundle picked
  // from it.
  travel::CTripDlg dialog(context);
  dialog.DoModal();
}

void PendingOperations::RunTravelExpenses(ShellContext& context) {
  travel::CTravelExpenseListDlg dialog(context);
  dialog.DoModal();
}

void PendingOperations::RunPlannedPaymentEditor(ShellContext& context) {
  planned::RunPlannedPaymentEditor(context);
}

void PendingOperations::PostPlannedPayment(ShellContext& context) {
  planned::PostPlannedPayment(context);
}

// The filter dialogs: the filter becomes active whenever one ran; the travel
// expense list activates its filter only after OK.
bool PendingOperations::RunBookingsFilter(ShellContext& context, bookings::BookingsFilter& filter) {
  // Bookings and planned payments share this dialog class; the kind passed tells them apart.
  reports::CBookingsFilterDlg dialog(context, filter, store::Kind::Booking);
  dialog.DoModal();
  return true;
}

bool PendingOperations::RunPlannedFilter(ShellContext& context, bookings::BookingsFilter& filter) {
  reports::CBookingsFilterDlg dialog(context, filter, store::Kind::PlannedPayment);
  dialog.DoModal();
  return true;
}

bool PendingOperations::RunTripsFilter(ShellContext& context, bookings::TripsFilter& filter) {
  // Trips have a dialog and a filter type of their own, but follow the same rule for the answer:
  // true even after a cancel.
  reports::CTripsFilterDlg dialog(context, filter);
  dialog.DoModal();
  return true;
}

bool PendingOperations::RunTravelExpenseFilter(ShellContext& context, TravelExpenseFilter& filter) {
  reports::CTravelExpenseFilterDlg dialog(context, filter);
  // False after anything but OK, so the caller can tell a cancel from an accepted filter.
  return dialog.DoModal() == ui::kIdOk;
}

void PendingOperations::RunBudget(ShellContext& context, BudgetScope scope) {
  // The scope goes through unchanged; choosing between the budgets is left to the bookings code.
  bookings::RunBudget(context, scope);
}

}  // namespace shell
