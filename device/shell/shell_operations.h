#pragma once
// The operations of the program's other features that the shell starts: at
// start-up, from the frame's and the application's commands, and from the
// booking views. Each runs on the user-interface thread and shows what its
// feature shows; PendingOperations gives each one's present form.

#include <cstdint>

namespace bookings {
struct BookingsFilter;
struct TripsFilter;
}  // namespace bookings

namespace shell {

struct ShellContext;
struct TravelExpenseFilter;

// The four lists of the budget dialog (182).
enum class BudgetScope : std::uint8_t { kAccounts, kIncomeTypes, kExpenseTypes, kTravel };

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

  // What the overview starts. The editors, like the booking editor, create a
  // record while the state's NewRecordMode is set and else edit the current one.
  // The planned payment editor (dialog 140); a new payment starts as an
  // income when the state's PlannedIsIncome is set.
  virtual void RunPlannedPaymentEditor(ShellContext& context) = 0;
  // The trip dialog (167).
  virtual void RunTripEditor(ShellContext& context) = 0;
  // The filter and report dialogs of bookings (159), planned payments (178;
  // its filter has the bookings filter's fields) and trips (179), each on
  // the overview's filter, which it changes. True when the dialog ran.
  virtual bool RunBookingsFilter(ShellContext& context, bookings::BookingsFilter& filter) = 0;
  virtual bool RunPlannedFilter(ShellContext& context, bookings::BookingsFilter& filter) = 0;
  virtual bool RunTripsFilter(ShellContext& context, bookings::TripsFilter& filter) = 0;
  // The attachments dialog (183) of the current booking.
  virtual void RunAttachments(ShellContext& context) = 0;
  // The budget dialog (182) over `scope`; kTravel shows the current trip's.
  virtual void RunBudget(ShellContext& context, BudgetScope scope) = 0;
  // The travel expense list (175) of the current trip.
  virtual void RunTravelExpenses(ShellContext& context) = 0;
  // The travel expense filter dialog (180) for the current trip, on the run's
  // filter, which it changes; true when it closed with OK.
  virtual bool RunTravelExpenseFilter(ShellContext& context, TravelExpenseFilter& filter) = 0;
  // Posts the current planned payment as a booking.
  virtual void PostPlannedPayment(ShellContext& context) = 0;
  // The list of due planned payments (dialog 174), also when none is due.
  virtual void ShowDuePayments(ShellContext& context) = 0;
};

}  // namespace shell
