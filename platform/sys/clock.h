#pragma once
// Dates and times as the user sees them. A FileTime counts 100-ns units since
// 1601-01-01 00:00 of LOCAL WALL TIME: no time-zone conversion ever happens
// between a FileTime and a SystemTime. Calendar: proleptic Gregorian, years
// 1601 to 30827.

#include <locale.h>

#include <cstdint>
#include <optional>
#include <string>

namespace sys {

using FileTime = std::uint64_t;

struct SystemTime {
  int year;
  int month;      // 1-12
  int dayOfWeek;  // 0 = Sunday
  int day;
  int hour;
  int minute;
  int second;
  int milliseconds;
};

// nullopt for an impossible date or time (2023-02-30, month 13, hour 24,
// year outside 1601-30827). dayOfWeek is ignored.
std::optional<FileTime> ToFileTime(const SystemTime& time);

// dayOfWeek is filled. A FileTime past 30827-12-31 23:59:59.999 gives that
// last moment.
SystemTime ToSystemTime(FileTime time);

// Exactly "YYYY-MM-DD" naming a possible day: that day at 00:00 (dayOfWeek
// filled); nullopt for any other text.
std::optional<SystemTime> ParseIsoDate(std::string_view text);

// -1 when a < b, 0 when equal, 1 when a > b.
int CompareFileTime(FileTime a, FileTime b);

// "Now" as local wall time. TALVERO_NOW=YYYY-MM-DDTHH:MM[:SS] fixes it for the
// whole run (milliseconds 0); a TALVERO_NOW that is not exactly of that form or
// names an impossible date is ignored and the system clock is used.
SystemTime LocalNow();

// "Now" in UTC. With TALVERO_NOW, that wall time is taken as local time of the
// process's time zone (TZ) and converted to UTC.
SystemTime UtcNow();

// The user's short date ("%x" of the environment's LC_TIME, "C" when that
// cannot be loaded), read as UTF-8. The process's global locale is left
// untouched. One ShortDateFormat loads the locale once for many dates.
class ShortDateFormat {
 public:
  ShortDateFormat();
  ~ShortDateFormat();
  ShortDateFormat(const ShortDateFormat&) = delete;
  ShortDateFormat& operator=(const ShortDateFormat&) = delete;

  // Empty when no locale could be loaded.
  std::u16string Text(const SystemTime& date) const;

 private:
  locale_t locale_;
};

std::u16string ShortDateText(const SystemTime& date);

}  // namespace sys
