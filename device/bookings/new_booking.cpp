#include "device/bookings/new_booking.h"

#include <vector>

#include "platform/ui/message_box.h"
#include "resources/resource_ids.h"
#include "store/record_ops.h"

namespace bookings {

store::CEOID CreateListedBooking(ui::WindowSystem& system, store::StoreAccess& access,
                                 BookingSession& session) {
  const store::CEOID created =
      store::NewRecord(access.database, access.templates, store::Kind::Booking);
  if (created == 0) {
    ui::ShowMessage(system, res::IDS_CREATE_FAILED, ui::Buttons::kOk);
    return 0;
  }
  session.booking_id_list.push_back(created);
  session.current_booking_id = created;
  return created;
}

store::CEOID PostNewBooking(ui::WindowSystem& system, store::StoreAccess& access,
                            BookingSession& session, const BookingLists& lists,
                            const BookingTexts& texts, const BookingMarks& marks) {
  const store::CEOID previous = session.current_booking_id;
  const store::CEOID booking = CreateListedBooking(system, access, session);
  if (booking == 0) return 0;
  if (WriteBookingLists(access.database, booking, lists) &&
      WriteBookingTexts(access.database, booking, lists, texts, marks)) {
    session.data_changed = true;
    return booking;
  }
  // A half-written booking is not left behind.
  store::DeleteRecordOfKind(access.database, store::Kind::Booking, booking);
  std::erase(session.booking_id_list, booking);
  session.current_booking_id = previous;
  ui::ShowMessage(system, res::IDS_CREATE_FAILED, ui::Buttons::kOk);
  return 0;
}

}  // namespace bookings
