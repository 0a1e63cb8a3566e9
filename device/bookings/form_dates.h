#pragma once
// The days the booking editor works with: today, a stored date's day, and the
// midnight a day is stored as. Dates are local wall time (platform/sys/clock.h).

#include "platform/sys/clock.h"
#include "platform/ui/types.h"

namespace bookings {

// Today's date, time of day 0:00.
ui::DateTime Today();
// The day of `time`, time of day 0:00.
ui::DateTime DayOf(sys::FileTime time);
// The day's date at 0:00 (its time of day is ignored); 0 for an impossible date.
sys::FileTime MidnightOf(const ui::DateTime& day);

}  // namespace bookings
