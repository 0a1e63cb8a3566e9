#pragma once
// Between the window model's DateTime (what a date picker holds) and the
// clock's SystemTime: the same wall-clock fields, no time-zone conversion.

#include "platform/sys/clock.h"
#include "platform/ui/types.h"

namespace ui {

inline DateTime FromSystemTime(const sys::SystemTime& time) {
  return DateTime{time.year, time.month,  time.day,        time.hour,
                  time.minute, time.second, time.milliseconds};
}

// dayOfWeek is left 0.
inline sys::SystemTime ToSystemTime(const DateTime& time) {
  return sys::SystemTime{time.year,   time.month,  0,           time.day,
                         time.hour,   time.minute, time.second, time.millisecond};
}

}  // namespace ui
