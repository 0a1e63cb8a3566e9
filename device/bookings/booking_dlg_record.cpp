// The booking editor's record side: loading the booking edited, applying a
// prefill, and posting.
#include "device/bookings/booking_dlg.h"

#include "device/bookings/form_dates.h"
#include "device/bookings/lookup_lists.h"
#include "device/bookings/new_booking.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/budget_record.h"

namespace bookings {
namespace {

using namespace res::booking;
namespace field = store::booking;

constexpr int kLists[] = {IDC_CURRENCY, IDC_CATEGORY, IDC_ACCOUNT, IDC_OBJECT};

}  // namespace

// Reads the session's booking afresh, both when the dialog opens and after an edit could not be
// written. Callers clear marks_ afterwards, because filling_ holds back only the amount's mark.
void CBookingDlg::LoadCurrentBooking() {
  filling_ = true;
  store::BudgetRecord record;
  record.LoadRecord(session_.current_booking_id, store::LoadBy::ObjectId, access_.database,
                    store::Kind::Booking);
  // An id of 0 means that no booking was read.
  if (record.ObjectId() == 0) {
    LockForm();
    filling_ = false;
    return;
  }
  // The stored amount is in the base currency: the form shows it so.
  amount_.ShowCurrency(amount_.base_currency());
  SetItemText(IDC_DOCUMENT_NUMBER, record.GetString(field::DocumentNumber));
  ItemAs<ui::DatePicker>(IDC_DATE)->SetValue(DayOf(record.GetFileTime(field::Date)));
  SetItemText(IDC_AMOUNT, store::FormatAmount(record.GetDouble(field::Amount)));
  SetItemText(IDC_NAME, record.GetString(field::Name));
  SetItemText(IDC_FOLDER, record.GetString(field::Folder));
  SetItemText(IDC_LOCATION, record.GetString(field::Location));
  notes_ = record.GetString(field::Notes);
  account_list_.SelectByData(record.GetUInt32(field::AccountId));
  object_list_.SelectByData(record.GetUInt32(field::ObjectId));
  // The order matters: the kind is ticked, CategoryFill picks the table by it, and only then can
  // the category be found in the list. With IsExpense 1 the expense types are filled in and
  // ExpenseTypeId is selected.
  const bool income = record.GetUInt16(field::IsExpense) == 0;
  CheckRadioButton(IDC_INCOME, IDC_EXPENSE, income ? IDC_INCOME : IDC_EXPENSE);
  FillLookupLists(system(), access_, {CategoryFill()});
  category_list_.SelectByData(
      record.GetUInt32(income ? field::IncomeTypeId : field::ExpenseTypeId));
  Check(IDC_CHECKED, record.GetUInt16(field::Checked) == 1);
  filling_ = false;
}

// The empty name alone makes CheckForm refuse a posting, so controls left enabled here, such as
// the notes button, cannot lead to a write. FocusName leaves the disabled name field alone.
void CBookingDlg::LockForm() {
  for (int id : kTextEdits) {
    SetItemText(id, u"");
    ItemAs<ui::Edit>(id)->SetReadOnly(true);
  }
  SetItemText(IDC_NAME, u"");
  EnableItem(IDC_NAME, false);
  EnableItem(IDC_DATE, false);
  for (int id : kLists) {
    ItemAs<ui::ComboBox>(id)->SetSelection(-1);
    EnableItem(id, false);
  }
  notes_.clear();
}

// Expects the form as PrepareForm left it: the category is looked up in the type table of the
// mode's kind. Folder and location have no prefill and stay empty and unmarked.
void CBookingDlg::ApplyPrefill(const BookingPrefill& prefill) {
  filling_ = true;
  // Set before the amount, whose text is meant in this currency.
  if (prefill.currency != 0) amount_.ShowCurrency(prefill.currency);
  SetItemText(IDC_DOCUMENT_NUMBER, prefill.document_number);
  const ui::DateTime date = DayOf(prefill.date);
  ItemAs<ui::DatePicker>(IDC_DATE)->SetValue(date);
  SetItemText(IDC_AMOUNT, prefill.amount_text);
  SetItemText(IDC_NAME, prefill.name);
  account_list_.SelectByData(prefill.account);
  category_list_.SelectByData(prefill.category);
  object_list_.SelectByData(prefill.object);
  Check(IDC_CHECKED, prefill.checked);
  notes_ = prefill.notes;
  filling_ = false;
  // WriteBooking skips unmarked texts, so values filled in by code must be marked like typed ones.
  // Set after the fields, the marks do not depend on which controls report a change.
  marks_.document_number = marks_.date = marks_.amount = marks_.name = marks_.account =
      marks_.category = marks_.object = marks_.checked = marks_.notes = true;
  // The message only informs; the prefill carries on whatever the date.
  if (date > Today()) ui::ShowMessage(system(), res::IDS_DATE_IN_FUTURE, ui::Buttons::kOk);
  EnableItem(IDC_TRANSFER, false);
  EnableItem(IDC_SPLIT, false);
}

bool CBookingDlg::CheckForm() {
  // When this fails, the message about missing fields below is not shown.
  if (!tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return false;
  const std::u16string name = ItemText(IDC_NAME);
  // The placeholder name counts as no name, and an amount of 0 as no amount: "Loyer" with "0" is
  // refused. The object may stay unselected. The marks are asked of a new entry only; an edit may
  // leave amount, account and category as stored.
  const bool complete = !name.empty() && name != system().LoadString(res::IDS_NEW_ENTRY_NAME) &&
                        store::ParseAmount(ItemText(IDC_AMOUNT)) != 0.0 &&
                        account_list_.SelectedData() != 0 && category_list_.SelectedData() != 0 &&
                        currency_list_.SelectedData() != 0 &&
                        (!IsNewEntry() || (marks_.amount && marks_.account && marks_.category));
  if (!complete) {
    ui::ShowMessage(system(), res::IDS_BOOKING_FIELDS_MISSING, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    FocusName();
  }
  return complete;
}

BookingLists CBookingDlg::FormLists() const {
  return {.account = account_list_.SelectedData(),
          .object = object_list_.SelectedData(),
          .category = category_list_.SelectedData(),
          .income = IncomeTicked()};
}

// Not const, since converting the amount to the base currency may store a factor. The notes come
// from notes_, as the form has no field for them, and an empty date picker gives today.
BookingTexts CBookingDlg::FormTexts() {
  const ui::DatePicker* date = ItemAs<ui::DatePicker>(IDC_DATE);
  return {
      .name = ItemText(IDC_NAME),
      .folder = ItemText(IDC_FOLDER),
      .location = ItemText(IDC_LOCATION),
      .document_number = ItemText(IDC_DOCUMENT_NUMBER),
      .notes = notes_,
      .checked = IsChecked(IDC_CHECKED),
      .amount = amount_.AmountInBase(),
      .date = MidnightOf(date->value().value_or(Today()))};
}

// Replaces the base class's handling, so that OK does not close the dialog by itself; Post decides
// whether it ends.
void CBookingDlg::OnOK() { Post(); }

bool CBookingDlg::Post() {
  if (!CheckForm()) return false;
  // Compares no values: a field changed and then typed back still counts as a change.
  if (!IsNewEntry() && !marks_.Any()) {
    ui::ShowMessage(system(), res::IDS_NOTHING_CHANGED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }
  // The texts first: converting the amount may store a missing factor.
  const BookingTexts texts = FormTexts();
  if (IsNewEntry()) {
    // A failure leaves the form as typed for another try.
    if (PostNewBooking(system(), access_, session_, FormLists(), texts, marks_) == 0) return false;
  } else if (!PostEditedBooking(system(), access_, session_, session_.current_booking_id,
                                FormLists(), texts, marks_)) {
    // What was typed is dropped here, unlike for a new entry. The form shows the booking as
    // stored, or is locked when it can no longer be read, and the cleared marks match that state.
    LoadCurrentBooking();
    marks_ = {};
    return false;
  }
  posted_ = true;
  // Only a new entry without a prefill goes on to an empty form. The true answered in both cases
  // is what OnTransferClicked waits for before it opens the transfer.
  if (!IsNewEntry() || prefill_) {
    EndDialog(ui::kIdOk);
    return true;
  }
  PrepareForm();
  FocusName();
  return true;
}

}  // namespace bookings
