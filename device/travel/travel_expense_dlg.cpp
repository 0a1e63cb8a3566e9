/*
 * Enters and edits the travel expenses of the current trip. OnInitDialog fills the lists, resets
 * the form with PrepareNew and, outside new-record mode, lays the stored expense over it with
 * LoadCurrentExpense. Notifications set flags in marks_ unless filling_ is on; Apply checks the
 * form, then creates or updates a record through WriteMarked. The program state supplies the mode,
 * the trip and the expense id, and a successful Apply switches it to new-record mode with an empty
 * form for the next entry.
 */
#include "device/travel/travel_expense_dlg.h"

#include <unordered_set>

#include "device/bookings/form_dates.h"
#include "device/bookings/lookup_lists.h"
#include "device/bookings/notes_dlg.h"
#include "device/tables/currency_operations.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "store/amount_text.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace travel {
namespace {

using namespace res::travel_expense;
namespace field = store::travel_expense;

}  // namespace

CTravelExpenseDlg::CTravelExpenseDlg(shell::ShellContext& context)
    : ui::Dialog(context.system, res::IDD_TRAVEL_EXPENSE),
      context_(context),
      access_{context.database, context.templates, context.state.store_cache} {}

const ui::MessageMap* CTravelExpenseDlg::GetMessageMap() const {
  using D = CTravelExpenseDlg;
  // Both radio buttons share one handler, and the name reports typing and picking separately
  // because its combo box allows either.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::Apply>(IDC_APPLY),
      ui::OnCommand<&D::OnCloseClicked>(IDC_CLOSE),
      ui::OnCommand<&D::OnNotesClicked>(IDC_NOTES),
      ui::OnCommand<&D::OnDeductibleClicked>(IDC_DEDUCTIBLE),
      ui::OnCommand<&D::OnDeductibleClicked>(IDC_NOT_DEDUCTIBLE),
      ui::OnCommand<&D::OnCheckedClicked>(IDC_CHECKED),
      ui::OnNotify<&D::OnNameChanged>(ui::Notify::kEditChange, IDC_NAME),
      ui::OnNotify<&D::OnNameChanged>(ui::Notify::kSelChange, IDC_NAME),
      ui::OnNotify<&D::OnDateChanged>(ui::Notify::kDateChange, IDC_DATE),
      ui::OnNotify<&D::OnDocumentNumberChanged>(ui::Notify::kChange, IDC_DOCUMENT_NUMBER),
      ui::OnNotify<&D::OnAmountChanged>(ui::Notify::kChange, IDC_AMOUNT),
      ui::OnNotify<&D::OnAmountLeft>(ui::Notify::kKillFocus, IDC_AMOUNT),
      ui::OnNotify<&D::OnCurrencyChanged>(ui::Notify::kSelChange, IDC_CURRENCY),
      ui::OnNotify<&D::OnCategoryChanged>(ui::Notify::kSelChange, IDC_CATEGORY),
      ui::OnNotify<&D::OnAccountChanged>(ui::Notify::kSelChange, IDC_ACCOUNT),
      ui::OnNotify<&D::OnObjectChanged>(ui::Notify::kSelChange, IDC_OBJECT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CTravelExpenseDlg::OnInitDialog() {
  currency_list_.AttachTo(*this, IDC_CURRENCY);
  category_list_.AttachTo(*this, IDC_CATEGORY);
  account_list_.AttachTo(*this, IDC_ACCOUNT);
  object_list_.AttachTo(*this, IDC_OBJECT);
  auto* names = ItemAs<ui::ComboBox>(IDC_NAME);
  std::unordered_set<std::u16string> seen;
  for (store::RecordCursor walk(context_.database, store::Kind::TravelExpense); !walk.AtEnd();
       walk.Advance()) {
    std::u16string name = walk.Current().GetString(field::Name);
    // insert().second is true only for a name not met before, so a name used by several expenses,
    // of whatever trip, is offered once.
    if (!name.empty() && seen.insert(name).second) names->AddString(name);
  }
  store::BudgetRecord trip;
  trip.LoadRecord(context_.state.current_trip_id, store::LoadBy::ObjectId, context_.database,
                  store::Kind::Trip);
  SetItemText(IDC_TRIP, trip.GetString(store::trip::Name));
  bookings::FillLookupList(access_, {account_list_, store::kAccountsTable});
  bookings::FillLookupList(access_, {category_list_, store::kExpenseTypesTable});
  bookings::FillLookupList(access_, {object_list_, store::kObjectsTable});
  // Runs for an existing expense too: it prepares amount_ and clears the marks, neither of which
  // LoadCurrentExpense does.
  PrepareNew();
  if (!context_.state.new_record_mode) LoadCurrentExpense();
  FocusName();
  // False tells the dialog framework that the focus has already been set, here by FocusName; true
  // would let it choose the first control.
  return false;
}

// Used on opening and again after each successful Apply, so whatever one expense leaves in the
// form, its notes or its marks has to be reset here.
void CTravelExpenseDlg::PrepareNew() {
  filling_ = true;
  SetText(system().LoadString(res::IDS_NEW_TRAVEL_EXPENSE_CAPTION));
  const ui::DateTime today = bookings::Today();
  // Amount conversion starts out from today's date at midnight, the same day the date picker is
  // given below.
  amount_.Prepare(bookings::MidnightOf(today));
  CheckRadioButton(IDC_DEDUCTIBLE, IDC_NOT_DEDUCTIBLE, IDC_DEDUCTIBLE);
  Check(IDC_CHECKED, false);
  SetItemText(IDC_NAME, system().LoadString(res::IDS_NEW_ENTRY_NAME));
  for (int list : {IDC_CATEGORY, IDC_ACCOUNT, IDC_OBJECT}) ItemAs<ui::ComboBox>(list)->SetSelection(-1);
  SetItemText(IDC_AMOUNT, u"");
  SetItemText(IDC_DOCUMENT_NUMBER, u"");
  notes_.clear();
  ItemAs<ui::DatePicker>(IDC_DATE)->SetValue(today);
  // Cleared after the controls are filled, so that the form starts with nothing marked and Apply
  // disabled.
  marks_ = {};
  EnableItem(IDC_APPLY, false);
  filling_ = false;
}

// The stored amount is in the base currency: the form shows it so.
void CTravelExpenseDlg::LoadCurrentExpense() {
  store::BudgetRecord expense;
  if (!expense.LoadRecord(context_.state.current_travel_expense_id, store::LoadBy::ObjectId,
                          context_.database, store::Kind::TravelExpense)) {
    // A record that cannot be loaded leaves the form as PrepareNew set it up.
    return;
  }
  filling_ = true;
  SetText(system().LoadString(res::IDS_EDIT_TRAVEL_EXPENSE_CAPTION));
  // Chosen before the amount is filled in, so that the stored figure appears under the currency it
  // is kept in.
  amount_.ShowCurrency(amount_.base_currency());
  category_list_.SelectByData(expense.GetUInt32(field::ExpenseTypeId));
  account_list_.SelectByData(expense.GetUInt32(field::AccountId));
  object_list_.SelectByData(expense.GetUInt32(field::ObjectId));
  ItemAs<ui::DatePicker>(IDC_DATE)->SetValue(bookings::DayOf(expense.GetFileTime(field::Date)));
  SetItemText(IDC_DOCUMENT_NUMBER, expense.GetString(field::DocumentNumber));
  SetItemText(IDC_NAME, expense.GetString(field::Name));
  SetItemText(IDC_AMOUNT, expense.GetString(field::Amount));
  notes_ = expense.GetString(field::Notes);
  // Only a stored 1 selects the deductible button; any other value selects the opposite one.
  const bool deductible = expense.GetUInt16(field::IsDeductible) == 1;
  CheckRadioButton(IDC_DEDUCTIBLE, IDC_NOT_DEDUCTIBLE,
                   deductible ? IDC_DEDUCTIBLE : IDC_NOT_DEDUCTIBLE);
  Check(IDC_CHECKED, expense.GetUInt16(field::Checked) == 1);
  filling_ = false;
}

void CTravelExpenseDlg::FocusName() {
  auto* name = ItemAs<ui::ComboBox>(IDC_NAME);
  name->SelectAllText();
  system().SetFocus(*name);
}

// Shared by the change handlers; the mark passed in decides which field WriteMarked will write.
void CTravelExpenseDlg::Changed(bool& mark) {
  if (filling_) return;
  mark = true;
  EnableItem(IDC_APPLY, true);
}

void CTravelExpenseDlg::OnAmountChanged() {
  // The mark is skipped while the form is being filled, but amount_ is told of the new text in
  // either case.
  Changed(marks_.amount);
  amount_.OnAmountChanged();
}

void CTravelExpenseDlg::OnCurrencyChanged() {
  amount_.OnCurrencyChanged();
  EnableItem(IDC_APPLY, true);
}

void CTravelExpenseDlg::OnNotesClicked() {
  bookings::CNotesDlg notes(system(), notes_);
  if (notes.DoModal() == ui::kIdOk) Changed(marks_.notes);
}

// Requires a real name, an amount other than zero, an account, a category and a currency; the
// object may stay open. The placeholder name set by PrepareNew counts as missing, and a negative
// amount passes the zero test.
bool CTravelExpenseDlg::CheckForm() {
  // Invalid amount text ends the check here, before ParseAmount is asked and without the message
  // about missing fields.
  if (!tables::AmountFieldsValid(*this, {IDC_AMOUNT})) return false;
  const std::u16string name = ItemText(IDC_NAME);
  const bool complete = !name.empty() && name != system().LoadString(res::IDS_NEW_ENTRY_NAME) &&
                        store::ParseAmount(ItemText(IDC_AMOUNT)) != 0.0 &&
                        account_list_.SelectedData() != 0 && category_list_.SelectedData() != 0 &&
                        currency_list_.SelectedData() != 0;
  if (!complete) {
    ui::ShowMessage(system(), res::IDS_BOOKING_FIELDS_MISSING, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    FocusName();
  }
  return complete;
}

// Writes the marked fields only, so an update keeps the other values of the loaded record. With
// `is_new`, the date and the deductible choice are written as well, because the form presets them
// and the user may accept them without a change.
void CTravelExpenseDlg::WriteMarked(store::BudgetRecord& expense, bool is_new) {
  if (marks_.category) expense.SetUInt32(field::ExpenseTypeId, category_list_.SelectedData());
  if (marks_.object) expense.SetUInt32(field::ObjectId, object_list_.SelectedData());
  if (marks_.account) expense.SetUInt32(field::AccountId, account_list_.SelectedData());
  const auto& day = ItemAs<ui::DatePicker>(IDC_DATE)->value();
  // An empty picker writes no date. A chosen day is stored as its midnight, so no time of day is
  // kept.
  if ((marks_.date || is_new) && day) expense.SetFileTime(field::Date, bookings::MidnightOf(*day));
  if (marks_.document_number)
    expense.SetString(field::DocumentNumber, ItemText(IDC_DOCUMENT_NUMBER));
  // The amount is converted before it is stored: what goes into the record is the base currency
  // value, not the text of the field.
  if (marks_.amount) expense.SetString(field::Amount, store::FormatAmount(amount_.AmountInBase()));
  if (marks_.name) expense.SetString(field::Name, ItemText(IDC_NAME));
  if (marks_.notes) expense.SetString(field::Notes, notes_);
  if (marks_.is_deductible || is_new)
    expense.SetUInt16(field::IsDeductible, IsChecked(IDC_DEDUCTIBLE) ? 1 : 0);
  if (marks_.checked) expense.SetUInt16(field::Checked, IsChecked(IDC_CHECKED) ? 1 : 0);
}

void CTravelExpenseDlg::RefuseWrite() {
  ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kError);
}

// Created first, then written: a record that cannot be written is deleted again.
bool CTravelExpenseDlg::WriteNew() {
  const store::CEOID id =
      store::NewTravelExpense(context_.database, context_.templates, context_.state.current_trip_id);
  store::BudgetRecord expense;
  if (id == 0 ||
      !expense.LoadRecord(id, store::LoadBy::ObjectId, context_.database,
                          store::Kind::TravelExpense)) {
    RefuseWrite();
    return false;
  }
  WriteMarked(expense, true);
  if (!context_.database.UpdateRecord(expense)) {
    // Removes the record created above, so a failed attempt leaves no blank expense behind and
    // another Apply starts again with a new one.
    context_.database.DeleteRecord(id);
    RefuseWrite();
    return false;
  }
  return true;
}

bool CTravelExpenseDlg::WriteCurrent() {
  store::BudgetRecord expense;
  // Loaded again rather than kept from the opening of the dialog, so unmarked fields carry the
  // values now stored.
  if (!expense.LoadRecord(context_.state.current_travel_expense_id, store::LoadBy::ObjectId,
                          context_.database, store::Kind::TravelExpense)) {
    RefuseWrite();
    return false;
  }
  WriteMarked(expense, false);
  if (!context_.database.UpdateRecord(expense)) {
    RefuseWrite();
    return false;
  }
  return true;
}

void CTravelExpenseDlg::Apply() {
  if (!CheckForm()) return;
  shell::ProgramState& state = context_.state;
  // A failed check or write returns with the form and its marks untouched, so the user can correct
  // the input and apply again.
  if (!(state.new_record_mode ? WriteNew() : WriteCurrent())) return;
  state.data_changed = true;
  written_ = true;
  // Holds after an edit as well: once an existing expense is saved, the next Apply creates a new
  // one instead of overwriting it. The mode is changed only here, after it has chosen between
  // WriteNew and WriteCurrent.
  state.new_record_mode = true;
  state.current_travel_expense_id = 0;
  PrepareNew();
  FocusName();
}

}  // namespace travel
