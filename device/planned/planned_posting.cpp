/*
 * Opens the booking editor with a stored planned payment's values and removes that payment once
 * the booking is posted. PostCurrentPlannedPayment loads the record and hands it through PrefillOf
 * to PostAsBooking, which runs the editor and then the deletion. The session is passed by value
 * but holds references, so the list, current id and changed flag are updated in the caller's
 * state.
 */
#include "device/planned/planned_posting.h"

#include "device/bookings/booking_dlg.h"
#include "device/planned/planned_writer.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/message_box.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/record_ops.h"

namespace planned {
namespace {

namespace field = store::planned_payment;

bool IsIncome(const store::BudgetRecord& record) {
  return record.GetUInt16(field::IsExpense) == 0;
}

}  // namespace

bookings::BookingPrefill PrefillOf(const store::BudgetRecord& record, store::CEOID base_currency) {
  // The kind selects the category field: IsExpense 0 reads IncomeTypeId, any other value
  // ExpenseTypeId.
  const bool income = IsIncome(record);
  return {.date = record.GetFileTime(field::DueDate),
          .document_number = record.GetString(field::DocumentNumber),
          .category = record.GetUInt32(income ? field::IncomeTypeId : field::ExpenseTypeId),
          .account = record.GetUInt32(field::AccountId),
          .currency = base_currency,
          .object = record.GetUInt32(field::ObjectId),
          .name = record.GetString(field::Name),
          .amount_text = store::FormatAmount(record.GetDouble(field::Amount)),
          .notes = {},
          .checked = false};
}

Posting PostAsBooking(ui::WindowSystem& system, store::StoreAccess access,
                      bookings::BookingSession bookings, PlannedSession session,
                      store::CEOID planned, bool income, const bookings::BookingPrefill& prefill) {
  bookings::CBookingDlg editor(
      system, access, bookings,
      income ? bookings::BookingMode::kNewIncome : bookings::BookingMode::kNewExpense, prefill);
  if (editor.DoModal() != ui::kIdOk || !editor.posted()) return Posting::kCancelled;
  // Set before the deletion, since the booking exists by now even if the planned payment cannot be
  // removed.
  session.data_changed = true;
  if (!store::DeleteRecordOfKind(access.database, store::Kind::PlannedPayment, planned)) {
    ui::ShowMessage(system, res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return Posting::kNotDeleted;
  }
  std::erase(session.planned_payment_id_list, planned);
  // A current id that names another payment is kept.
  if (session.current_planned_payment_id == planned) session.current_planned_payment_id = 0;
  return Posting::kPosted;
}

Posting PostCurrentPlannedPayment(ui::WindowSystem& system, store::StoreAccess access,
                                  bookings::BookingSession bookings, PlannedSession session) {
  // The id is taken once, so that loading, posting and deletion all concern the same payment.
  const store::CEOID planned = session.current_planned_payment_id;
  if (planned == 0) return Posting::kNothing;
  const store::BudgetRecord record = LoadPlannedPayment(access.database, planned);
  if (record.ObjectId() == 0) return Posting::kNothing;
  const store::CEOID base = tables::GetBaseCurrency(system, access, true);
  return PostAsBooking(system, access, bookings, session, planned, IsIncome(record),
                       PrefillOf(record, base));
}

}  // namespace planned
