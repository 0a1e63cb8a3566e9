#include "device/travel/trip_totals.h"

#include <cmath>

#include "store/amount_text.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"

namespace travel {
namespace {

// Amounts beyond this many cents (10^13 units) are taken for damage: even
// millions of them still add up within 64 bits.
constexpr double kLargestCents = 1e15;

}  // namespace

std::int64_t AmountCents(std::u16string_view amount) {
  const double cents = std::round(store::ParseAmount(amount) * 100.0);
  if (!std::isfinite(cents) || std::fabs(cents) > kLargestCents) return 0;
  return static_cast<std::int64_t>(cents);
}

TripTotals SumTripExpenses(store::BudgetDatabase& database, store::CEOID trip) {
  namespace field = store::travel_expense;
  TripTotals totals;
  if (trip == 0) return totals;
  for (store::RecordCursor walk(database, store::Kind::TravelExpense, trip); !walk.AtEnd();
       walk.Advance()) {
    const store::BudgetRecord& expense = walk.Current();
    const std::int64_t cents = AmountCents(expense.GetString(field::Amount));
    totals.total_cents += cents;
    if (expense.GetUInt16(field::IsDeductible) == 1) totals.deductible_cents += cents;
  }
  return totals;
}

bool WriteTripTotals(store::BudgetDatabase& database, store::CEOID trip) {
  const TripTotals totals = SumTripExpenses(database, trip);
  store::BudgetRecord record;
  if (!record.LoadRecord(trip, store::LoadBy::ObjectId, database, store::Kind::Trip)) return false;
  record.SetString(store::trip::TotalExpenses, CentsText(totals.total_cents));
  record.SetString(store::trip::DeductibleExpenses, CentsText(totals.deductible_cents));
  return database.UpdateRecord(record);
}

// Exact for every sum below 2^53 cents: the nearest double to a whole number
// of cents prints back as that number with two decimals.
std::u16string CentsText(std::int64_t cents) {
  return store::FormatAmount(static_cast<double>(cents) / 100.0);
}

}  // namespace travel
