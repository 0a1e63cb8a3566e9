#pragma once
// The present form of the shell's operations while their features are being
// built: a dialog operation shows its template and waits for the user to
// close it; a check shows nothing. Seeding the lookup tables, the currency
// settings check, the currency settings, the table management dialogs, the
// booking editor, the planned payments (editor, reminder and its settings,
// posting), the trip dialog, the travel expense list, the budgets with
// their alarms and the filter and report dialogs are the real ones. So are
// the password prompt and settings, database administration and the
// attachments with their settings. The overview's other editors are not
// wired yet: they do nothing and answer that they did not run (false).

#include "device/shell/shell_operations.h"

namespace shell {

class PendingOperations : public ShellOperations {
 public:
  bool AskPassword(ShellContext& context) override;
  void CheckExpenseBudgets(ShellContext& context) override;
  void CheckTravelBudgets(ShellContext& context) override;
  void RemindDuePayments(ShellContext& context) override;
  bool CurrencySettingsExist(ShellContext& context) override;
  void RunCurrencySettings(ShellContext& context) override;
  bool SeedTables(ShellContext& context) override;
  void RunTableManager(ShellContext& context) override;
  void RunMultimediaSettings(ShellContext& context) override;
  void RunDatabaseAdmin(ShellContext& context) override;
  void RunPasswordSettings(ShellContext& context) override;
  void RunAlarmSettings(ShellContext& context) override;
  void RunReminderSettings(ShellContext& context) override;
  void RunBookingEditor(ShellContext& context) override;
  void RunPlannedPaymentEditor(ShellContext& context) override;
  void RunTripEditor(ShellContext& context) override;
  bool RunBookingsFilter(ShellContext& context, bookings::BookingsFilter& filter) override;
  bool RunPlannedFilter(ShellContext& context, bookings::BookingsFilter& filter) override;
  bool RunTripsFilter(ShellContext& context, bookings::TripsFilter& filter) override;
  void RunAttachments(ShellContext& context) override;
  void RunBudget(ShellContext& context, BudgetScope scope) override;
  void RunTravelExpenses(ShellContext& context) override;
  bool RunTravelExpenseFilter(ShellContext& context, TravelExpenseFilter& filter) override;
  void PostPlannedPayment(ShellContext& context) override;
  void ShowDuePayments(ShellContext& context) override;
};

}  // namespace shell
