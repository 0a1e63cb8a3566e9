/*
 * Converts between stored times and plain calendar days; the time of day is dropped by copying
 * year, month and day alone.
 */
#include "device/bookings/form_dates.h"

namespace bookings {

ui::DateTime Today() {
  const sys::SystemTime now = sys::LocalNow();
  return {.year = now.year, .month = now.month, .day = now.day};
}

ui::DateTime DayOf(sys::FileTime time) {
  const sys::SystemTime day = sys::ToSystemTime(time);
  return {.year = day.year, .month = day.month, .day = day.day};
}

sys::FileTime MidnightOf(const ui::DateTime& day) {
  // The 0 between month and day fills the weekday's place.
  return sys::ToFileTime({day.year, day.month, 0, day.day, 0, 0, 0, 0}).value_or(0);
}

}  // namespace bookings
