/*
 * Writes new, edited and split bookings, each posting inside one transaction, so that its records
 * are kept together or not at all. The session's list, current booking and changed flag are
 * touched after a successful commit, which leaves them as they were when a posting fails. A
 * failure is told to the user here, and callers get 0 or false.
 */
#include "device/bookings/new_booking.h"

#include <algorithm>
#include <vector>

#include "platform/objstore/transaction_scope.h"
#include "platform/ui/message_box.h"
#include "resources/resource_ids.h"
#include "store/record_ops.h"

namespace bookings {
namespace {

void ShowFailure(ui::WindowSystem& system, int message) {
  ui::ShowMessage(system, message, ui::Buttons::kOk,
                  message == res::IDS_CHANGE_FAILED ? ui::Icon::kExclamation : ui::Icon::kNone);
}

// Lists the bookings written by a committed posting.
void List(BookingSession& session, std::span<const store::CEOID> written) {
  for (store::CEOID booking : written) session.booking_id_list.push_back(booking);
  // The last booking written becomes the current one; with none written the current booking stays,
  // but the data still counts as changed.
  if (!written.empty()) session.current_booking_id = written.back();
  session.data_changed = true;
}

}  // namespace

store::CEOID PostNewBooking(ui::WindowSystem& system, store::StoreAccess& access,
                            BookingSession& session, const BookingLists& lists,
                            const BookingTexts& texts, const BookingMarks& marks) {
  objstore::TransactionScope transaction(access.database);
  const store::CEOID booking =
      transaction.ok() ? WriteBooking(access.database, access.templates, 0, lists, texts, marks) : 0;
  // A failed write skips Commit, and the 0 covers a transaction that could not start as well.
  if (booking == 0 || !transaction.Commit()) {
    ShowFailure(system, res::IDS_CREATE_FAILED);
    return 0;
  }
  List(session, std::span(&booking, 1));
  return booking;
}

bool PostEditedBooking(ui::WindowSystem& system, store::StoreAccess& access,
                       BookingSession& session, store::CEOID booking, const BookingLists& lists,
                       const BookingTexts& texts, const BookingMarks& marks) {
  objstore::TransactionScope transaction(access.database);
  if (!transaction.ok() ||
      WriteBooking(access.database, access.templates, booking, lists, texts, marks) == 0 ||
      !transaction.Commit()) {
    ShowFailure(system, res::IDS_CHANGE_FAILED);
    return false;
  }
  // The booking keeps its id, so the session's list and current booking need no update.
  session.data_changed = true;
  return true;
}

// Writes one booking per part, with lists and texts taken by value because each part overwrites
// the account and amount in them. Parts of 30 and 70 on accounts 4 and 5 give two bookings alike
// in everything else, and the second becomes current.
bool PostSplitParts(ui::WindowSystem& system, store::StoreAccess& access, BookingSession& session,
                    BookingLists lists, BookingTexts texts, const BookingMarks& marks,
                    std::span<const SplitPart> parts, store::CEOID replaced) {
  std::vector<store::CEOID> written;
  objstore::TransactionScope transaction(access.database);
  bool ok = transaction.ok();
  for (const SplitPart& part : parts) {
    if (!ok) break;
    lists.account = part.account;
    texts.amount = part.amount;
    written.push_back(WriteBooking(access.database, access.templates, 0, lists, texts, marks));
    ok = written.back() != 0;
  }
  // Deleting the replaced booking inside the same transaction means that a failure at any step
  // keeps the original; 0 stands for nothing to replace.
  if (ok && replaced != 0)
    ok = store::DeleteRecordOfKind(access.database, store::Kind::Booking, replaced);
  if (!ok || !transaction.Commit()) {
    ShowFailure(system, res::IDS_CREATE_FAILED);
    return false;
  }
  // Waits for the commit, so a failed split leaves the old id listed. List then adds the parts and
  // moves the current booking to the last of them.
  std::erase(session.booking_id_list, replaced);
  List(session, written);
  return true;
}

}  // namespace bookings
