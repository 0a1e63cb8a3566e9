#pragma once
// Which planned payments have fallen due. An occurrence is due from 0:00 of
// its due day on, whatever time of day its DueDate holds, until it is posted
// or deleted: nothing expires and nothing is remembered between runs, so
// occurrences that fell due while the program was closed are found at the
// next start, and a clock set back makes them pending again.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/clock.h"
#include "store/budget_database.h"

namespace planned {

// The first moment at which nothing is due yet: 0:00 of the day after
// `now`'s day. A DueDate before it is due.
sys::FileTime DueLimit(const sys::SystemTime& now);

// True as soon as one planned payment is due (the walk stops there).
bool AnyDue(store::BudgetDatabase& database, sys::FileTime limit);

struct DuePayment {
  store::CEOID id;
  sys::FileTime due_date;
  std::u16string name;
  double amount;
};
// Every due planned payment, in store order.
std::vector<DuePayment> DuePayments(store::BudgetDatabase& database, sys::FileTime limit);

}  // namespace planned
