/*
 * Walks the store once per call, keeps the records that pass a filter and adds up their amounts in
 * the same pass. As rows and totals grow together, they cover exactly the same records. Each call
 * starts from an empty selection and keeps nothing for the next one, so callers call again after a
 * filter change.
 */
#include "device/reports/selections.h"

#include "device/bookings/uebersicht_view_rows.h"
#include "device/travel/expense_filter.h"
#include "store/amount_text.h"
#include "store/record_cursor.h"

namespace reports {

MoneySelection SelectMoney(store::BudgetDatabase& database, store::Kind kind,
                           const bookings::BookingsFilter& filter) {
  // The two kinds keep the same data under different property ids. Choosing mode and ids up front
  // lets one loop serve both.
  const bool planned = kind == store::Kind::PlannedPayment;
  const bookings::OverviewMode mode =
      planned ? bookings::OverviewMode::kPlanned : bookings::OverviewMode::kBookings;
  const store::PropertyId name = planned ? store::planned_payment::Name : store::booking::Name;
  const store::PropertyId object =
      planned ? store::planned_payment::ObjectId : store::booking::ObjectId;
  const store::PropertyId amount = planned ? store::planned_payment::Amount : store::booking::Amount;
  MoneySelection selection;
  for (store::RecordCursor walk(database, kind); !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    const bookings::FilterSubject subject = bookings::SubjectOf(mode, record);
    if (!filter.Accepts(subject)) continue;
    // The stored value goes unsigned into one of the two sums, and the row takes the sign. A value
    // of 30 on an expense adds 30 to `expense` and gives a row of -30.
    const double value = record.GetDouble(amount);
    (subject.is_expense ? selection.expense : selection.income) += value;
    selection.records.push_back({subject.date, record.GetString(name), record.GetUInt32(object),
                                 subject.is_expense ? -value : value});
  }
  return selection;
}

TripSelection SelectTrips(store::BudgetDatabase& database, const bookings::TripsFilter& filter) {
  namespace field = store::trip;
  TripSelection selection;
  for (store::RecordCursor walk(database, store::Kind::Trip); !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& trip = walk.Current();
    if (!filter.Accepts(trip.GetUInt16(field::IsPrivate) == 1, trip.GetFileTime(field::DepartureDate)))
      continue;
    // A trip's amounts are stored as text, unlike those of a booking, and must be parsed before
    // adding. This one is kept because both the total and the row need it.
    const double expenses = store::ParseAmount(trip.GetString(field::TotalExpenses));
    selection.expenses += expenses;
    selection.deductible += store::ParseAmount(trip.GetString(field::DeductibleExpenses));
    selection.advances += store::ParseAmount(trip.GetString(field::Advance));
    selection.records.push_back({trip.GetString(field::Name), trip.GetFileTime(field::DepartureDate),
                                 trip.GetFileTime(field::ArrivalDate), expenses});
  }
  return selection;
}

// With 40 deductible and 10 not, the choices give 40, 10 and 50. kAll leaves the switch and shares
// the final return, so any other value would yield the full total too.
double ExpenseSelection::TotalOf(shell::DeductibleChoice choice) const {
  switch (choice) {
    case shell::DeductibleChoice::kDeductibleOnly:
      return deductible;
    case shell::DeductibleChoice::kNonDeductibleOnly:
      return non_deductible();
    case shell::DeductibleChoice::kAll:
      break;
  }
  return total;
}

ExpenseSelection SelectExpenses(store::BudgetDatabase& database, store::CEOID trip,
                                const shell::TravelExpenseFilter& filter) {
  namespace field = store::travel_expense;
  ExpenseSelection selection;
  // Without a trip there is nothing to walk: the result has no records and zero totals.
  if (trip == 0) return selection;
  for (store::RecordCursor walk(database, store::Kind::TravelExpense, trip); !walk.AtEnd();
       walk.Advance()) {
    const store::BudgetRecord& expense = walk.Current();
    if (!travel::PassesExpenseFilter(filter, expense)) continue;
    const double amount = store::ParseAmount(expense.GetString(field::Amount));
    selection.total += amount;
    // Only the deductible part is summed apart; the rest is derived as total minus this.
    if (expense.GetUInt16(field::IsDeductible) == 1) selection.deductible += amount;
    selection.records.push_back({expense.GetFileTime(field::Date), expense.GetString(field::Name),
                                 expense.GetUInt32(field::ObjectId),
                                 expense.GetUInt32(field::ExpenseTypeId),
                                 expense.GetString(field::Notes), amount});
  }
  return selection;
}

}  // namespace reports
