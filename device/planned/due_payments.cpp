/*
 * Finds the planned payments whose due date lies before a limit, by walking all records of that
 * kind. The caller gets the limit from DueLimit once and passes it on, so AnyDue and DuePayments
 * agree even if midnight passes between them.
 */
#include "device/planned/due_payments.h"

#include "device/bookings/form_dates.h"
#include "device/planned/planned_series.h"
#include "store/record_cursor.h"

namespace planned {
namespace {

namespace field = store::planned_payment;

bool IsDue(const store::BudgetRecord& record, sys::FileTime limit) {
  return record.GetFileTime(field::DueDate) < limit;
}

}  // namespace

// At 14:30 on 5 March the limit is 0:00 on 6 March: a payment dated 23:59 on the 5th is due, one
// dated exactly 0:00 on the 6th isn't, as IsDue compares strictly.
sys::FileTime DueLimit(const sys::SystemTime& now) {
  return bookings::MidnightOf({.year = now.year, .month = now.month, .day = now.day}) + kDayLength;
}

bool AnyDue(store::BudgetDatabase& database, sys::FileTime limit) {
  for (store::RecordCursor walk(database, store::Kind::PlannedPayment); !walk.AtEnd();
       walk.Advance()) {
    if (IsDue(walk.Current(), limit)) return true;
  }
  return false;
}

std::vector<DuePayment> DuePayments(store::BudgetDatabase& database, sys::FileTime limit) {
  std::vector<DuePayment> due;
  for (store::RecordCursor walk(database, store::Kind::PlannedPayment); !walk.AtEnd();
       walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    if (!IsDue(record, limit)) continue;
    due.push_back({record.ObjectId(), record.GetFileTime(field::DueDate),
                   record.GetString(field::Name), record.GetDouble(field::Amount)});
  }
  return due;
}

}  // namespace planned
