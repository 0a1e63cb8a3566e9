/*
 * Builds the opposite booking to the session's current one and posts it. Opening the dialog loads
 * the posted booking, derives the counter kind from it and locks the account that booking already
 * uses. Posting runs the account check, then the completeness check, then PostNewBooking, and the
 * dialog closes only when that returns an id.
 */
#include "device/bookings/transfer_dlg.h"

#include "device/bookings/lookup_lists.h"
#include "device/bookings/new_booking.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/budget_record.h"

namespace bookings {
namespace {

using namespace res::transfer;
namespace field = store::booking;

}  // namespace

CTransferDlg::CTransferDlg(ui::WindowSystem& system, store::StoreAccess access,
                           BookingSession session)
    : ui::Dialog(system, res::IDD_TRANSFER), access_(access), session_(session) {}

const ui::MessageMap* CTransferDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CTransferDlg::OnPostClicked>(IDC_POST),
      ui::OnCommand<&CTransferDlg::OnCloseClicked>(IDC_CLOSE),
      ui::OnNotify<&CTransferDlg::OnAccountChosen>(ui::Notify::kSelChange, IDC_SOURCE_ACCOUNT),
      ui::OnNotify<&CTransferDlg::OnAccountChosen>(ui::Notify::kSelChange, IDC_TARGET_ACCOUNT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CTransferDlg::OnInitDialog() {
  source_list_.AttachTo(*this, IDC_SOURCE_ACCOUNT);
  target_list_.AttachTo(*this, IDC_TARGET_ACCOUNT);
  object_list_.AttachTo(*this, IDC_OBJECT);
  category_list_.AttachTo(*this, IDC_CATEGORY);
  // The accounts and objects must be listed before LoadPostedBooking selects among them. The
  // categories wait, as their table depends on the kind read there.
  FillLookupLists(system(), access_,
                  {{source_list_, store::kAccountsTable},
                   {target_list_, store::kAccountsTable},
                   {object_list_, store::kObjectsTable}});
  LoadPostedBooking();
  return true;
}

void CTransferDlg::LoadPostedBooking() {
  store::BudgetRecord posted;
  posted.LoadRecord(session_.current_booking_id, store::LoadBy::ObjectId, access_.database,
                    store::Kind::Booking);
  SetItemText(IDC_DOCUMENT_NUMBER, posted.GetString(field::DocumentNumber));
  SetItemText(IDC_AMOUNT, store::FormatAmount(posted.GetDouble(field::Amount)));
  SetItemText(IDC_NAME, posted.GetString(field::Name));
  object_list_.SelectByData(posted.GetUInt32(field::ObjectId));
  // The form does not show the date, so it is kept here for the posting.
  date_ = posted.GetFileTime(field::Date);
  // A posted expense from account A has IsExpense 1: the counter-booking becomes an income, the
  // source is fixed to A, and the target stays open. A posted income fixes the target instead.
  counter_income_ = posted.GetUInt16(field::IsExpense) == 1;
  CheckRadioButton(IDC_INCOME, IDC_EXPENSE, counter_income_ ? IDC_INCOME : IDC_EXPENSE);
  // The posted booking's own account is fixed on its side of the transfer.
  tables::CLookupCombo& fixed = counter_income_ ? source_list_ : target_list_;
  fixed.SelectByData(posted.GetUInt32(field::AccountId));
  EnableItem(counter_income_ ? IDC_SOURCE_ACCOUNT : IDC_TARGET_ACCOUNT, false);
  FillLookupLists(system(), access_,
                  {{category_list_, counter_income_ ? store::kIncomeTypesTable
                                                    : store::kExpenseTypesTable}});
}

// Two lists without a selection do not count as alike; CheckForm reports those. A changed
// selection only brings the message and keeps the choice, so OnPostClicked asks again before
// writing.
bool CTransferDlg::SameAccounts() {
  const store::CEOID source = source_list_.SelectedData();
  if (source == 0 || source != target_list_.SelectedData()) return false;
  ui::ShowMessage(system(), res::IDS_SAME_ACCOUNTS, ui::Buttons::kOk);
  return true;
}

bool CTransferDlg::CheckForm() {
  const std::u16string name = ItemText(IDC_NAME);
  // A name still equal to the IDS_NEW_ENTRY_NAME text counts as missing, and so does an amount
  // that parses to 0. The object may stay unselected.
  const bool complete = !name.empty() && name != system().LoadString(res::IDS_NEW_ENTRY_NAME) &&
                        store::ParseAmount(ItemText(IDC_AMOUNT)) != 0.0 &&
                        source_list_.SelectedData() != 0 && target_list_.SelectedData() != 0 &&
                        category_list_.SelectedData() != 0;
  if (!complete) {
    ui::ShowMessage(system(), res::IDS_BOOKING_FIELDS_MISSING, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    auto* edit = ItemAs<ui::Edit>(IDC_NAME);
    system().SetFocus(*edit);
    edit->SetSelection(0, -1);
  }
  return complete;
}

void CTransferDlg::OnPostClicked() {
  // The account check comes first and ends the attempt, so one click shows at most one of the two
  // messages.
  if (SameAccounts() || !CheckForm()) return;
  const BookingLists lists{
      .account = counter_income_ ? target_list_.SelectedData() : source_list_.SelectedData(),
      .object = object_list_.SelectedData(),
      .category = category_list_.SelectedData(),
      .income = counter_income_};
  BookingTexts texts;
  texts.name = ItemText(IDC_NAME);
  texts.document_number = ItemText(IDC_DOCUMENT_NUMBER);
  texts.amount = store::ParseAmount(ItemText(IDC_AMOUNT));
  texts.date = date_;
  // The date has no mark because PostNewBooking always writes it.
  const BookingMarks marks{.name = true, .document_number = true, .amount = true};
  // An id of 0 means the posting failed; the dialog stays open with its entries for another try.
  if (PostNewBooking(system(), access_, session_, lists, texts, marks) != 0)
    EndDialog(ui::kIdOk);
}

}  // namespace bookings

