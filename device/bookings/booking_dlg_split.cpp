// The booking editor's split and transfer: booking the parts of a split, and
// handing a posted booking to the transfer dialog.
#include "device/bookings/booking_dlg.h"

#include <vector>

#include "device/bookings/new_booking.h"
#include "device/bookings/transfer_dlg.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/record_ops.h"

namespace bookings {

void CBookingDlg::OnSplitClicked() {
  if (!CheckForm()) return;
  BookingTexts texts = FormTexts();
  CSplitDlg split(system(), access_, texts.amount, !IncomeTicked());
  if (split.DoModal() != ui::kIdOk) return;
  BookSplitParts(split.parts(), std::move(texts));
}

void CBookingDlg::BookSplitParts(const std::vector<SplitPart>& parts, BookingTexts texts) {
  // A part takes the form's texts, but neither its notes nor its check mark.
  const BookingMarks marks{.name = true, .folder = true, .location = true,
                           .document_number = true, .amount = true};
  BookingLists lists = FormLists();
  const store::CEOID edited = session_.current_booking_id;
  bool written = false;
  for (const SplitPart& part : parts) {
    lists.account = part.account;
    texts.amount = part.amount;
    written = PostNewBooking(system(), access_, session_, lists, texts, marks) != 0 || written;
  }
  // Without any part written the booking edited stays as it is.
  if (!written) return;
  if (!IsNewEntry()) {
    store::DeleteRecordOfKind(access_.database, store::Kind::Booking, edited);
    std::erase(session_.booking_id_list, edited);
    // The form now takes a new entry: posting it must not overwrite the last part.
    mode_ = BookingMode::kNewExpense;
    SetText(system().LoadString(res::IDS_NEW_BOOKING_CAPTION));
  }
  PrepareForm();
  FocusName();
}

void CBookingDlg::OnTransferClicked() {
  if (!Post()) return;
  CTransferDlg transfer(system(), access_, session_);
  transfer.DoModal();
  EndDialog(ui::kIdOk);
}

}  // namespace bookings
