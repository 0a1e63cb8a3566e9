/*
 * Converts between broken-down dates and 100-ns tick counts, supplies the current time, and
 * formats short dates. ToFileTime is the one validity check: the parsers first check the shape of
 * the text, then go through ToFileTime and back through ToSystemTime, which also fills in the
 * weekday. LocalNow and UtcNow both ask FixedNow first and turn to the system clock only when it
 * gives nothing. The environment is read again on each call, so nothing is cached between them.
 */
#include "platform/sys/clock.h"

#include <locale.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/sys/text.h"

namespace sys {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;
constexpr std::uint64_t kTicksPerMillisecond = 10'000;
constexpr std::uint64_t kMillisecondsPerDay = 86'400'000;
constexpr std::uint64_t kTicksPerDay = kTicksPerMillisecond * kMillisecondsPerDay;
constexpr sys_days kFileTimeEpoch{std::chrono::year{kFirstYear} / 1 / 1};
constexpr sys_days kLastDay{std::chrono::year{kLastYear} / 12 / 31};
// The last tick of the last day: the number of days including that one, times the ticks per day,
// less one.
constexpr FileTime kLastFileTime =
    (static_cast<std::uint64_t>((kLastDay - kFileTimeEpoch).count()) + 1) * kTicksPerDay - 1;

bool InRange(int value, int min, int max) { return value >= min && value <= max; }

// A field of exactly `width` digits at text[at].
std::optional<int> DigitsAt(std::string_view text, std::size_t at, std::size_t width) {
  int value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + width, value);
  // from_chars alone would take "-5" as a two-character number and would stop early at "7-"; the
  // sign and end checks refuse both. The caller must make sure that at + width lies within the
  // text.
  if (error != std::errc() || end != first + width || *first == '-' || *first == '+')
    return std::nullopt;
  return value;
}

// YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS naming a possible date and time.
std::optional<SystemTime> ParseNow(std::string_view text) {
  // 16 characters is the form without seconds, 19 the form with them; the fixed lengths keep the
  // indexing below in bounds.
  if (text.size() != 16 && text.size() != 19) return std::nullopt;
  if (text[10] != 'T' || text[13] != ':' || (text.size() == 19 && text[16] != ':'))
    return std::nullopt;
  std::optional<SystemTime> time = ParseIsoDate(text.substr(0, 10));
  const auto hour = DigitsAt(text, 11, 2), minute = DigitsAt(text, 14, 2);
  const auto second = text.size() == 19 ? DigitsAt(text, 17, 2) : std::optional<int>(0);
  if (!time || !hour || !minute || !second) return std::nullopt;
  time->hour = *hour;
  time->minute = *minute;
  time->second = *second;
  // DigitsAt lets through any two digits, such as hour 24 or minute 75; the range checks in
  // ToFileTime turn them away.
  const auto fileTime = ToFileTime(*time);
  if (!fileTime) return std::nullopt;
  return ToSystemTime(*fileTime);
}

std::optional<SystemTime> FixedNow() {
  const char* text = std::getenv("TALVERO_NOW");
  return text ? ParseNow(text) : std::nullopt;
}

// std::tm counts years from 1900 and months from 0, so 124 and 0 become January 2024; ToTm undoes
// both shifts.
SystemTime FromTm(const std::tm& tm, int milliseconds) {
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_wday, tm.tm_mday,
          tm.tm_hour,        tm.tm_min,     tm.tm_sec,  milliseconds};
}

std::tm ToTm(const SystemTime& time) {
  std::tm tm{};
  tm.tm_year = time.year - 1900;
  tm.tm_mon = time.month - 1;
  tm.tm_mday = time.day;
  tm.tm_wday = time.dayOfWeek;
  tm.tm_hour = time.hour;
  tm.tm_min = time.minute;
  tm.tm_sec = time.second;
  // A negative value makes mktime work out for itself whether daylight saving time applies on that
  // date.
  tm.tm_isdst = -1;
  return tm;
}

// The system clock, broken down by localtime_r or gmtime_r.
SystemTime SystemClockNow(std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  // localtime_r, unlike localtime, need not read TZ itself, so the zone is loaded first.
  tzset();
  std::tm tm{};
  breakDown(&seconds, &tm);
  return FromTm(tm, static_cast<int>(milliseconds < 0 ? milliseconds + 1000 : milliseconds));
}

}  // namespace

std::optional<FileTime> ToFileTime(const SystemTime& time) {
  // Runs before the chrono types are built, so the casts to unsigned below never see a negative
  // number and the day count from 1601 is never negative.
  if (!InRange(time.year, kFirstYear, kLastYear) || !InRange(time.month, 1, 12) ||
      !InRange(time.day, 1, 31) || !InRange(time.hour, 0, 23) || !InRange(time.minute, 0, 59) ||
      !InRange(time.second, 0, 59) || !InRange(time.milliseconds, 0, 999)) {
    return std::nullopt;
  }
  const std::chrono::year_month_day date{std::chrono::year{time.year},
                                         std::chrono::month{static_cast<unsigned>(time.month)},
                                         std::chrono::day{static_cast<unsigned>(time.day)}};
  // Days up to 31 passed the range check for every month; this catches 30 February and 31 April.
  if (!date.ok()) return std::nullopt;
  const auto dayNumber = static_cast<std::uint64_t>((sys_days{date} - kFileTimeEpoch).count());
  const auto millisecondOfDay = static_cast<std::uint64_t>(
      ((time.hour * 60 + time.minute) * 60 + time.second) * 1000 + time.milliseconds);
  // One millisecond into 1601-01-02 is 1 * 864,000,000,000 + 1 * 10,000 = 864,000,010,000.
  return dayNumber * kTicksPerDay + millisecondOfDay * kTicksPerMillisecond;
}

SystemTime ToSystemTime(FileTime time) {
  if (time > kLastFileTime) time = kLastFileTime;
  const sys_days day = kFileTimeEpoch + days{static_cast<days::rep>(time / kTicksPerDay)};
  const std::chrono::year_month_day date{day};
  // The division drops ticks below a millisecond, so converting back with ToFileTime can give a
  // value up to 9,999 ticks smaller.
  auto millisecondOfDay = static_cast<int>(time % kTicksPerDay / kTicksPerMillisecond);
  SystemTime result{};
  result.year = static_cast<int>(date.year());
  result.month = static_cast<int>(static_cast<unsigned>(date.month()));
  result.day = static_cast<int>(static_cast<unsigned>(date.day()));
  result.dayOfWeek = static_cast<int>(std::chrono::weekday{day}.c_encoding());
  result.milliseconds = millisecondOfDay % 1000;
  // Peels off the units from the smallest up: 3,723,004 ms leaves 4 ms, then 3 s, then 2 min, then
  // 1 h.
  millisecondOfDay /= 1000;
  result.second = millisecondOfDay % 60;
  millisecondOfDay /= 60;
  result.minute = millisecondOfDay % 60;
  result.hour = millisecondOfDay / 60;
  return result;
}

std::optional<SystemTime> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2), day = DigitsAt(text, 8, 2);
  if (!year || !month || !day) return std::nullopt;
  const auto fileTime = ToFileTime({*year, *month, 0, *day, 0, 0, 0, 0});
  if (!fileTime) return std::nullopt;
  return ToSystemTime(*fileTime);
}

int CompareFileTime(FileTime a, FileTime b) { return a < b ? -1 : (a > b ? 1 : 0); }

SystemTime LocalNow() {
  if (const auto fixed = FixedNow()) return *fixed;
  return SystemClockNow(localtime_r);
}

SystemTime UtcNow() {
  const auto fixed = FixedNow();
  if (!fixed) return SystemClockNow(gmtime_r);
  // mktime reads the fixed time in the process's zone: with TZ two hours ahead of UTC, 12:00 comes
  // out as 10:00. The milliseconds are 0 because ParseNow accepts none.
  std::tm tm = ToTm(*fixed);
  const std::time_t seconds = std::mktime(&tm);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  return FromTm(utc, 0);
}

// The empty name makes newlocale take LC_TIME from the environment; it fails if that names a
// locale not installed.
ShortDateFormat::ShortDateFormat()
    : locale_(newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0))) {
  if (locale_ == static_cast<locale_t>(0))
    locale_ = newlocale(LC_TIME_MASK, "C", static_cast<locale_t>(0));
}

ShortDateFormat::~ShortDateFormat() {
  if (locale_ != static_cast<locale_t>(0)) freelocale(locale_);
}

std::u16string ShortDateFormat::Text(const SystemTime& date) const {
  if (locale_ == static_cast<locale_t>(0)) return {};
  const std::tm tm = ToTm(date);
  char text[128];
  // strftime_l returns 0 when the result does not fit, and the text is then empty.
  const std::size_t length = strftime_l(text, sizeof text, "%x", &tm, locale_);
  return FromUtf8(std::string_view(text, length));
}

std::u16string ShortDateText(const SystemTime& date) { return ShortDateFormat().Text(date); }

}  // namespace sys
