/*
 * Turns a due date into list text, catching 0 before any conversion.
 */
#include "device/planned/planned_dates.h"

namespace planned {

std::u16string DueDateText(const sys::ShortDateFormat& format, sys::FileTime due_date) {
  if (due_date == 0) return {};
  return format.Text(sys::ToSystemTime(due_date));
}

}  // namespace planned
