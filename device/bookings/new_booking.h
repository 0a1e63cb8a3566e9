#pragma once
// Creating bookings for the booking dialogs. Each new booking is appended to
// the session's list and made current; when the store cannot create it the
// user sees message 1025 and the session stays as it was.

#include "device/bookings/booking_session.h"
#include "device/bookings/booking_writer.h"
#include "platform/ui/window_system.h"
#include "store/store_access.h"

namespace bookings {

// A booking with the template defaults, listed and current; 0 after 1025.
store::CEOID CreateListedBooking(ui::WindowSystem& system, store::StoreAccess& access,
                                 BookingSession& session);

// A complete booking: created as above, then `lists` and the marked `texts`
// (the date always) written in the editor's two saves, and DataChanged set.
// When a save fails the booking is deleted and taken off the list again, the
// previous current booking comes back, and 1025 is shown. 0 on failure.
store::CEOID PostNewBooking(ui::WindowSystem& system, store::StoreAccess& access,
                            BookingSession& session, const BookingLists& lists,
                            const BookingTexts& texts, const BookingMarks& marks);

}  // namespace bookings
