// The connector's date functions.
#include "connector/remote_dates.h"

#include <gtest/gtest.h>

namespace connector {
namespace {

// The 0 between month and day fills the day-of-week place, as in the Windows SYSTEMTIME layout;
// seconds and milliseconds are 0 too.
sys::SystemTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  return {year, month, 0, day, hour, minute, 0, 0};
}

TEST(ConnectorDatesTest, DatesCompareByTheirMoment) {
  EXPECT_EQ(CompareDates(At(2024, 3, 1), At(2024, 3, 1)), 0);
  EXPECT_EQ(CompareDates(At(2024, 3, 1), At(2024, 3, 1, 0, 1)), -1);
  EXPECT_EQ(CompareDates(At(2025, 1, 1), At(2024, 12, 31, 23, 59)), 1);
}

TEST(ConnectorDatesTest, APositionInAPeriodTellsWhereTheDateLies) {
  const auto from = At(2024, 3, 1), to = At(2024, 3, 31);
  // The bounds have codes of their own: -1 on the start, 1 on the end, 0 strictly between, so one
  // minute past the start is already 0. When both bounds are the same moment the start wins, and a
  // reversed period gives -3 before the date counts.
  const struct {
    sys::SystemTime x, from, to;
    int position;
  } cases[] = {
      {At(2024, 2, 29), from, to, -2}, {At(2024, 3, 1), from, to, -1}, {At(2024, 3, 1, 0, 1), from, to, 0},
      {At(2024, 3, 31), from, to, 1},  {At(2024, 4, 1), from, to, 2},  {At(2024, 3, 1), from, from, -1},
      {At(2024, 3, 15), to, from, -3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PositionInPeriod(c.x, c.from, c.to), c.position)
        << c.x.year << "-" << c.x.month << "-" << c.x.day << " " << c.x.hour << ":" << c.x.minute;
  }
}

TEST(ConnectorDatesTest, DateOnlyDropsTheTimeOfDay) {
  // The last second of a leap day: rounding up instead of cutting would give 1 March.
  const sys::FileTime evening = *sys::ToFileTime({2024, 2, 0, 29, 23, 59, 58, 999});
  EXPECT_EQ(DateOnly(evening), *sys::ToFileTime(At(2024, 2, 29)));
  EXPECT_EQ(DateOnly(*sys::ToFileTime(At(2024, 2, 29))), *sys::ToFileTime(At(2024, 2, 29)));
}

}  // namespace
}  // namespace connector
