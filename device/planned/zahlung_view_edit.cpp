// The planned payments view's editing: writing the fields, the currency,
// and the buttons post or apply, new, new periodic and delete.
#include "device/bookings/form_dates.h"
#include "device/planned/planned_commands.h"
#include "device/planned/planned_posting.h"
#include "device/planned/zahlung_view.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/currency.h"
#include "store/record_ops.h"

namespace planned {
namespace {

using namespace res::planned_view;
namespace field = store::planned_payment;

}  // namespace

store::StoreAccess CZahlungView::Access() {
  return {context().database, context().templates, context().state.store_cache};
}

// Reads all fields whatever has changed; the marks passed along with them name what to write. The
// amount is converted when another currency is chosen, so what goes to the store is in the base
// currency. This view never marks object or income, so their fixed values are only fillers.
PlannedFields CZahlungView::FormFields() {
  store::StoreAccess access = Access();
  const double amount = store::ParseAmount(ItemText(IDC_AMOUNT));
  const store::CEOID currency = currency_list_.SelectedData();
  return {.name = ItemText(IDC_NAME),
          .document_number = ItemText(IDC_DOCUMENT_NUMBER),
          .amount = currency == base_currency_
                        ? amount
                        : tables::ConvertToBase(system(), access, amount, currency, false),
          .due_date = due_date_.Get(),
          .account = account_list_.SelectedData(),
          .category = category_list_.SelectedData(),
          .object = 0,
          .income = false};
}

bool CZahlungView::Write(const PlannedMarks& marks) {
  shell::ProgramState& state = context().state;
  if (UpdatePlannedPayment(context().database, state.current_planned_payment_id, FormFields(),
                           marks)) {
    // Set only after a successful update. On failure the fields are loaded again, which replaces
    // what the user had typed.
    state.data_changed = true;
    return true;
  }
  ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
  LoadFields(state.current_planned_payment_id);
  return false;
}

// True also when there was nothing to write; false means an invalid amount or a payment that is
// gone. SaveIfModified hands this result on to its caller.
bool CZahlungView::WriteChangedFields() {
  if (context().state.current_planned_payment_id == 0) return true;
  // Account and category are not tested, because OnAccountChosen and OnCategoryChosen write them
  // at once.
  if (!marks_.name && !marks_.document_number && !marks_.amount && !marks_.due_date) return true;
  // An amount that is no amount text is never stored: the field keeps the focus.
  if (marks_.amount && !tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return false;
  // If only the name was changed, the name, due date, account and category are written, while
  // document number and amount stay unmarked. marks_ is cleared before Write because its message
  // box can take the focus from a field, and the handler for that must find nothing left to write.
  PlannedMarks marks = marks_;
  marks.due_date = marks.account = marks.category = true;
  marks_ = {};
  return Write(marks);
}

bool CZahlungView::SaveIfModified() { return WriteChangedFields(); }

void CZahlungView::OnAmountLeft() {
  // Runs before the write, so a changed amount is checked and parsed in its reformatted form. A
  // read-only field is left alone.
  if (auto* amount = ItemAs<ui::Edit>(IDC_AMOUNT); amount && !amount->IsReadOnly())
    tables::ReformatAmountField(*amount);
  WriteChangedFields();
}

void CZahlungView::OnNameChanged() {
  if (filling_) return;
  // The two flags live differently long: marks_ is cleared with each write, completed_ lasts until
  // Apply, a deletion or a new one-off payment. So Apply still knows that the name was changed
  // after leaving the field has written it.
  marks_.name = completed_.name = true;
}

void CZahlungView::OnDocumentNumberChanged() {
  if (!filling_) marks_.document_number = true;
}

void CZahlungView::OnAmountChanged() {
  const std::u16string text = ItemText(IDC_AMOUNT);
  tables::CheckAmountField(system(), text);
  if (!filling_) marks_.amount = completed_.amount = true;
  const store::CEOID currency = currency_list_.SelectedData();
  // The converted amount is refreshed only for another currency, and not while code fills the
  // fields.
  if (currency == base_currency_ || filling_) return;
  store::StoreAccess access = Access();
  const double base = tables::ConvertToBase(system(), access, store::ParseAmount(text), currency, true);
  SetItemText(IDC_BASE_AMOUNT, tables::BaseAmountText(base, currency_list_, base_currency_));
}

void CZahlungView::OnDateChanged() {
  // Without this test, loading a record into the picker could write that record straight back.
  if (filling_) return;
  marks_.due_date = true;
  WriteChangedFields();
}

void CZahlungView::OnAccountChosen() {
  completed_.account = true;
  // Names the account alone; a name or amount still marked in marks_ waits for its own write.
  if (context().state.current_planned_payment_id != 0) Write({.account = true});
}

void CZahlungView::OnCategoryChosen() {
  completed_.category = true;
  if (context().state.current_planned_payment_id != 0) Write({.category = true});
}

void CZahlungView::OnCurrencyChanged() {
  ShowItem(IDC_BASE_AMOUNT, currency_list_.SelectedData() != base_currency_);
  // The typed figure stays but its worth in the base currency changes: 100 remains 100 and
  // converts differently. So a new currency counts as a changed amount.
  OnAmountChanged();
}

void CZahlungView::OnPostOrApply() {
  if (list_mode_) {
    Post();
  } else {
    Apply();
  }
}

// Posts the fields as they show the current planned payment, as the income
// or expense it is.
void CZahlungView::Post() {
  shell::ProgramState& state = context().state;
  const store::CEOID planned = state.current_planned_payment_id;
  const store::BudgetRecord record = LoadPlannedPayment(context().database, planned);
  if (record.ObjectId() == 0) return;
  // The record decides between income and expense, as the fields do not show it. The form lists
  // only expense types, so an income takes its type from the record.
  const bool income = record.GetUInt16(field::IsExpense) == 0;
  const bookings::BookingPrefill prefill{
      .date = due_date_.Get(),
      .document_number = ItemText(IDC_DOCUMENT_NUMBER),
      .category = income ? record.GetUInt32(field::IncomeTypeId) : category_list_.SelectedData(),
      .account = account_list_.SelectedData(),
      .currency = currency_list_.SelectedData(),
      .object = 0,
      .name = ItemText(IDC_NAME),
      .amount_text = ItemText(IDC_AMOUNT),
      .notes = {},
      .checked = false};
  state.new_record_mode = true;
  const Posting posting = PostAsBooking(
      system(), Access(), {state.current_booking_id, state.booking_id_list, state.data_changed},
      {state.current_planned_payment_id, state.planned_payment_id_list, state.data_changed},
      planned, income, prefill);
  // Any outcome but a cancelled one may have changed the planned payments, so the list is read
  // again.
  if (posting != Posting::kCancelled) Reload();
}

void CZahlungView::Apply() {
  // All four are needed: with name, amount and account changed but no category chosen, the message
  // appears and the view stays in editing mode.
  if (!(completed_.name && completed_.amount && completed_.account && completed_.category)) {
    ui::ShowMessage(system(), res::IDS_PLANNED_FIELDS_MISSING, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    return;
  }
  // Must come before Reload, which drops the marks.
  WriteChangedFields();
  completed_ = {};
  Reload();
}

void CZahlungView::OnNewOneOff() {
  shell::ProgramState& state = context().state;
  // The record exists in the store before anything is typed, so that leaving a field can update it
  // like any other. It has no row in the grid until the next Reload.
  const store::CEOID created =
      store::NewRecord(context().database, context().templates, store::Kind::PlannedPayment);
  if (created == 0) {
    ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk);
    return;
  }
  state.planned_payment_id_list.push_back(created);
  state.current_planned_payment_id = created;
  state.data_changed = true;
  EnableItem(IDC_POST_OR_APPLY, true);
  // These stay off until list mode is entered again or Reload runs.
  for (int id : {IDC_NEW_PERIODIC, IDC_DELETE, IDC_NEW_ONE_OFF}) EnableItem(id, false);
  EnterListMode(false);
  filling_ = true;
  LockFields(false);
  for (int id : {IDC_SUBJECT, IDC_DOCUMENT_NUMBER, IDC_AMOUNT}) SetItemText(id, u"");
  account_list_.SelectByText(u"");
  category_list_.SelectByText(u"");
  due_date_.Set(bookings::Today());
  store::StoreAccess access = Access();
  ShowCurrency(store::GetEntryCurrency(access, bookings::MidnightOf(bookings::Today()))
                   .value_or(base_currency_));
  SetItemText(IDC_NAME, system().LoadString(res::IDS_NEW_ENTRY_NAME));
  filling_ = false;
  // Cleared after the defaults are in place, so Apply demands that the user change name, amount,
  // account and category.
  marks_ = {};
  completed_ = {};
  if (auto* name = ItemAs<ui::Edit>(IDC_NAME)) {
    system().SetFocus(*name);
    // Selects the whole default name, so that typing replaces it.
    name->SetSelection(0, -1);
  }
}

void CZahlungView::OnNewPeriodic() {
  shell::ShellContext& shared = context();
  shared.state.new_record_mode = true;
  shared.state.planned_is_income = false;
  if (!RunPlannedPaymentEditor(shared)) return;
  Reload();
}

void CZahlungView::OnDelete() {
  const int row = grid_.SelectedRow();
  if (row < 0) return;
  if (ui::ShowMessage(system(), res::IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel,
                      ui::Icon::kQuestion) != ui::kIdOk) {
    return;
  }
  shell::ProgramState& state = context().state;
  const store::CEOID id = grid_.Key(row);
  // After a failure the steps below still run, and Reload shows what the store really holds.
  if (!store::DeleteRecordOfKind(context().database, store::Kind::PlannedPayment, id))
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
  state.data_changed = true;
  std::erase(state.planned_payment_id_list, id);
  marks_ = {};
  completed_ = {};
  Reload();
}

}  // namespace planned
