/*
 * Checks conversions between calendar times and counts of 100-nanosecond ticks since the start of
 * 1601, the current time, and dates as text. Tables of cases drive most tests, and failures rely
 * on the equality and printing functions defined first. The tests of the current time and the
 * locale steer the code through environment variables such as TALVERO_NOW, TZ and LC_ALL. Those
 * belong to the whole process, so no other thread may read them meanwhile.
 */
#include "platform/sys/clock.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <tuple>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace sys {
// This and PrintTo stand in namespace sys because GoogleTest finds them by argument-dependent
// lookup. The day of week takes part in equality, so expected values must state the right one.
bool operator==(const SystemTime& a, const SystemTime& b) {
  return std::tie(a.year, a.month, a.dayOfWeek, a.day, a.hour, a.minute, a.second, a.milliseconds) ==
         std::tie(b.year, b.month, b.dayOfWeek, b.day, b.hour, b.minute, b.second, b.milliseconds);
}
void PrintTo(const SystemTime& t, std::ostream* out) {
  *out << t.year << '-' << t.month << '-' << t.day << " (dow " << t.dayOfWeek << ") " << t.hour << ':'
       << t.minute << ':' << t.second << '.' << t.milliseconds;
}
}  // namespace sys

namespace {

using sys::SystemTime;

// The process's time zone for a scope.
class ScopedTimeZone {
 public:
  // The member is built before this body runs, so tzset reads the new TZ.
  explicit ScopedTimeZone(const char* zone) : env_("TZ", zone) { tzset(); }
  ~ScopedTimeZone() { tzset(); }

 private:
  ScopedEnv env_;
};

// Days of the week count from Sunday as 0, so 1601-01-01, a Monday, carries 1. A millisecond is
// 10,000 ticks: the 789 ms of the third row are the closing 7890000 of its count.
TEST(sysClock, KnownDatesConvertBothWays) {
  const struct {
    SystemTime time;  // with its day of week
    sys::FileTime fileTime;
  } cases[] = {
      {{1601, 1, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000},
      {{2000, 2, 2, 29, 12, 34, 56, 789}, 125963012967890000},  // leap: divisible by 400
      {{2024, 2, 4, 29, 0, 0, 0, 0}, 133536384000000000},
      {{9999, 12, 5, 31, 23, 59, 59, 999}, 2650467743999990000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sys::ToFileTime(c.time), c.fileTime) << testing::PrintToString(c.time);
    EXPECT_EQ(sys::ToSystemTime(c.fileTime), c.time);
  }
}

TEST(sysClock, RoundTripsKeepEveryField) {
  const SystemTime times[] = {
      {1601, 12, 1, 31, 23, 59, 59, 999}, {1900, 3, 4, 1, 0, 0, 0, 1},  {2023, 12, 0, 31, 12, 0, 0, 0},
      {2024, 12, 2, 31, 23, 59, 59, 999}, {30827, 12, 5, 31, 23, 59, 59, 999},
  };
  for (const auto& time : times) {
    const auto fileTime = sys::ToFileTime(time);
    ASSERT_TRUE(fileTime) << testing::PrintToString(time);
    EXPECT_EQ(sys::ToSystemTime(*fileTime), time);
  }
}

// Each row breaks one limit. February 29 fails in 1900 because a century year must be divisible by
// 400 to be a leap year; the accepted years run from 1601 to 30827.
TEST(sysClock, ImpossibleDatesAreRefused) {
  const SystemTime times[] = {
      {2023, 2, 0, 29, 0, 0, 0, 0},  {1900, 2, 0, 29, 0, 0, 0, 0},  {2023, 2, 0, 30, 0, 0, 0, 0},
      {2023, 4, 0, 31, 0, 0, 0, 0},  {2023, 13, 0, 1, 0, 0, 0, 0},  {2023, 0, 0, 1, 0, 0, 0, 0},
      {2023, 1, 0, 0, 0, 0, 0, 0},   {2023, 1, 0, 32, 0, 0, 0, 0},  {2023, 1, 0, 1, 24, 0, 0, 0},
      {2023, 1, 0, 1, 0, 60, 0, 0},  {2023, 1, 0, 1, 0, 0, 60, 0},  {2023, 1, 0, 1, 0, 0, 0, 1000},
      {2023, 1, 0, 1, -1, 0, 0, 0},  {1600, 12, 0, 31, 0, 0, 0, 0}, {30828, 1, 0, 1, 0, 0, 0, 0},
  };
  for (const auto& time : times) EXPECT_FALSE(sys::ToFileTime(time)) << testing::PrintToString(time);
}

// 2024-01-15 is a Monday: the inputs claim 6 and 0, give the same count, and the output says 1.
TEST(sysClock, DayOfWeekIsIgnoredOnInputAndFilledOnOutput) {
  EXPECT_EQ(sys::ToFileTime({2024, 1, 6, 15, 0, 0, 0, 0}), sys::ToFileTime({2024, 1, 0, 15, 0, 0, 0, 0}));
  EXPECT_EQ(sys::ToSystemTime(*sys::ToFileTime({2024, 1, 6, 15, 0, 0, 0, 0})).dayOfWeek, 1);
}

// The largest count lies beyond year 30827, so the conversion clamps instead of failing.
TEST(sysClock, FileTimesPastTheLastYearGiveTheLastMoment) {
  EXPECT_EQ(sys::ToSystemTime(std::numeric_limits<sys::FileTime>::max()),
            (SystemTime{30827, 12, 5, 31, 23, 59, 59, 999}));
}

TEST(sysClock, CompareFileTimeOrders) {
  EXPECT_EQ(sys::CompareFileTime(1, 2), -1);
  EXPECT_EQ(sys::CompareFileTime(2, 2), 0);
  // Cutting the difference down to an int would give -1 here, so the order has to come from a
  // comparison.
  EXPECT_EQ(sys::CompareFileTime(std::numeric_limits<sys::FileTime>::max(), 0), 1);
}

TEST(sysClock, TalveroNowFixesLocalNow) {
  const struct {
    const char* now;
    SystemTime expected;
  } cases[] = {
      {"2024-03-05T14:07", {2024, 3, 2, 5, 14, 7, 0, 0}},
      {"2024-02-29T23:59:58", {2024, 2, 4, 29, 23, 59, 58, 0}},
      {"1601-01-01T00:00:00", {1601, 1, 1, 1, 0, 0, 0, 0}},
  };
  ScopedTimeZone zone("UTC0");
  for (const auto& c : cases) {
    ScopedEnv now("TALVERO_NOW", c.now);
    EXPECT_EQ(sys::LocalNow(), c.expected) << c.now;
    EXPECT_EQ(sys::UtcNow(), c.expected) << c.now;
  }
}

// The form is strict: two digits for each field after the year, a capital T, nothing trailing, and
// seconds either left out or whole.
TEST(sysClock, InvalidTalveroNowIsIgnored) {
  const char* invalid[] = {
      "1999-02-30T10:00", "1999-12-31 10:00",  "1999-12-31T10:00x", "1999-12-31T10",
      "1999-12-31T24:00", "1999-1-31T10:00:00", "+999-12-31T10:00", "1999-12-31T10:00:5",
      "1999-12-31T10:00:60", "1999-12-31t10:00", "",
  };
  for (const char* text : invalid) {
    ScopedEnv now("TALVERO_NOW", text);
    // The system clock answers: a valid date, and not the one the text names.
    const SystemTime local = sys::LocalNow();
    EXPECT_NE(local.year, 1999) << text;
    // Catches the +999 row: a year 999 would pass the check above, but it lies before 1601 and
    // does not convert.
    EXPECT_TRUE(sys::ToFileTime(local)) << text;
    EXPECT_NE(sys::UtcNow().year, 1999) << text;
  }
}

TEST(sysClock, ParseIsoDateTakesExactlyAPossibleDay) {
  const auto day = sys::ParseIsoDate("2024-02-29");
  ASSERT_TRUE(day);
  EXPECT_EQ(*day, (SystemTime{2024, 2, 4, 29, 0, 0, 0, 0}));
  for (const char* text : {"2023-02-29", "2024-13-01", "2024-1-05", "2024-01-5x", "+024-01-05",
                           "2024/01/05", "1600-12-31", "2024-01-05T00:00", ""})
    EXPECT_FALSE(sys::ParseIsoDate(text)) << text;
}

// TALVERO_NOW is local time, and TZ decides the UTC result. EST5 is five hours behind, so 21:30 on
// December 31 becomes 02:30 on January 1, 2025. The CET rule subtracts two hours in July and one
// in January, where 00:30 falls back to 23:30 of the previous year.
TEST(sysClock, UtcNowConvertsTalveroNowWithTheTimeZone) {
  const struct {
    const char* zone;
    const char* now;
    SystemTime utc;
  } cases[] = {
      {"EST5", "2024-12-31T21:30", {2025, 1, 3, 1, 2, 30, 0, 0}},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-07-01T12:00:15", {2024, 7, 1, 1, 10, 0, 15, 0}},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-01-01T00:30", {2023, 12, 0, 31, 23, 30, 0, 0}},
  };
  for (const auto& c : cases) {
    ScopedTimeZone zone(c.zone);
    ScopedEnv now("TALVERO_NOW", c.now);
    EXPECT_EQ(sys::UtcNow(), c.utc) << c.zone << ' ' << c.now;
    EXPECT_EQ(sys::LocalNow().hour, std::stoi(std::string(c.now + 11, 2))) << "local time is not converted";
  }
}

TEST(sysClock, ShortDateTextFollowsTheEnvironmentLocale) {
  // Only the C locales may be installed: build a German one for this test.
  testing_support::TempDir locales;
  const std::string build = "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' 2>/dev/null";
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "localedef cannot build de_DE.UTF-8";
  // glibc looks for locales in the LOCPATH folder, so the new one is found without being
  // installed.
  ScopedEnv localePath("LOCPATH", locales.path().string());

  // A null name only queries. The text is copied because later setlocale calls may overwrite it.
  const std::string globalBefore = std::setlocale(LC_TIME, nullptr);
  const struct {
    const char* lcAll;
    const char* lcTime;
    std::u16string expected;
  } cases[] = {
      {"C", nullptr, u"03/05/24"},
      {nullptr, "de_DE.UTF-8", u"05.03.2024"},
      {"de_DE.UTF-8", "C", u"05.03.2024"},
      {"no_SUCH.locale", nullptr, u"03/05/24"},  // falls back to C
  };
  // LC_ALL outranks LC_TIME, as the third row shows with its German result despite LC_TIME being
  // C.
  for (const auto& c : cases) {
    ScopedEnv lcAll("LC_ALL", c.lcAll ? std::optional<std::string>(c.lcAll) : std::nullopt);
    ScopedEnv lcTime("LC_TIME", c.lcTime ? std::optional<std::string>(c.lcTime) : std::nullopt);
    EXPECT_EQ(sys::ShortDateText({2024, 3, 2, 5, 0, 0, 0, 0}), c.expected) << testing::PrintToString(c.expected);
  }
  EXPECT_EQ(std::setlocale(LC_TIME, nullptr), globalBefore);
}

}  // namespace
