// The overview's list filters: which bookings, planned payments and trips
// pass, and the date range a load lists.

#include "device/bookings/bookings_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace bookings {
namespace {

// These tests hand plain values to the booking filter, the trip filter and the listed date range,
// with no database or window. Small builders make the filters and subjects, so a table row states
// just the fields its case turns on. Each row then goes through Accepts and is compared with the
// expected answer. The dates are midnights in 2024, and the builders' default of 15 March lies
// inside the March period that the date cases use.
sys::FileTime Day(int month, int day) {
  // The result is dereferenced at once, so callers must pass a date that exists; Day(2, 29) does,
  // because 2024 is a leap year.
  return *sys::ToFileTime({2024, month, 0, day, 0, 0, 0, 0});
}

constexpr std::uint32_t kAll = kAnyEntry;

// The default bounds, 0 and the largest value, leave the period open at both ends, so rows about
// accounts and types cannot fail because of a date.
BookingsFilter Filter(std::uint32_t account, std::uint32_t income_type, std::uint32_t expense_type,
                      sys::FileTime from = 0, sys::FileTime to = ~sys::FileTime{0}) {
  BookingsFilter filter;
  filter.account = account;
  filter.income_type = income_type;
  filter.expense_type = expense_type;
  filter.from = from;
  filter.to = to;
  return filter;
}

// Income(7, 3) becomes account 7, income type 3, expense type 0 and a false expense flag; Expense
// fills the other type slot and sets the flag.
FilterSubject Income(std::uint32_t account, std::uint32_t type, sys::FileTime date = Day(3, 15)) {
  return {account, type, 0, false, date};
}
FilterSubject Expense(std::uint32_t account, std::uint32_t type, sys::FileTime date = Day(3, 15)) {
  return {account, 0, type, true, date};
}

// A 0 is read differently by field: as an account it lets any account pass, as a type it rejects
// bookings of that kind and leaves the other kind alone.
TEST(BookingsFilterTest, AcceptsByAccountTypeOfItsKindAndPeriod) {
  struct Case {
    std::string what;
    BookingsFilter filter;
    FilterSubject subject;
    bool passes;
  };
  const Case cases[] = {
      {"a new filter passes an income", BookingsFilter{}, Income(7, 3), true},
      {"a new filter passes an expense", BookingsFilter{}, Expense(7, 5), true},
      {"account 0 means any", Filter(0, kAll, kAll), Income(7, 3), true},
      {"the chosen account", Filter(7, kAll, kAll), Expense(7, 5), true},
      {"another account", Filter(8, kAll, kAll), Expense(7, 5), false},
      {"income type none rejects incomes", Filter(kAll, 0, kAll), Income(7, 3), false},
      {"income type none keeps expenses", Filter(kAll, 0, kAll), Expense(7, 5), true},
      {"expense type none rejects expenses", Filter(kAll, kAll, 0), Expense(7, 5), false},
      {"expense type none keeps incomes", Filter(kAll, kAll, 0), Income(7, 3), true},
      {"the chosen expense type", Filter(kAll, kAll, 5), Expense(7, 5), true},
      {"another expense type", Filter(kAll, kAll, 6), Expense(7, 5), false},
      {"an expense type says nothing of incomes", Filter(kAll, kAll, 6), Income(7, 3), true},
      {"the chosen income type", Filter(kAll, 3, kAll), Income(7, 3), true},
      {"another income type", Filter(kAll, 4, kAll), Income(7, 3), false},
      {"the first day", Filter(kAll, kAll, kAll, Day(3, 1), Day(3, 31)), Income(7, 3, Day(3, 1)), true},
      {"the last day", Filter(kAll, kAll, kAll, Day(3, 1), Day(3, 31)), Income(7, 3, Day(3, 31)), true},
      {"the day before", Filter(kAll, kAll, kAll, Day(3, 1), Day(3, 31)), Income(7, 3, Day(2, 29)), false},
      {"the day after", Filter(kAll, kAll, kAll, Day(3, 1), Day(3, 31)), Expense(7, 5, Day(4, 1)), false},
      {"a period ending before it starts", Filter(kAll, kAll, kAll, Day(3, 31), Day(3, 1)),
       Income(7, 3, Day(3, 15)), false},
  };
  // The rows share this one line, so the text in `what` is what tells a failing case apart.
  for (const Case& c : cases) EXPECT_EQ(c.filter.Accepts(c.subject), c.passes) << c.what;
}

// A trip has to satisfy both the choice and the period. The last three rows keep the choice at
// all, so the date alone decides them.
TEST(BookingsFilterTest, TripsPassByChoiceAndDeparture) {
  struct Case {
    TripChoice choice;
    bool is_private;
    sys::FileTime departure;
    bool passes;
  };
  const Case cases[] = {
      {TripChoice::kAll, true, Day(3, 15), true},
      {TripChoice::kAll, false, Day(3, 15), true},
      {TripChoice::kPrivate, true, Day(3, 15), true},
      {TripChoice::kPrivate, false, Day(3, 15), false},
      {TripChoice::kBusiness, false, Day(3, 15), true},
      {TripChoice::kBusiness, true, Day(3, 15), false},
      {TripChoice::kAll, true, Day(3, 31), true},
      {TripChoice::kAll, true, Day(4, 1), false},
      {TripChoice::kAll, true, Day(2, 29), false},
  };
  for (const Case& c : cases) {
    TripsFilter filter;
    filter.choice = c.choice;
    filter.from = Day(3, 1);
    filter.to = Day(3, 31);
    EXPECT_EQ(filter.Accepts(c.is_private, c.departure), c.passes)
        << static_cast<int>(c.choice) << " private " << c.is_private << " on " << c.departure;
  }
}

TEST(BookingsFilterTest, ListedDatesSpanWhatALoadListed) {
  ListedDates listed;
  // The dates come out of order, so neither end can be taken simply from the first or the last
  // one.
  for (const sys::FileTime date : {Day(3, 10), Day(3, 2), Day(3, 20)}) listed.Widen(date);
  EXPECT_EQ(listed.earliest, Day(3, 2));
  EXPECT_EQ(listed.latest, Day(3, 20));
  // Without the restart 2 March would remain the earliest date, since it lies before 1 May.
  listed.Restart();
  listed.Widen(Day(5, 1));  // the first date of a new load sets both
  EXPECT_EQ(listed.earliest, Day(5, 1));
  EXPECT_EQ(listed.latest, Day(5, 1));
}

}  // namespace
}  // namespace bookings
