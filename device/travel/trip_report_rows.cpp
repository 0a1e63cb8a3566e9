/*
 * Derives the days and kilometres of a trip from its stored dates and readings, flooring reversed
 * pairs at 0.
 */
#include "device/travel/trip_report_rows.h"

#include "store/amount_text.h"

namespace travel {
namespace {

// FileTimes count from a midnight, so whole days of them are calendar days.
constexpr sys::FileTime kDay = 864'000'000'000ull;

}  // namespace

std::int64_t TripDays(sys::FileTime departure, sys::FileTime arrival) {
  // Each date is cut to its day before subtracting: 22:00 to 01:00 is only 3 hours, which divided
  // afterwards would give 0 days apart instead of 1.
  const sys::FileTime first = departure / kDay;
  const sys::FileTime last = arrival / kDay;
  if (last < first) return 0;
  return static_cast<std::int64_t>(last - first) + 1;
}

std::int64_t TripKilometres(std::int32_t departure_km, std::int32_t arrival_km) {
  // Widened first, since 2,000,000,000 less -2,000,000,000 does not fit in 32 bits.
  const std::int64_t km = std::int64_t{arrival_km} - departure_km;
  return km < 0 ? 0 : km;
}

TripAllowanceRows AllowanceRowsOf(const store::BudgetRecord& trip) {
  namespace field = store::trip;
  TripAllowanceRows rows;
  rows.departure = trip.GetFileTime(field::DepartureDate);
  rows.arrival = trip.GetFileTime(field::ArrivalDate);
  rows.days = TripDays(rows.departure, rows.arrival);
  rows.lodging_rate = store::ParseAmount(trip.GetString(field::LodgingAllowance));
  rows.departure_km = trip.GetInt32(field::DepartureKm);
  rows.arrival_km = trip.GetInt32(field::ArrivalKm);
  rows.km = TripKilometres(rows.departure_km, rows.arrival_km);
  rows.mileage_rate = store::ParseAmount(trip.GetString(field::MileageAllowance));
  return rows;
}

}  // namespace travel
