#pragma once
// Posting bookings for the booking dialogs. Each posting is one store
// transaction: every record it writes is stored, or none is. Only once the
// transaction is committed do new bookings join the session's list (the last
// one current) and DataChanged get set; a failure shows its message and
// leaves the store and the session as they were.
//
// A posting made while another transaction is open joins it (the transfer
// posts its counter-booking inside the editor's).

#include <span>

#include "device/bookings/booking_session.h"
#include "device/bookings/booking_writer.h"
#include "device/bookings/split_dlg.h"
#include "platform/ui/window_system.h"
#include "store/store_access.h"

namespace bookings {

// A new booking of `lists` with the marked `texts` (the date always). Its
// object id; 0 after message 1025.
store::CEOID PostNewBooking(ui::WindowSystem& system, store::StoreAccess& access,
                            BookingSession& session, const BookingLists& lists,
                            const BookingTexts& texts, const BookingMarks& marks);

// The stored booking `booking` written again with the form's values. False
// after message 1029 (the booking is gone or cannot be written).
bool PostEditedBooking(ui::WindowSystem& system, store::StoreAccess& access,
                       BookingSession& session, store::CEOID booking, const BookingLists& lists,
                       const BookingTexts& texts, const BookingMarks& marks);

// A new booking per part (`lists` and `texts` with the part's account and
// amount) and, when `replaced` is not 0, the booking edited deleted: it leaves
// the list only when every part was written. False after message 1025.
bool PostSplitParts(ui::WindowSystem& system, store::StoreAccess& access, BookingSession& session,
                    BookingLists lists, BookingTexts texts, const BookingMarks& marks,
                    std::span<const SplitPart> parts, store::CEOID replaced);

}  // namespace bookings
