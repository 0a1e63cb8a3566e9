#pragma once
// The date of a QIF "D" line, read in two steps because the order of day and
// month is decided once for a whole file: ParseDate takes the line's three
// numbers apart, Resolve makes the calendar date in the order chosen.
//
// Read: three numbers separated by "/", "." or "-" with blanks anywhere
// between ("6/ 1/94"), the year after an apostrophe ("1/19'20", "8/31' 0",
// "2/10'2020"), YYYY-MM-DD (any of the three separators) and YYYYMMDD. Text
// after a complete date is dropped ("03/25/099Share Withdrawal"). Years:
// four digits as written; three digits count from 1900 (a common bank
// export fault: 099 is 1999, 100 is 2000); one or two digits are 2000 to
// 2081 for 00 to 81 and 1982 to 1999 for 82 to 99, and always 20xx after an
// apostrophe.

#include <optional>
#include <string_view>

#include "platform/sys/clock.h"

namespace connector::qif {

struct DateParts {
  int first = 0;   // month or day, as the order says; the month when year_first
  int second = 0;  // the other one
  int year = 0;
  bool year_first = false;  // written year first: the order is known
};

// nullopt when the value holds no date of the forms above.
std::optional<DateParts> ParseDate(std::u16string_view value);

// The day at 00:00; nullopt when it is no calendar date in that order.
std::optional<sys::FileTime> Resolve(const DateParts& parts, bool day_first);

}  // namespace connector::qif
