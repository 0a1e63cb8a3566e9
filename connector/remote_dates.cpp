/*
 * Compares calendar times by their FILETIME values and builds the period test and the cut to
 * midnight on the same conversion.
 */
#include "connector/remote_dates.h"

namespace connector {
namespace {
// A time that cannot be converted counts as 0.
sys::FileTime AsFileTime(const sys::SystemTime& time) { return sys::ToFileTime(time).value_or(0); }
}  // namespace

int CompareDates(const sys::SystemTime& a, const sys::SystemTime& b) {
  return sys::CompareFileTime(AsFileTime(a), AsFileTime(b));
}

int PositionInPeriod(const sys::SystemTime& x, const sys::SystemTime& from, const sys::SystemTime& to) {
  if (CompareDates(to, from) < 0) return -3;
  const int toFrom = CompareDates(x, from), toTo = CompareDates(x, to);
  if (toFrom < 0) return -2;
  // The test on from comes first: when from, to and x are equal the answer is -1, not 1.
  if (toFrom == 0) return -1;
  if (toTo < 0) return 0;
  return toTo == 0 ? 1 : 2;
}

sys::FileTime DateOnly(sys::FileTime time) {
  sys::SystemTime day = sys::ToSystemTime(time);
  day.hour = day.minute = day.second = day.milliseconds = 0;
  return AsFileTime(day);
}

}  // namespace connector
