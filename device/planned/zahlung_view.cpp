/*
 * Fills the list of planned payments from the store and keeps the fields beside it in step with
 * the selected row. Reload rebuilds the grid, the due date map and the shared id list, then
 * selects row 0; the selection notice reaches OnItemChanged, which sets the shared current id, has
 * LoadFields read the record and enters list mode. The navigation commands only move the selection
 * and so take the same path. OnInitialUpdate must attach the controls and fill the lookup lists
 * before the first Reload, as LoadFields picks entries in them.
 */
#include "device/planned/zahlung_view.h"

#include "device/planned/planned_dates.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/tables/currency_operations.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/record_cursor.h"

namespace planned {
namespace {

using namespace res::planned_view;
namespace field = store::planned_payment;

struct ListColumn {
  int heading;
  int width;
  ui::Align align;
};
constexpr ListColumn kColumns[] = {
    {res::IDS_COLUMN_PAYEE, 100, ui::Align::kLeft},
    {res::IDS_COLUMN_DUE_DATE, 65, ui::Align::kLeft},
    {res::IDS_COLUMN_AMOUNT, 65, ui::Align::kRight},
};
constexpr int kDateColumn = 2;

constexpr int kTextFields[] = {IDC_NAME, IDC_SUBJECT, IDC_DOCUMENT_NUMBER, IDC_AMOUNT};
constexpr int kChoiceFields[] = {IDC_DUE_DATE, IDC_ACCOUNT, IDC_EXPENSE_TYPE};

}  // namespace

CZahlungView::CZahlungView(shell::ShellContext& context, int row)
    : CFormViewEx(context, row), grid_(context.state.sort_ascending) {
  due_date_.SetDateOnly(false);
}

const ui::MessageMap* CZahlungView::GetMessageMap() const {
  using V = CZahlungView;
  // The due date has no focus entry, so picking a date does not leave list mode; OnDateChanged
  // handles it alone. The account and expense type have no entry for losing the focus, since
  // choosing an entry already writes it.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&V::OnItemChanged>(ui::Notify::kItemChanged, IDC_LIST),
      ui::OnNotify<&V::OnHeaderClick>(ui::Notify::kColumnClick, IDC_LIST),
      ui::OnNotify<&V::OnFieldFocused>(ui::Notify::kSetFocus, IDC_NAME),
      ui::OnNotify<&V::OnFieldFocused>(ui::Notify::kSetFocus, IDC_SUBJECT),
      ui::OnNotify<&V::OnFieldFocused>(ui::Notify::kSetFocus, IDC_DOCUMENT_NUMBER),
      ui::OnNotify<&V::OnFieldFocused>(ui::Notify::kSetFocus, IDC_AMOUNT),
      ui::OnNotify<&V::OnFieldFocused>(ui::Notify::kSetFocus, IDC_ACCOUNT),
      ui::OnNotify<&V::OnFieldFocused>(ui::Notify::kSetFocus, IDC_EXPENSE_TYPE),
      ui::OnNotify<&V::OnFieldLeft>(ui::Notify::kKillFocus, IDC_NAME),
      ui::OnNotify<&V::OnFieldLeft>(ui::Notify::kKillFocus, IDC_SUBJECT),
      ui::OnNotify<&V::OnFieldLeft>(ui::Notify::kKillFocus, IDC_DOCUMENT_NUMBER),
      ui::OnNotify<&V::OnAmountLeft>(ui::Notify::kKillFocus, IDC_AMOUNT),
      ui::OnNotify<&V::OnNameChanged>(ui::Notify::kChange, IDC_NAME),
      ui::OnNotify<&V::OnDocumentNumberChanged>(ui::Notify::kChange, IDC_DOCUMENT_NUMBER),
      ui::OnNotify<&V::OnAmountChanged>(ui::Notify::kChange, IDC_AMOUNT),
      ui::OnNotify<&V::OnDateChanged>(ui::Notify::kDateChange, IDC_DUE_DATE),
      ui::OnNotify<&V::OnAccountChosen>(ui::Notify::kSelChange, IDC_ACCOUNT),
      ui::OnNotify<&V::OnCategoryChosen>(ui::Notify::kSelChange, IDC_EXPENSE_TYPE),
      ui::OnNotify<&V::OnCurrencyChanged>(ui::Notify::kSelChange, IDC_CURRENCY),
      ui::OnCommand<&V::OnPostOrApply>(IDC_POST_OR_APPLY),
      ui::OnCommand<&V::OnPostOrApply>(res::ID_RECORD_SAVE),
      ui::OnCommand<&V::OnNewOneOff>(IDC_NEW_ONE_OFF),
      ui::OnCommand<&V::OnNewOneOff>(res::ID_RECORD_NEW),
      ui::OnCommand<&V::OnNewPeriodic>(IDC_NEW_PERIODIC),
      ui::OnCommand<&V::OnDelete>(IDC_DELETE),
      ui::OnCommand<&V::OnDelete>(res::ID_RECORD_DELETE),
      ui::OnCommand<&V::OnFirst>(res::ID_RECORD_FIRST),
      ui::OnCommand<&V::OnPrevious>(res::ID_RECORD_PREVIOUS),
      ui::OnCommand<&V::OnNext>(res::ID_RECORD_NEXT),
      ui::OnCommand<&V::OnLast>(res::ID_RECORD_LAST),
  };
  static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
  return &kMap;
}

void CZahlungView::OnInitialUpdate() {
  CFormViewEx::OnInitialUpdate();
  grid_.AttachTo(*this, IDC_LIST);
  currency_list_.AttachTo(*this, IDC_CURRENCY);
  account_list_.AttachTo(*this, IDC_ACCOUNT);
  category_list_.AttachTo(*this, IDC_EXPENSE_TYPE);
  due_date_.AttachTo(*this, IDC_DUE_DATE);
  store::StoreAccess access = Access();
  currency_list_.FillPlain(access, store::kCurrenciesTable);
  account_list_.FillPlain(access, store::kAccountsTable);
  category_list_.FillPlain(access, store::kExpenseTypesTable);
  // Has to be known before Reload: EnterListMode selects this currency, and ShowCurrency compares
  // with it to decide whether the base amount is shown.
  base_currency_ = tables::GetBaseCurrency(system(), access, true);
  if (auto* list = ItemAs<ui::ListView>(IDC_LIST)) {
    while (!list->columns().empty()) list->DeleteColumn(0);
    grid_.SetColumnCount(static_cast<int>(std::size(kColumns)));
    for (const ListColumn& column : kColumns) {
      list->InsertColumn(-1, {.heading = system().LoadString(column.heading),
                              .width = column.width,
                              .align = column.align});
    }
  }
  Reload();
}

void CZahlungView::Reload() {
  shell::ProgramState& state = context().state;
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  // Painting stays off while the rows are replaced and sorted. Each path from here must reach the
  // call that turns it on again, or the list stops repainting.
  if (list) list->SetRedraw(false);
  grid_.DeleteAllRows();
  dates_.clear();
  const sys::ShortDateFormat format;
  for (store::RecordCursor walk(context().database, store::Kind::PlannedPayment); !walk.AtEnd();
       walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    const sys::FileTime due = record.GetFileTime(field::DueDate);
    grid_.InsertRow(grid_.row_count(), record.ObjectId(),
                    {record.GetString(field::Name), DueDateText(format, due),
                     store::FormatAmount(record.GetDouble(field::Amount))});
    dates_[record.ObjectId()] = due;
  }
  // Sorts by the times in dates_, found by object id, not by the text shown: as day-first text,
  // 02.01.2025 would come before 15.12.2024. The map travels as an integer holding its address, so
  // it must be filled before this call.
  grid_.Sort(kDateColumn, false, &bookings::CompareListedDates,
             reinterpret_cast<std::intptr_t>(&dates_));
  if (list) list->SetRedraw(true);
  // Has to follow the sort, because the ids are read off the grid row by row.
  state.planned_payment_id_list.clear();
  for (int row = 0; row < grid_.row_count(); ++row)
    state.planned_payment_id_list.push_back(grid_.Key(row));
  // Changes not yet written are forgotten here, so a caller that wants them kept must write them
  // before it calls Reload.
  marks_ = {};
  const bool rows = grid_.row_count() > 0;
  EnableItem(IDC_DELETE, rows);
  EnableItem(IDC_POST_OR_APPLY, rows);
  EnableItem(IDC_NEW_ONE_OFF, true);
  EnableItem(IDC_NEW_PERIODIC, true);
  // Without rows no selection notice comes to set the current id, so it is zeroed here and the
  // fields are emptied and locked through LoadFields(0).
  if (!rows) {
    state.current_planned_payment_id = 0;
    LoadFields(0);
    EnterListMode(false);
    return;
  }
  grid_.SelectRow(0);  // makes it current and loads it
  EnterListMode(true);
}

// A row outside the list is ignored, so the callers need not check the ends: with three rows,
// going on from row 2 asks for row 3 and nothing moves.
void CZahlungView::SelectRow(int row) {
  if (row >= 0 && row < grid_.row_count()) grid_.SelectRow(row);
}

void CZahlungView::OnPrevious() { SelectRow(grid_.SelectedRow() - 1); }

void CZahlungView::OnNext() {
  // With nothing selected the row is negative; without this test -1 + 1 would select row 0.
  if (grid_.SelectedRow() >= 0) SelectRow(grid_.SelectedRow() + 1);
}

void CZahlungView::OnItemChanged(ui::Event& event) {
  // Only the change from unselected to selected counts. Moving from row 1 to row 2 also reports
  // row 1 losing its selection, and focus changes are reported too; neither may load a record.
  const bool selected_now =
      (event.new_state & ui::kItemSelected) && !(event.old_state & ui::kItemSelected);
  if (!selected_now) return;
  context().state.current_planned_payment_id = grid_.Key(event.index);
  LoadFields(grid_.Key(event.index));
  EnterListMode(true);
}

void CZahlungView::OnHeaderClick(ui::Event& event) {
  if (event.column < 1) return;
  bool& ascending = context().state.sort_ascending;
  // A click on the column already sorted flips the shared direction, while a click on another
  // column keeps it. The flip comes first so that the sort below uses the new direction.
  if (event.column == grid_.sorted_column()) ascending = !ascending;
  if (event.column == kDateColumn) {
    grid_.Sort(kDateColumn, false, &bookings::CompareListedDates,
               reinterpret_cast<std::intptr_t>(&dates_));
  } else {
    grid_.Sort(event.column, true);
  }
}

void CZahlungView::LoadFields(std::uint32_t id) {
  // Setting the texts below can set off the change handlers; while this flag is up they mark
  // nothing, so loading a record does not count as editing it.
  filling_ = true;
  const store::BudgetRecord record = LoadPlannedPayment(context().database, id);
  // An object id of 0 means there is no such record, which covers both id 0 and a payment deleted
  // meanwhile.
  const bool gone = record.ObjectId() == 0;
  LockFields(gone);
  SetItemText(IDC_SUBJECT, u"");
  SetItemText(IDC_NAME, record.GetString(field::Name));
  SetItemText(IDC_DOCUMENT_NUMBER, record.GetString(field::DocumentNumber));
  SetItemText(IDC_AMOUNT, gone ? u"" : store::FormatAmount(record.GetDouble(field::Amount)));
  if (const sys::FileTime due = record.GetFileTime(field::DueDate); due != 0) due_date_.Set(due);
  if (gone) {
    account_list_.SelectByText(u"");
    category_list_.SelectByText(u"");
  } else if (account_list_.SelectByData(record.GetUInt32(field::AccountId)) < 0) {
    account_list_.SelectByText(u"");
  }
  if (!gone && category_list_.SelectByData(record.GetUInt32(field::ExpenseTypeId)) < 0)
    category_list_.SelectByText(u"");
  marks_ = {};
  filling_ = false;
}

void CZahlungView::LockFields(bool locked) {
  for (int id : kTextFields) {
    if (auto* edit = ItemAs<ui::Edit>(id)) edit->SetReadOnly(locked);
  }
  for (int id : kChoiceFields) EnableItem(id, !locked);
}

void CZahlungView::EnterListMode(bool on) {
  list_mode_ = on;
  SetItemText(IDC_POST_OR_APPLY, system().LoadString(on ? res::IDS_POST : res::IDS_APPLY));
  EnableItem(IDC_DELETE, on && grid_.SelectedRow() >= 0);
  // Leaving list mode stops here, so the chosen currency stays as it is while an amount is being
  // edited.
  if (!on) return;
  EnableItem(IDC_NEW_ONE_OFF, true);
  EnableItem(IDC_NEW_PERIODIC, true);
  // LoadFields shows the amount as stored, which is in the base currency, so the currency list has
  // to go back to it as well.
  ShowCurrency(base_currency_);
}

void CZahlungView::ShowCurrency(store::CEOID currency) {
  currency_list_.SelectByData(currency);
  // Asks the list what is selected now instead of trusting the argument, which may match no entry.
  ShowItem(IDC_BASE_AMOUNT, currency_list_.SelectedData() != base_currency_);
}

}  // namespace planned
