#pragma once
// The totals a trip carries of its travel expenses: `TotalExpenses` (409),
// the sum of every expense's `Amount`, and `DeductibleExpenses` (410), the
// sum of those with `IsDeductible` 1, both written as amount texts with two
// decimals. Sums add whole cents in 64-bit integers, so they do not depend
// on the order or the number of the expenses (1,000 times 0.10 is 100.00).

#include <cstdint>
#include <string>
#include <string_view>

#include "store/budget_database.h"

namespace travel {

// The cents of a stored amount text, read with ParseAmount and rounded to
// the nearest cent. A text that is no usable amount ("nan", "1e999", or
// beyond 10^13 units, which no receipt reaches) counts 0.
std::int64_t AmountCents(std::u16string_view amount);

struct TripTotals {
  std::int64_t total_cents = 0;
  std::int64_t deductible_cents = 0;
};

// Sums the travel expenses whose `ParentId` is `trip` (none for trip 0).
TripTotals SumTripExpenses(store::BudgetDatabase& database, store::CEOID trip);

// Sums the trip's expenses and writes both totals into the trip; false when
// the trip is gone or cannot be written.
bool WriteTripTotals(store::BudgetDatabase& database, store::CEOID trip);

// "12.34" for 1234 cents.
std::u16string CentsText(std::int64_t cents);

}  // namespace travel
