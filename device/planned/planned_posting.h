#pragma once
// Turning a planned payment into a booking: the booking editor opens in its
// prefilled mode (the user may change every field) and, once it has posted
// the booking, the planned payment is deleted, so that each occurrence is
// booked exactly once. The other occurrences of a series are untouched.

#include "device/bookings/booking_session.h"
#include "device/planned/planned_session.h"
#include "store/budget_record.h"
#include "store/store_access.h"

namespace ui {
class WindowSystem;
}

namespace planned {

enum class Posting {
  kNothing,    // no planned payment to post
  kCancelled,  // the editor closed without posting: nothing changed
  kPosted,     // booked, and the planned payment deleted
  kNotDeleted  // booked, but the planned payment could not be deleted (1029 shown)
};

// The editor's prefill for the stored planned payment `record`: its texts,
// due date, lists and amount. The amount is stored in the base currency, so
// the prefill names `base_currency` for it.
bookings::BookingPrefill PrefillOf(const store::BudgetRecord& record, store::CEOID base_currency);

// Runs the booking editor for a new income or expense with `prefill`. When
// it posts, deletes the planned payment `planned` (its id as it was before
// the editor opened) and takes it off the session's list (current: 0 when it
// was current). A planned payment that cannot be deleted then is reported
// with 1029, never kept silently: it would be booked twice. Every change
// sets DataChanged.
Posting PostAsBooking(ui::WindowSystem& system, store::StoreAccess access,
                      bookings::BookingSession bookings, PlannedSession session,
                      store::CEOID planned, bool income, const bookings::BookingPrefill& prefill);

// Posts the session's current planned payment as it is stored; kNothing,
// showing nothing, when there is none or it is gone.
Posting PostCurrentPlannedPayment(ui::WindowSystem& system, store::StoreAccess access,
                                  bookings::BookingSession bookings, PlannedSession session);

}  // namespace planned
