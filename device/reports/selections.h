#pragma once
// What the filter and report dialogs count and report: one walk picks the
// records that pass a filter's test (the very test the lists apply), in
// database order, with the totals over exactly them. A dialog shows the
// totals and writes the rows of the same selection.

#include <cstdint>
#include <string>
#include <vector>

#include "device/bookings/bookings_filter.h"
#include "device/shell/program_state.h"
#include "store/budget_database.h"

namespace reports {

// A booking or planned payment that passed; the amount is negative for an
// expense.
struct SelectedMoney {
  sys::FileTime date = 0;
  std::u16string name;
  std::uint32_t object = 0;
  double amount = 0.0;
};

struct MoneySelection {
  std::vector<SelectedMoney> records;
  double income = 0.0;
  double expense = 0.0;
  double balance() const { return income - expense; }
};

// `kind` is Booking or PlannedPayment; the filter is tested as if active.
MoneySelection SelectMoney(store::BudgetDatabase& database, store::Kind kind,
                           const bookings::BookingsFilter& filter);

struct SelectedTrip {
  std::u16string name;
  sys::FileTime departure = 0;
  sys::FileTime arrival = 0;
  double expenses = 0.0;
};

struct TripSelection {
  std::vector<SelectedTrip> records;
  double expenses = 0.0;
  double deductible = 0.0;
  double advances = 0.0;
};

TripSelection SelectTrips(store::BudgetDatabase& database, const bookings::TripsFilter& filter);

struct SelectedExpense {
  sys::FileTime date = 0;
  std::u16string name;
  std::uint32_t object = 0;
  std::uint32_t type = 0;
  std::u16string notes;
  double amount = 0.0;
};

struct ExpenseSelection {
  std::vector<SelectedExpense> records;
  double total = 0.0;
  double deductible = 0.0;
  double non_deductible() const { return total - deductible; }
  // The total that matches the filter's choice.
  double TotalOf(shell::DeductibleChoice choice) const;
};

// The travel expenses of `trip` passing `filter`, tested as if active.
ExpenseSelection SelectExpenses(store::BudgetDatabase& database, store::CEOID trip,
                                const shell::TravelExpenseFilter& filter);

}  // namespace reports
