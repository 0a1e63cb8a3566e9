#pragma once
// The operations of the program's other features that the shell starts: at
// start-up, from the frame's and the application's commands, and from the
// booking views. Each runs on the user-interface thread and shows what its
// feature shows; PendingOperations gives each one's present form.

namespace shell {

struct ShellContext;

class ShellOperations {
 public:
  virtual ~ShellOperations() = default;

  // Start-up
  // The password prompt (dialog 169); true when it ended with OK.
  virtual bool AskPassword(ShellContext& context) = 0;
  // The expense-budget alarm check; warns only when a limit is exceeded.
  virtual void CheckExpenseBudgets(ShellContext& context) = 0;
  // The travel-budget alarm check of every trip.
  virtual void CheckTravelBudgets(ShellContext& context) = 0;
  // The due-payment reminder; shows its list only when payments are due.
  virtual void RemindDuePayments(ShellContext& context) = 0;
  // True when the database holds a currency settings record.
  virtual bool CurrencySettingsExist(ShellContext& context) = 0;
  // The currency settings dialog (153), modal.
  virtual void RunCurrencySettings(ShellContext& context) = 0;
  // Seeds the lookup tables when all are empty; false when it seeded them.
  virtual bool SeedTables(ShellContext& context) = 0;

  // The frame's settings and administration dialogs, modal.
  virtual void RunTableManager(ShellContext& context) = 0;         // dialog 134
  virtual void RunMultimediaSettings(ShellContext& context) = 0;   // dialog 142
  virtual void RunDatabaseAdmin(ShellContext& context) = 0;        // dialog 168
  virtual void RunPasswordSettings(ShellContext& context) = 0;     // dialog 171
  virtual void RunAlarmSettings(ShellContext& context) = 0;        // dialog 170
  virtual void RunReminderSettings(ShellContext& context) = 0;     // dialog 172

  // The booking editor (dialog 136), modal: creates a booking when the
  // state's NewRecordMode is set, else edits the current booking.
  virtual void RunBookingEditor(ShellContext& context) = 0;
};

}  // namespace shell
