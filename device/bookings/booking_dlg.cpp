/*
 * Sets up the booking editor's form and reacts to what the user does in it. OnInitDialog attaches
 * the lists, empties the form through PrepareForm, then loads the session's booking or lays a
 * prefill over it. From then on the handlers named in the message map record changes in marks_,
 * which decide whether a form may be posted and which texts are written. category_income_
 * remembers which type table the category list holds and has to follow the ticked kind.
 */
#include "device/bookings/booking_dlg.h"

#include "device/bookings/form_dates.h"
#include "device/bookings/lookup_lists.h"
#include "device/bookings/notes_dlg.h"
#include "device/shell/form_view_ex.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace bookings {
namespace {

using namespace res::booking;

}  // namespace

// The default initializer of amount_ takes access_ and currency_list_, so both must stay declared
// before it.
CBookingDlg::CBookingDlg(ui::WindowSystem& system, store::StoreAccess access,
                         BookingSession session, BookingMode mode,
                         std::optional<BookingPrefill> prefill)
    : ui::Dialog(system, res::IDD_BOOKING),
      access_(access),
      session_(session),
      mode_(mode),
      prefill_(std::move(prefill)) {}

const ui::MessageMap* CBookingDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CBookingDlg::OnKindClicked>(IDC_INCOME),
      ui::OnCommand<&CBookingDlg::OnKindClicked>(IDC_EXPENSE),
      ui::OnCommand<&CBookingDlg::OnPostClicked>(IDC_POST),
      ui::OnCommand<&CBookingDlg::OnCloseClicked>(IDC_CLOSE),
      ui::OnCommand<&CBookingDlg::MarkChecked>(IDC_CHECKED),
      ui::OnCommand<&CBookingDlg::OnNotesClicked>(IDC_NOTES),
      ui::OnCommand<&CBookingDlg::OnSplitClicked>(IDC_SPLIT),
      ui::OnCommand<&CBookingDlg::OnTransferClicked>(IDC_TRANSFER),
      ui::OnNotify<&CBookingDlg::OnNameChanged>(ui::Notify::kEditChange, IDC_NAME),
      ui::OnNotify<&CBookingDlg::OnNameChanged>(ui::Notify::kSelChange, IDC_NAME),
      ui::OnNotify<&CBookingDlg::OnDateChanged>(ui::Notify::kDateChange, IDC_DATE),
      ui::OnNotify<&CBookingDlg::OnAmountChanged>(ui::Notify::kChange, IDC_AMOUNT),
      ui::OnNotify<&CBookingDlg::OnAmountLeft>(ui::Notify::kKillFocus, IDC_AMOUNT),
      ui::OnNotify<&CBookingDlg::OnCurrencyChanged>(ui::Notify::kSelChange, IDC_CURRENCY),
      ui::OnNotify<&CBookingDlg::MarkDocumentNumber>(ui::Notify::kChange, IDC_DOCUMENT_NUMBER),
      ui::OnNotify<&CBookingDlg::MarkFolder>(ui::Notify::kChange, IDC_FOLDER),
      ui::OnNotify<&CBookingDlg::MarkLocation>(ui::Notify::kChange, IDC_LOCATION),
      ui::OnNotify<&CBookingDlg::MarkAccount>(ui::Notify::kSelChange, IDC_ACCOUNT),
      ui::OnNotify<&CBookingDlg::MarkCategory>(ui::Notify::kSelChange, IDC_CATEGORY),
      ui::OnNotify<&CBookingDlg::MarkObject>(ui::Notify::kSelChange, IDC_OBJECT),
      // Sent when the lookup tables were just filled: the category list is refilled.
      ui::OnMessage<&CBookingDlg::OnReloadData>(shell::kMsgReloadData),
  };
  // Chained to the map of ui::Dialog, so a message without an entry here goes on to the base
  // class. Both objects are static because the caller gets a pointer to the map.
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CBookingDlg::OnInitDialog() {
  currency_list_.AttachTo(*this, IDC_CURRENCY);
  category_list_.AttachTo(*this, IDC_CATEGORY);
  account_list_.AttachTo(*this, IDC_ACCOUNT);
  object_list_.AttachTo(*this, IDC_OBJECT);
  if (auto* names = ItemAs<ui::ComboBox>(IDC_NAME)) {
    for (const std::u16string& name : BookingNames(access_.database)) names->AddString(name);
  }
  // Needs the lists attached above, since it fills them.
  PrepareForm();
  if (IsNewEntry()) {
    // PrepareForm has just cleared the marks, and CheckForm refuses a new entry whose account and
    // category are unmarked.
    marks_.date = marks_.account = marks_.category = true;
    EnableItem(IDC_TRANSFER, true);
    SetText(system().LoadString(res::IDS_NEW_BOOKING_CAPTION));
  } else {
    EnableItem(IDC_TRANSFER, false);
    LoadCurrentBooking();
    SetText(system().LoadString(res::IDS_EDIT_BOOKING_CAPTION));
    // Only the amount handler looks at filling_, so loading may have set other marks. Left
    // standing, they would make Post take an untouched booking for a changed one.
    marks_ = {};
  }
  // Comes after the mode's setup because it disables the transfer button enabled above and sets
  // its own marks.
  if (prefill_) ApplyPrefill(*prefill_);
  EnableItem(IDC_REMOVE, false);
  FocusName();
  return false;
}

bool CBookingDlg::IncomeTicked() const { return IsChecked(IDC_INCOME); }

void CBookingDlg::PrepareForm() {
  filling_ = true;
  const bool income = mode_ == BookingMode::kNewIncome;
  // An edit starts with the expense button ticked too; LoadCurrentBooking then ticks the stored
  // kind. The button must be set before CategoryFill below, which reads it to pick the table.
  CheckRadioButton(IDC_INCOME, IDC_EXPENSE, income ? IDC_INCOME : IDC_EXPENSE);
  const ui::DateTime today = Today();
  amount_.Prepare(MidnightOf(today));
  FillLookupLists(system(), access_,
                  {CategoryFill(), {account_list_, store::kAccountsTable},
                   {object_list_, store::kObjectsTable}});
  for (int id : kTextEdits) SetItemText(id, u"");
  notes_.clear();
  ItemAs<ui::DatePicker>(IDC_DATE)->SetValue(today);
  SetItemText(IDC_NAME, system().LoadString(res::IDS_NEW_ENTRY_NAME));
  marks_ = {};
  filling_ = false;
}

// Changes state as well as answering: category_income_ is set here, so a caller must really fill
// the list with the result. Otherwise OnKindClicked would take the old table for the new one and
// skip the refill.
LookupFill CBookingDlg::CategoryFill() {
  category_income_ = IncomeTicked();
  return {category_list_, category_income_ ? store::kIncomeTypesTable : store::kExpenseTypesTable};
}

void CBookingDlg::FocusName() {
  auto* name = ItemAs<ui::ComboBox>(IDC_NAME);
  if (!name || !name->IsEnabled()) return;
  // With the whole text selected, typing replaces the placeholder name, which CheckForm does not
  // accept.
  name->SelectAllText();
  system().SetFocus(*name);
}

// The result is Cancel even when bookings were posted earlier in the run; posted() tells the two
// apart.
void CBookingDlg::OnCloseClicked() { EndDialog(ui::kIdCancel); }

void CBookingDlg::OnNotesClicked() {
  CNotesDlg notes(system(), notes_);
  if (notes.DoModal() == ui::kIdOk) marks_.notes = true;
}

void CBookingDlg::OnKindClicked() {
  // A click on the button already ticked keeps the chosen category. From expense to income,
  // IncomeTicked() is true while category_income_ is still false, so the list is refilled.
  if (IncomeTicked() == category_income_) return;
  FillLookupLists(system(), access_, {CategoryFill()});
  marks_.category = true;
}

void CBookingDlg::OnNameChanged() { marks_.name = true; }

void CBookingDlg::OnDateChanged() {
  marks_.date = true;
  auto* picker = ItemAs<ui::DatePicker>(IDC_DATE);
  const ui::DateTime today = Today();
  // Midnight is compared, so a later hour of today does not count as the future. With today 10
  // March, picking 11 March puts the picker back to 10 March; an empty picker is left alone.
  if (picker->value() && DayOf(MidnightOf(*picker->value())) > today) picker->SetValue(today);
}

void CBookingDlg::OnAmountChanged() {
  // Text set by code is no change by the user, but amount_ is told of it in either case.
  if (!filling_) marks_.amount = true;
  amount_.OnAmountChanged();
}

void CBookingDlg::OnAmountLeft() { amount_.OnAmountLeft(); }

void CBookingDlg::OnCurrencyChanged() {
  amount_.OnCurrencyChanged();
  marks_.account = marks_.category = true;
}

std::intptr_t CBookingDlg::OnReloadData(std::intptr_t, std::intptr_t) {
  // The refill replaces the entries, so the selection is carried over by its id rather than its
  // position.
  const store::CEOID selected = category_list_.SelectedData();
  FillLookupList(access_, CategoryFill());
  category_list_.SelectByData(selected);
  return 0;
}

}  // namespace bookings
