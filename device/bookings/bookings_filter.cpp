/*
 * Tests one record at a time against a filter's fields and widens a running date range, without
 * reading the store or checking whether the filter is active.
 */
#include "device/bookings/bookings_filter.h"

#include <algorithm>

namespace bookings {
namespace {

bool InPeriod(sys::FileTime from, sys::FileTime to, sys::FileTime date) {
  return from <= date && date <= to;
}

// A type reference passes `type` when it is the all value or that very entry;
// 0 passes nothing.
bool TypeMatches(std::uint32_t wanted, std::uint32_t type) {
  return wanted != 0 && (wanted == kAnyEntry || wanted == type);
}

}  // namespace

void ListedDates::Widen(sys::FileTime date) {
  // Restart clears only the flag, so the bounds may still hold an earlier load's dates; the first
  // date overwrites both.
  if (!any) {
    earliest = latest = date;
    any = true;
    return;
  }
  earliest = std::min(earliest, date);
  latest = std::max(latest, date);
}

bool BookingsFilter::Accepts(const FilterSubject& subject) const {
  const bool any_account = account == 0 || account == kAnyEntry;
  if (!any_account && account != subject.account) return false;
  // Only the type of the subject's own kind counts: an expense_type of 0 hides every expense while
  // incomes still pass by income_type.
  const bool type_passes = subject.is_expense ? TypeMatches(expense_type, subject.expense_type)
                                              : TypeMatches(income_type, subject.income_type);
  return type_passes && InPeriod(from, to, subject.date);
}

bool TripsFilter::Accepts(bool is_private, sys::FileTime departure) const {
  if (choice == TripChoice::kPrivate && !is_private) return false;
  if (choice == TripChoice::kBusiness && is_private) return false;
  return InPeriod(from, to, departure);
}

}  // namespace bookings
