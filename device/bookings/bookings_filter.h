#pragma once
// The filters of the overview's lists, owned by the overview and set by the
// filter dialogs. The bookings filter also serves the planned payments, whose
// filter has the same fields and the same test. The overview asks a filter's
// test only while the filter is active.
//
// Lookup references hold 0 (no entry: nothing of that kind passes), the all
// value of "<Tout>" (any entry) or an entry's object id. A period includes
// both its days. A filter that no dialog has set yet passes every date.

#include <cstdint>
#include <limits>

#include "device/tables/lookup_combo.h"
#include "platform/sys/clock.h"

namespace bookings {

inline constexpr std::uint32_t kAnyEntry = tables::kAllEntries;

// The earliest and latest date listed by the overview's last load.
struct ListedDates {
  sys::FileTime earliest = 0;
  sys::FileTime latest = 0;
  bool any = false;  // a load listed something since Restart

  // A new load begins: its first listed date will set both bounds.
  void Restart() { any = false; }
  void Widen(sys::FileTime date);
};

// What the bookings filter looks at in a booking or planned payment.
struct FilterSubject {
  std::uint32_t account = 0;
  std::uint32_t income_type = 0;
  std::uint32_t expense_type = 0;
  bool is_expense = false;
  sys::FileTime date = 0;
};

struct BookingsFilter {
  bool active = false;
  bool set_up = false;  // its filter dialog ran once
  std::uint32_t account = kAnyEntry;  // 0 also means any account
  std::uint32_t income_type = kAnyEntry;
  std::uint32_t expense_type = kAnyEntry;
  sys::FileTime from = 0;
  sys::FileTime to = std::numeric_limits<sys::FileTime>::max();
  ListedDates listed;

  // True when `subject` passes: its account (unless any), the type of its
  // kind, and from <= date <= to.
  bool Accepts(const FilterSubject& subject) const;
};

enum class TripChoice : std::uint8_t { kAll, kPrivate, kBusiness };

struct TripsFilter {
  bool active = false;
  bool set_up = false;  // its filter dialog ran once
  TripChoice choice = TripChoice::kAll;
  sys::FileTime from = 0;
  sys::FileTime to = std::numeric_limits<sys::FileTime>::max();
  ListedDates listed;

  // True when the trip matches the choice and from <= departure <= to.
  bool Accepts(bool is_private, sys::FileTime departure) const;
};

}  // namespace bookings
