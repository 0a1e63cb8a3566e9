/*
 * Shows the current booking and writes edited notes back into it. ShowBooking loads the record,
 * remembers its id in shown_booking_ and clears notes_changed_; typing sets that flag, and
 * StorePendingNotes acts on it when the focus leaves, on a save request or when the record
 * changes. Pending notes have to be stored before ShowBooking runs, since it overwrites both the
 * notes field and the remembered id.
 */
#include "device/bookings/ein_aus_view.h"

#include <string>

#include "device/bookings/lookup_lists.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "platform/sys/clock.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/budget_record.h"

namespace bookings {
namespace {

using namespace res::booking_view;
namespace field = store::booking;

// The load's result is not passed on: callers recognise a booking that could not be read by an
// ObjectId of 0.
store::BudgetRecord LoadBooking(store::BudgetDatabase& database, std::uint32_t booking) {
  store::BudgetRecord record;
  record.LoadRecord(booking, store::LoadBy::ObjectId, database, store::Kind::Booking);
  return record;
}

}  // namespace

CEinAusView::CEinAusView(shell::ShellContext& context, int row)
    : shell::COrvendalBaseView(context, row) {}

const ui::MessageMap* CEinAusView::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&CEinAusView::OnNotesChanged>(ui::Notify::kChange, IDC_NOTES),
      ui::OnNotify<&CEinAusView::OnNotesLeft>(ui::Notify::kKillFocus, IDC_NOTES),
  };
  // Messages without an entry here go on to the base view's map. The map is static because the
  // returned pointer has to outlive the call.
  static const ui::MessageMap kMap{kEntries, shell::COrvendalBaseView::GetMessageMap()};
  return &kMap;
}

void CEinAusView::OnInitialUpdate() {
  shell::COrvendalBaseView::OnInitialUpdate();
  ShowBooking();
}

bool CEinAusView::SaveIfModified() {
  if (!StorePendingNotes()) ShowBooking();
  return true;
}

void CEinAusView::ShowCurrentRecord() {
  // A new booking made through the editor reaches here without a save first.
  StorePendingNotes();
  // Runs whether or not the notes could be stored, because the fields have to move on to the new
  // current booking either way.
  ShowBooking();
}

void CEinAusView::OnNotesLeft() {
  if (!StorePendingNotes()) ShowBooking();
}

void CEinAusView::ShowBooking() {
  store::BudgetDatabase& database = context().database;
  const store::BudgetRecord booking = LoadBooking(database, context().state.current_booking_id);
  // Taken from the loaded record and not from the requested id, so a booking that cannot be read
  // leaves 0 here and no later write can aim at it.
  shown_booking_ = booking.ObjectId();
  const bool found = shown_booking_ != 0;
  const bool income = booking.GetUInt16(field::IsExpense) == 0;
  // An empty record reads as income, its IsExpense being 0, so without this test the label would
  // switch to the income text with no booking shown.
  if (found) {
    SetItemText(IDC_CATEGORY_LABEL, system().LoadString(income ? res::IDS_LABEL_INCOME_TYPE
                                                               : res::IDS_LABEL_EXPENSE_TYPE));
  }
  // An empty record answers empty texts and 0 ids, which name no entry.
  SetItemText(IDC_NAME, booking.GetString(field::Name));
  SetItemText(IDC_CATEGORY, EntryText(database, booking.GetUInt32(income ? field::IncomeTypeId
                                                                         : field::ExpenseTypeId)));
  SetItemText(IDC_FOLDER, booking.GetString(field::Folder));
  SetItemText(IDC_LOCATION, booking.GetString(field::Location));
  SetItemText(IDC_ACCOUNT, EntryText(database, booking.GetUInt32(field::AccountId)));
  // Date and amount ask for an empty text outright, since formatting a missing value would still
  // put something in the field.
  SetItemText(IDC_DATE, found ? sys::ShortDateText(sys::ToSystemTime(
                                    booking.GetFileTime(field::Date)))
                              : std::u16string());
  SetItemText(IDC_AMOUNT,
              found ? store::FormatAmount(booking.GetDouble(field::Amount)) : std::u16string());
  SetItemText(IDC_DOCUMENT_NUMBER, booking.GetString(field::DocumentNumber));
  SetItemText(IDC_SUBJECT, u"");
  SetItemText(IDC_NOTES, booking.GetString(field::Notes));
  // Showing the stored notes is no edit; cleared before disabling, which may
  // take the focus from the notes field.
  notes_changed_ = false;
  EnableItem(IDC_NOTES, found);
}

bool CEinAusView::StorePendingNotes() {
  if (!notes_changed_) return true;
  // Cleared before the write, so that if the message box below takes the focus and OnNotesLeft
  // runs again, it finds nothing pending and shows no second message.
  notes_changed_ = false;
  store::BudgetDatabase& database = context().database;
  // Uses shown_booking_ because current_booking_id may already name another booking: with 7 on
  // screen and 9 now current, the typed notes still go into 7. The fresh read keeps the other
  // fields as they are stored now.
  store::BudgetRecord booking = LoadBooking(database, shown_booking_);
  // The tests run in order, so an empty record from a vanished booking never reaches UpdateRecord.
  if (booking.ObjectId() != 0 && booking.SetString(field::Notes, ItemText(IDC_NOTES)) &&
      database.UpdateRecord(booking)) {
    context().state.data_changed = true;
    return true;
  }
  ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
  return false;
}

}  // namespace bookings
