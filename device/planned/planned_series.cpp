/*
 * Computes due dates by cutting times to midnight and adding a fixed step.
 */
#include "device/planned/planned_series.h"

#include "device/bookings/form_dates.h"

namespace planned {

sys::FileTime StartOfDay(sys::FileTime time) {
  return bookings::MidnightOf(bookings::DayOf(time));
}

std::vector<sys::FileTime> SeriesDates(sys::FileTime first, int count, int frequency) {
  const bool known = frequency >= 0 && frequency < static_cast<int>(kFrequencies.size());
  const sys::FileTime step = kDayLength * (known ? kFrequencies[frequency].days : 1);
  std::vector<sys::FileTime> dates;
  sys::FileTime date = first;
  for (int i = 0; i < count; ++i) {
    dates.push_back(StartOfDay(date));
    // Counts on from the midnight just stored, so weekly from 10 January 15:30 gives 10 and 17
    // January, both at 0:00.
    date = dates.back() + step;
  }
  return dates;
}

}  // namespace planned
