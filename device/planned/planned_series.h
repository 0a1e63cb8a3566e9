#pragma once
// How often a periodic planned payment falls due. Each frequency is a fixed
// number of days added to the previous occurrence's due date: no calendar
// months and no month-end rule, so monthly occurrences drift against the
// calendar (3 monthly from 31 Jan 2027: 31 Jan, 2 Mar, 1 Apr) and yearly
// ones against leap years (from 29 Feb 2028: 28 Feb 2029, 28 Feb 2030).
// Dates are local wall time; every occurrence is due at 0:00 of its day.

#include <array>
#include <vector>

#include "platform/sys/clock.h"
#include "resources/resource_ids.h"

namespace planned {

inline constexpr sys::FileTime kDayLength = 864'000'000'000ull;  // 100-ns units

struct Frequency {
  int text;  // string number, as the frequency list shows it
  int days;
};

// In the order of the frequency list; "mensuel" is preselected.
inline constexpr std::array<Frequency, 7> kFrequencies{{
    {res::IDS_DAILY, 1},
    {res::IDS_WEEKLY, 7},
    {res::IDS_FORTNIGHTLY, 14},
    {res::IDS_MONTHLY, 30},
    {res::IDS_QUARTERLY, 90},
    {res::IDS_HALF_YEARLY, 184},
    {res::IDS_YEARLY, 365},
}};
inline constexpr int kMonthly = 3;

// The due dates of `count` occurrences from `first` at frequency
// `frequency` (an index into kFrequencies; out of range: daily), each at
// 0:00 of its day. Empty for a count below 1.
std::vector<sys::FileTime> SeriesDates(sys::FileTime first, int count, int frequency);

// 0:00 of the day of `time`.
sys::FileTime StartOfDay(sys::FileTime time);

}  // namespace planned
