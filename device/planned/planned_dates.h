#pragma once
// Due dates as the planned payment lists show them.

#include <string>

#include "platform/sys/clock.h"

namespace planned {

// The short date text of `due_date`; empty for 0, a date never set.
std::u16string DueDateText(const sys::ShortDateFormat& format, sys::FileTime due_date);

}  // namespace planned
