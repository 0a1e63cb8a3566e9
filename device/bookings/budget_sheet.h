#pragma once
// The figures of the budget dialog and of the alarm check: per entry of a
// mode's table its limit and the amount reached so far, over every record in
// the store (there is no period). Sums are read in one pass: the table's
// entries once, every limit record once (into a map by scope, table and
// entry) and the bookings, or travel expenses, once, each added into its
// entry through a hash map. Reading a sheet writes no record of its own (only
// the lookup layer, as for every screen of a table, makes a table record that
// is missing altogether).
//
// What a mode adds up per entry: accounts, incomes minus expenses of the
// bookings with the entry as `AccountId`; income types, the incomes with it
// as `IncomeTypeId`; expense types, the expenses with it as `ExpenseTypeId`;
// travel, `ParseAmount` of the `Amount` text of the trip's travel expenses
// with it as `ExpenseTypeId`. A booking is an expense when `IsExpense` is 1,
// else an income. A record referring to no entry of the table counts nowhere;
// an amount that is not a finite number (damaged, or a text such as "1e999")
// counts as 0.
//
// An entry is over its limit when the limit is above 0 and the amount
// reached exceeds it by at least one cent: both are compared in whole cents,
// so that 1.10 + 16.30 against 17.40 is not over, whatever the doubles say.
// Being over is decided on the final totals, the same ones the warning lists.

#include <string>
#include <vector>

#include "device/bookings/budget_limits.h"
#include "device/shell/shell_operations.h"
#include "store/store_access.h"

namespace bookings {

using BudgetMode = shell::BudgetScope;

struct BudgetLine {
  store::CEOID entry = 0;
  std::u16string text;
  double limit = 0;  // 0: no limit
  double reached = 0;
};

struct BudgetSheet {
  store::CEOID scope = 0;  // the table's `LookupTable` record, or the trip
  store::CEOID table = 0;  // the table's `LookupTable` record
  std::vector<BudgetLine> lines;  // in the reverse of the entries' store order
  LimitKey KeyOf(const BudgetLine& line) const { return {scope, table, line.entry}; }
};

// The lookup table a mode lists.
std::uint32_t TableOfMode(BudgetMode mode);

// The sheet of `mode`; for kTravel the sums of the travel expenses of `trip`.
BudgetSheet ReadBudgetSheet(store::StoreAccess& access, BudgetMode mode, store::CEOID trip = 0);

struct BudgetTotals {
  double limits = 0;
  double reached = 0;
};
// Totals over the lines that have a limit (not 0); lines without count in neither.
BudgetTotals TotalsOf(const std::vector<BudgetLine>& lines);

// `amount` in whole cents, rounded to the nearest.
double WholeCents(double amount);
bool IsOverLimit(const BudgetLine& line);
// The warning's lines: for each line over its limit, its text, a blank and
// the excess in parentheses, "Loisirs (10.00)". Empty when none is over.
std::vector<std::u16string> ExcessLines(const std::vector<BudgetLine>& lines);

// The travel check of every trip, from one walk over the trips, one over the
// limits, one over the expense types and one over the travel expenses,
// grouped by trip.
struct TripExcess {
  store::CEOID trip = 0;
  std::u16string name;
  std::vector<std::u16string> lines;  // never empty
};
struct TravelAlarm {
  std::vector<TripExcess> over;  // the trips over a limit, in store order
  store::CEOID last_trip = 0;    // the last trip in store order; 0 without trips
};
TravelAlarm CheckEveryTrip(store::StoreAccess& access);

}  // namespace bookings
