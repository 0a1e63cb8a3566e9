/*
 * Lists the travel expenses of one trip and starts the actions on the selected one. Fill is the
 * centre: it rebuilds the grid, the date map and the run's id list together from the store and
 * settles which expense is current, so an action that may have changed something ends in it,
 * directly or through Refresh, instead of patching single rows. The dialog and the expense editor
 * share the program state: the current ids and new_record_mode have to be right before the editor
 * runs, and OnItemChanged keeps the current expense in step with the selection.
 */
#include "device/travel/travel_expense_list_dlg.h"

#include <algorithm>
#include <unordered_map>

#include "device/bookings/booking_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/shell/shell_operations.h"
#include "device/tables/currency_operations.h"
#include "device/travel/expense_filter.h"
#include "device/travel/travel_expense_dlg.h"
#include "device/travel/trip_totals.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace travel {
namespace {

using namespace res::travel_expense_list;
namespace field = store::travel_expense;

struct ListColumn {
  int heading;
  int width;
  ui::Align align;
};
// The order here is the order of the cell texts Fill builds for a row; a column added, moved or
// removed needs the same change there.
constexpr ListColumn kColumns[] = {
    {res::IDS_COLUMN_NAME, 70, ui::Align::kLeft},
    {res::IDS_COLUMN_AMOUNT, 60, ui::Align::kRight},
    {res::IDS_COLUMN_DATE, 60, ui::Align::kLeft},
    {res::IDS_COLUMN_OBJECT, 80, ui::Align::kLeft},
    {res::IDS_COLUMN_CATEGORY, 90, ui::Align::kLeft},
    {res::IDS_COLUMN_ACCOUNT, 90, ui::Align::kLeft},
    {res::IDS_COLUMN_DEDUCTIBLE, 60, ui::Align::kLeft},
    {res::IDS_COLUMN_DOCUMENT_NUMBER, 60, ui::Align::kLeft},
    {res::IDS_COLUMN_CHECKED, 60, ui::Align::kLeft},
    {res::IDS_COLUMN_POSTED, 60, ui::Align::kLeft},
};
constexpr int kDateColumn = 3;
constexpr int kPostedMark = 1;  // the grid's light grey

using EntryNames = std::unordered_map<std::uint32_t, std::u16string>;

// Indexes a lookup table once per Fill, so that each row finds its names without another read of
// the store. If an id came twice, emplace would keep the first name.
EntryNames NamesOf(const std::vector<store::LookupItem>& entries) {
  EntryNames names;
  for (const store::LookupItem& entry : entries) names.emplace(entry.id, entry.name);
  return names;
}

// Returns a reference, which is why the fallback is static: it has to outlive the call. An id
// without an entry, such as one whose lookup entry was deleted, gives an empty cell.
const std::u16string& NameIn(const EntryNames& names, std::uint32_t id) {
  static const std::u16string kNone;
  const auto found = names.find(id);
  return found == names.end() ? kNone : found->second;
}

void ShowChangeFailed(ui::WindowSystem& system) {
  ui::ShowMessage(system, res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kError);
}

}  // namespace

CTravelExpenseListDlg::CTravelExpenseListDlg(shell::ShellContext& context)
    : ui::Dialog(context.system, res::IDD_TRAVEL_EXPENSE_LIST),
      context_(context),
      grid_(context.state.sort_ascending) {}

const ui::MessageMap* CTravelExpenseListDlg::GetMessageMap() const {
  using D = CTravelExpenseListDlg;
  // A double tap shares OnEdit with the button, and it can arrive while no row is selected, so
  // OnEdit tests the selection itself.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnNew>(IDC_NEW),
      ui::OnCommand<&D::OnEdit>(IDC_EDIT),
      ui::OnCommand<&D::OnDelete>(IDC_DELETE),
      ui::OnCommand<&D::OnTransfer>(IDC_TRANSFER),
      ui::OnCommand<&D::OnFilter>(IDC_FILTER),
      ui::OnCommand<&D::OnShowAll>(IDC_SHOW_ALL),
      ui::OnNotify<&D::OnItemChanged>(ui::Notify::kItemChanged, IDC_LIST),
      ui::OnNotify<&D::OnEdit>(ui::Notify::kDblClick, IDC_LIST),
      ui::OnNotify<&D::OnListKey>(ui::Notify::kKeyDown, IDC_LIST),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CTravelExpenseListDlg::OnInitDialog() {
  grid_.AttachTo(*this, IDC_LIST);
  // Only the active flag is reset. The criteria stay in the state, so unticking the box later
  // applies them again through OnShowAll.
  context_.state.travel_expense_filter.active = false;
  Check(IDC_SHOW_ALL, true);
  store::BudgetRecord trip;
  // The result is not needed: if the trip cannot be loaded, the record reads as empty and so does
  // the name shown.
  trip.LoadRecord(context_.state.current_trip_id, store::LoadBy::ObjectId, context_.database,
                  store::Kind::Trip);
  SetItemText(IDC_TRIP, trip.GetString(store::trip::Name));
  ShowColumns();
  Fill();
  return true;
}

void CTravelExpenseListDlg::ShowColumns() {
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  grid_.SetColumnCount(static_cast<int>(std::size(kColumns)));
  for (const ListColumn& column : kColumns) {
    list->InsertColumn(-1, {.heading = system().LoadString(column.heading),
                            .width = column.width,
                            .align = column.align});
  }
}

void CTravelExpenseListDlg::Fill() {
  shell::ProgramState& state = context_.state;
  store::StoreAccess access{context_.database, context_.templates, state.store_cache};
  // Before the walk: reading the tables moves the database's position.
  static constexpr std::uint32_t kTables[] = {store::kObjectsTable, store::kExpenseTypesTable,
                                              store::kAccountsTable};
  const auto tables = store::EntriesOfTables(access, kTables);
  const EntryNames objects = NamesOf(tables.at(store::kObjectsTable));
  const EntryNames types = NamesOf(tables.at(store::kExpenseTypesTable));
  const EntryNames accounts = NamesOf(tables.at(store::kAccountsTable));
  const std::u16string yes = system().LoadString(res::IDS_YES);
  const std::u16string no = system().LoadString(res::IDS_NO);
  // Only the value 1 counts as yes; 0 and any other number read as no.
  const auto yes_no = [&](std::uint16_t flag) { return flag == 1 ? yes : no; };
  const sys::ShortDateFormat dates;

  // Taken before the rows are replaced, because OnItemChanged writes the same state field whenever
  // a row becomes selected.
  const std::uint32_t keep = state.current_travel_expense_id;
  grid_.DeleteAllRows();
  dates_.clear();
  state.travel_expense_id_list.clear();
  const shell::TravelExpenseFilter& filter = state.travel_expense_filter;
  const store::CEOID trip = state.current_trip_id;
  // Without a current trip the condition fails before the first step, so the list, the dates and
  // the id list stay empty.
  for (store::RecordCursor walk(context_.database, store::Kind::TravelExpense, trip);
       trip != 0 && !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& expense = walk.Current();
    if (filter.active && !PassesExpenseFilter(filter, expense)) continue;
    const sys::FileTime date = expense.GetFileTime(field::Date);
    const bool posted = expense.GetUInt16(field::IsPosted) == 1;
    std::vector<std::u16string> texts = {
        expense.GetString(field::Name),
        expense.GetString(field::Amount),
        dates.Text(sys::ToSystemTime(date)),
        NameIn(objects, expense.GetUInt32(field::ObjectId)),
        NameIn(types, expense.GetUInt32(field::ExpenseTypeId)),
        NameIn(accounts, expense.GetUInt32(field::AccountId)),
        yes_no(expense.GetUInt16(field::IsDeductible)),
        expense.GetString(field::DocumentNumber),
        yes_no(expense.GetUInt16(field::Checked)),
        yes_no(expense.GetUInt16(field::IsPosted)),
    };
    const std::uint32_t id = expense.ObjectId();
    // The expense id is the row's key. The other methods find the expense through it, never
    // through the row number, which changes with sorting.
    grid_.InsertRow(grid_.row_count(), id, std::move(texts), posted ? kPostedMark : 0);
    // This list keeps the order of the walk; the sort below rearranges only the grid.
    state.travel_expense_id_list.push_back(id);
    dates_[id] = date;
  }
  // The comparison gets the address of dates_ as a plain integer, so the map must be complete
  // before this call and must stay in place while the sort uses it.
  grid_.Sort(kDateColumn, true, &bookings::CompareListedDates, reinterpret_cast<std::intptr_t>(&dates_));
  // Searched after the sort, since sorting moves the rows. With the keys 12, 15, 19 and keep 15
  // the loop stops at row 1; if 15 is no longer listed, it runs to 3, the row count, and row 0 is
  // selected instead.
  int row = 0;
  while (row < grid_.row_count() && grid_.Key(row) != keep) ++row;
  if (grid_.row_count() > 0) grid_.SelectRow(row < grid_.row_count() ? row : 0);
  // Read back from the grid, so the current expense follows the fallback to the first row as well.
  state.current_travel_expense_id = grid_.SelectedKey();
}

void CTravelExpenseListDlg::Refresh() {
  WriteTripTotals(context_.database, context_.state.current_trip_id);
  Fill();
}

void CTravelExpenseListDlg::RunEditor(bool new_expense) {
  shell::ProgramState& state = context_.state;
  // Set before the editor is constructed, because it decides between a new expense and the current
  // one.
  state.new_record_mode = new_expense;
  CTravelExpenseDlg editor(context_);
  editor.DoModal();
  // Editing mode lasts for this one run only; the flag goes back to true however the editor ended.
  // The refresh does not depend on the editor's result either.
  state.new_record_mode = true;
  Refresh();
}

void CTravelExpenseListDlg::OnNew() {
  if (context_.state.current_trip_id == 0) {
    ui::ShowMessage(system(), res::IDS_NOTHING_SELECTED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  RunEditor(true);
}

void CTravelExpenseListDlg::OnEdit() {
  if (RowSelected()) RunEditor(false);
}

void CTravelExpenseListDlg::OnDelete() {
  const int row = grid_.SelectedRow();
  // The Delete key also comes here, possibly with nothing selected.
  if (row < 0) return;
  if (ui::ShowMessage(system(), res::IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel,
                      ui::Icon::kQuestion) != ui::kIdOk) {
    return;
  }
  shell::ProgramState& state = context_.state;
  const std::uint32_t id = grid_.Key(row);
  std::erase(state.travel_expense_id_list, id);
  grid_.DeleteRow(row);  // selects the row now there, or the last: it becomes current
  // Set before Refresh, so that Fill finds the neighbour of the deleted row as the expense to
  // keep. With the rows 12, 15, 19 and 15 deleted, 19 becomes current.
  state.current_travel_expense_id = grid_.SelectedKey();
  // The row is already gone from the grid here. If the store refuses, data_changed is left alone
  // and the refresh lists the expense again as long as the store still has it.
  if (store::DeleteRecordOfKind(context_.database, store::Kind::TravelExpense, id))
    state.data_changed = true;
  Refresh();
}

void CTravelExpenseListDlg::OnTransfer() {
  if (!RowSelected()) return;
  shell::ProgramState& state = context_.state;
  state.new_record_mode = true;
  store::BudgetRecord expense;
  // Loaded from the store because the grid holds only display texts, and not the notes. If the
  // expense is gone, the refill also drops its row.
  if (!expense.LoadRecord(state.current_travel_expense_id, store::LoadBy::ObjectId,
                          context_.database, store::Kind::TravelExpense)) {
    ShowChangeFailed(system());
    Fill();
    return;
  }
  if (expense.GetUInt16(field::IsPosted) == 1 &&
      ui::ShowMessage(system(), res::IDS_ALREADY_POSTED, ui::Buttons::kOkCancel,
                      ui::Icon::kQuestion) != ui::kIdOk) {
    return;
  }
  store::StoreAccess access{context_.database, context_.templates, state.store_cache};
  const bookings::BookingPrefill prefill{
      .date = expense.GetFileTime(field::Date),
      .document_number = expense.GetString(field::DocumentNumber),
      .category = expense.GetUInt32(field::ExpenseTypeId),
      .account = expense.GetUInt32(field::AccountId),
      .currency = tables::GetBaseCurrency(system(), access, true),
      .object = expense.GetUInt32(field::ObjectId),
      .name = expense.GetString(field::Name),
      .amount_text = expense.GetString(field::Amount),
      .notes = expense.GetString(field::Notes),
      .checked = expense.GetUInt16(field::Checked) == 1};
  bookings::CBookingDlg editor(system(), access,
                               {state.current_booking_id, state.booking_id_list, state.data_changed},
                               bookings::BookingMode::kNewExpense, prefill);
  // Both conditions are needed: closing with OK alone does not mean that a booking was posted.
  if (editor.DoModal() != ui::kIdOk || !editor.posted()) return;
  // Loaded again because the copy dates from before the modal editor ran; the mark is set on the
  // record as it is now. The tests run in order, so nothing is written unless loading and setting
  // succeeded.
  if (!expense.LoadRecord(expense.ObjectId(), store::LoadBy::ObjectId, context_.database,
                          store::Kind::TravelExpense) ||
      !expense.SetUInt16(field::IsPosted, 1) || !context_.database.UpdateRecord(expense)) {
    ShowChangeFailed(system());
  } else {
    state.data_changed = true;
  }
  // Fill is enough here, without the totals: the write above changes the posted mark and no
  // amount.
  Fill();
}

void CTravelExpenseListDlg::OnFilter() {
  shell::ProgramState& state = context_.state;
  // Cancelling the filter dialog leaves the active flag as it was, so a filter already in force
  // stays in force.
  if (context_.operations.RunTravelExpenseFilter(context_, state.travel_expense_filter)) {
    state.travel_expense_filter.active = true;
    // Keeps the rule that the box is ticked exactly while the filter is inactive.
    Check(IDC_SHOW_ALL, false);
  }
  Fill();
}

void CTravelExpenseListDlg::OnShowAll() {
  context_.state.travel_expense_filter.active = !IsChecked(IDC_SHOW_ALL);
  Fill();
}

void CTravelExpenseListDlg::OnItemChanged(ui::Event& event) {
  // Reacts only to the change from unselected to selected. A row losing its selection, or another
  // change to a row already selected, leaves the current expense as it is.
  const bool selected_now =
      (event.new_state & ui::kItemSelected) && !(event.old_state & ui::kItemSelected);
  if (selected_now) context_.state.current_travel_expense_id = grid_.Key(event.index);
}

void CTravelExpenseListDlg::OnListKey(ui::Event& event) {
  if (event.key == ui::Key::kDelete) OnDelete();
}

}  // namespace travel
