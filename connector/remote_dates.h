// The connector's date functions. Calendar times compare through their
// FILETIME values (local wall time, no time-zone conversion).
#pragma once

#include "platform/sys/clock.h"

namespace connector {

// -1, 0 or 1 as a is before, equal to or after b.
int CompareDates(const sys::SystemTime& a, const sys::SystemTime& b);

// Where x lies relative to the period [from, to]: -2 before from, -1 on
// from, 0 strictly between, 1 on to, 2 after to; -3 when to is before from.
int PositionInPeriod(const sys::SystemTime& x, const sys::SystemTime& from, const sys::SystemTime& to);

// The same day at 00:00:00.000.
sys::FileTime DateOnly(sys::FileTime time);

}  // namespace connector
