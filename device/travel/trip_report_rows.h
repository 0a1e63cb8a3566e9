#pragma once
// The days row and the kilometre row of a trip's expense report, computed
// from the trip alone; the report writer prints them.
//
// Days count calendar days, both ends included: the days of departure and
// return as dated, whatever time of day a date carries (a trip from 22:00 to
// 01:00 the next day lasts 2 days); 0 when the return is dated before the
// departure. Kilometres are the return reading less the departure reading;
// 0 when the return reading is below the departure one (an odometer left
// untyped at return must not take kilometres off).

#include <cstdint>

#include "platform/sys/clock.h"
#include "store/budget_record.h"

namespace travel {

std::int64_t TripDays(sys::FileTime departure, sys::FileTime arrival);
std::int64_t TripKilometres(std::int32_t departure_km, std::int32_t arrival_km);

struct TripAllowanceRows {
  // Days row: the dates, the days and the rate of `LodgingAllowance`.
  sys::FileTime departure = 0;
  sys::FileTime arrival = 0;
  std::int64_t days = 0;
  double lodging_rate = 0.0;
  // Kilometre row: the readings, the kilometres and the rate of `MileageAllowance`.
  std::int32_t departure_km = 0;
  std::int32_t arrival_km = 0;
  std::int64_t km = 0;
  double mileage_rate = 0.0;
};

// REQUIRES: `trip` is a `Trip` record. Rates are the allowance texts read
// with ParseAmount.
TripAllowanceRows AllowanceRowsOf(const store::BudgetRecord& trip);

}  // namespace travel
