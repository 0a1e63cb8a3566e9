// The booking editor's split and transfer: booking the parts of a split, and
// handing a posted booking to the transfer dialog.
#include "device/bookings/booking_dlg.h"

#include <vector>

#include "device/bookings/new_booking.h"
#include "device/bookings/transfer_dlg.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/ui/message_box.h"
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
  // Without every part written the booking edited stays as it is.
  const store::CEOID replaced = IsNewEntry() ? 0 : session_.current_booking_id;
  if (!PostSplitParts(system(), access_, session_, FormLists(), std::move(texts), marks, parts,
                      replaced)) {
    return;
  }
  if (replaced != 0) {
    // The form now takes a new entry: posting it must not overwrite the last part.
    mode_ = BookingMode::kNewExpense;
    SetText(system().LoadString(res::IDS_NEW_BOOKING_CAPTION));
  }
  PrepareForm();
  FocusName();
}

// The booking and its counter-booking are one transaction: when the
// counter-booking cannot be written neither stays, and the session is as it
// was. Cancelling the transfer keeps the booking.
void CBookingDlg::OnTransferClicked() {
  const std::vector<std::uint32_t> listed = session_.booking_id_list;
  const std::uint32_t current = session_.current_booking_id;
  objstore::TransactionScope transaction(access_.database);
  if (!transaction.ok()) {
    ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk);
    return;
  }
  if (!Post()) return;
  CTransferDlg transfer(system(), access_, session_);
  transfer.DoModal();
  if (!transaction.Commit()) {
    session_.booking_id_list = listed;
    session_.current_booking_id = current;
    ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk);
    EndDialog(ui::kIdCancel);
    return;
  }
  EndDialog(ui::kIdOk);
}

}  // namespace bookings
