// The overview's commands: new, open, delete and move in the list, the
// filters, the "Programmes" pop-up menus, the dispatch of their commands to
// the other features, and which commands are enabled.

#include "device/bookings/uebersicht_view.h"
#include "device/bookings/uebersicht_view_modes.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/shell/shell_operations.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "store/record_ops.h"

namespace bookings {

// The id is looked up among the radios and menu commands of kModeCommands; an id that belongs to
// no mode leaves the view as it is.
void CUebersichtView::OnModeCommand(ui::Event& event) {
  if (const auto mode = ModeOfCommand(event.id)) SwitchMode(*mode);
}

// The switch comes first because RunEditor picks its editor by mode_, not by an argument. The
// direction goes to the flag of the mode in hand, so the booking and planned flags don't disturb
// each other; for trips `income` has no effect. The list reloads even if the editor was cancelled,
// since RunEditor reports no result.
void CUebersichtView::NewEntry(OverviewMode mode, bool income) {
  SwitchMode(mode);
  shell::ProgramState& state = context().state;
  state.new_record_mode = true;
  if (mode == OverviewMode::kBookings) state.booking_is_income = income;
  if (mode == OverviewMode::kPlanned) state.planned_is_income = income;
  RunEditor();
  Load();
}

void CUebersichtView::OpenEntry(OverviewMode mode) {
  SwitchMode(mode);
  // The current record is read after the switch, so it is the one of the mode being opened; 0
  // means that mode has none.
  if (Data().current == 0) return;
  shell::ProgramState& state = context().state;
  state.new_record_mode = false;
  RunEditor();
  // The flag is false only while the editor runs. Putting it back leaves "new record" as the state
  // that later code finds.
  state.new_record_mode = true;
  Load();
}

void CUebersichtView::RunEditor() {
  shell::ShellContext& shared = context();
  switch (mode_) {
    case OverviewMode::kBookings:
      shared.operations.RunBookingEditor(shared);
      break;
    case OverviewMode::kPlanned:
      shared.operations.RunPlannedPaymentEditor(shared);
      break;
    case OverviewMode::kTrips:
      shared.operations.RunTripEditor(shared);
      break;
  }
}

void CUebersichtView::OnOpenOfMode(ui::Event& event) {
  if (const auto mode = ModeOfCommand(event.id)) OpenEntry(*mode);
}

// The order is confirm, delete in the store, then update the list. A refused or failed deletion
// returns before the list changes, so the list doesn't lose a record that the store still holds.
void CUebersichtView::OnDelete() {
  const int row = grid_.SelectedRow();
  if (row < 0) return;
  if (ui::ShowMessage(system(), res::IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel,
                      ui::Icon::kQuestion) != ui::kIdOk) {
    return;
  }
  // The row's key is the record's id. It is read now because after DeleteRow the same row number
  // can belong to another record.
  const std::uint32_t id = grid_.Key(row);
  if (!DeleteRecord(id)) return;
  context().state.data_changed = true;
  const ModeData data = Data();
  // The id goes before the row does: DeleteRow moves the selection, and by then the ids no longer
  // name the deleted record.
  std::erase(data.ids, id);
  grid_.DeleteRow(row);  // selects the row now there, or the last: it becomes current
  // With the last row gone there is no row left to become current, so the deleted id would stay
  // behind; 0 makes OpenEntry stop early.
  if (grid_.row_count() == 0) data.current = 0;
}

// Unlike opening and filtering, this doesn't switch modes: a delete command of a mode that isn't
// shown does nothing, so a record out of sight can't be deleted. An unknown id gives nullopt,
// which equals no mode.
void CUebersichtView::OnDeleteOfMode(ui::Event& event) {
  if (ModeOfCommand(event.id) == mode_) OnDelete();
}

// Deletes by the mode shown, so `id` must come from the present list. A false result tells
// OnDelete to leave the list alone.
bool CUebersichtView::DeleteRecord(std::uint32_t id) {
  store::BudgetDatabase& database = context().database;
  switch (mode_) {
    case OverviewMode::kPlanned:
      return store::DeleteRecordOfKind(database, store::Kind::PlannedPayment, id);
    case OverviewMode::kTrips:
      return store::DeleteTrip(database, id);  // with its travel expenses
    case OverviewMode::kBookings:
      break;
  }
  return store::DeleteRecordOfKind(database, store::Kind::Booking, id);
}

void CUebersichtView::OnListKey(ui::Event& event) {
  if (event.key == ui::Key::kDelete) OnDelete();
}

// Moves select a row; the selection makes it current. Nothing beyond the ends.
void CUebersichtView::OnFirst() { grid_.SelectRow(0); }
void CUebersichtView::OnLast() { grid_.SelectRow(grid_.row_count() - 1); }

void CUebersichtView::OnNext() {
  // Without this test, a "no row" value of -1 would become 0 and select the first row.
  if (RowSelected()) grid_.SelectRow(grid_.SelectedRow() + 1);
}

void CUebersichtView::OnPrevious() {
  if (grid_.SelectedRow() > 0) grid_.SelectRow(grid_.SelectedRow() - 1);
}

// Switches first, so that Data() and Load() below work on the mode whose filter is run. Each mode
// has its own filter object, which the dialog receives and which therefore keeps its criteria from
// one run to the next.
void CUebersichtView::RunFilter(OverviewMode mode) {
  SwitchMode(mode);
  shell::ShellContext& shared = context();
  bool ran = false;
  switch (mode) {
    case OverviewMode::kBookings:
      ran = shared.operations.RunBookingsFilter(shared, bookings_filter_);
      break;
    case OverviewMode::kPlanned:
      ran = shared.operations.RunPlannedFilter(shared, planned_filter_);
      break;
    case OverviewMode::kTrips:
      ran = shared.operations.RunTripsFilter(shared, trips_filter_);
      break;
  }
  // A filter that didn't run leaves the list, the "show all" box and filter_active untouched, but
  // the mode stays switched.
  if (!ran) return;
  Data().filter_active = true;
  Check(res::overview::IDC_SHOW_ALL, false);
  shared.state.data_changed = true;
  Load();
}

void CUebersichtView::OnFilterOfMode(ui::Event& event) {
  if (const auto mode = ModeOfCommand(event.id)) RunFilter(*mode);
}

void CUebersichtView::OnPrograms() {
  const ui::MenuTemplate* outline =
      system().resources().FindMenu(CommandsOf(mode_).popup_menu);
  if (!outline) return;
  const std::unique_ptr<ui::Menu> menu = ui::Menu::FromTemplate(outline->items);
  // The popup belongs to `menu`, which must therefore live until tracking ends. The view is passed
  // along as the target of the chosen command.
  if (ui::Menu* popup = menu->SubMenu(0)) system().TrackPopupMenu(*popup, *this);
}

void CUebersichtView::OnAttachments() { context().operations.RunAttachments(context()); }

// Four commands share this handler and differ only in the scope they pass on; an id not in the
// table opens nothing.
void CUebersichtView::OnBudget(ui::Event& event) {
  struct BudgetCommand {
    int command;
    shell::BudgetScope scope;
  };
  static constexpr BudgetCommand kBudgetCommands[] = {
      {res::ID_BUDGET_ACCOUNTS, shell::BudgetScope::kAccounts},
      {res::ID_BUDGET_INCOME_TYPES, shell::BudgetScope::kIncomeTypes},
      {res::ID_BUDGET_EXPENSE_TYPES, shell::BudgetScope::kExpenseTypes},
      {res::ID_TRIPS_BUDGET, shell::BudgetScope::kTravel},
  };
  for (const BudgetCommand& each : kBudgetCommands) {
    if (each.command == event.id) context().operations.RunBudget(context(), each.scope);
  }
}

// The expense list writes the trip's totals: the list shows them once reloaded.
void CUebersichtView::OnTravelExpenses() {
  context().operations.RunTravelExpenses(context());
  Load();
}
// A posting deletes the planned payment it booked: the list loads without it.
void CUebersichtView::OnPostPlanned() {
  context().operations.PostPlannedPayment(context());
  Load();
}

void CUebersichtView::OnReminder() { context().operations.ShowDuePayments(context()); }

// A row command needs both its own mode on view and a selected row, because the selection belongs
// to the mode shown.
void CUebersichtView::EnableForRowOf(ui::CommandState& state, OverviewMode mode) {
  state.Enable(mode == mode_ && RowSelected());
}

void CUebersichtView::OnUpdateRowOfMode(ui::CommandState& state) {
  if (const auto mode = ModeOfCommand(state.command())) EnableForRowOf(state, *mode);
}

// A filter needs no selected row, so it stays available when the list is empty, for instance after
// a filter that matched nothing.
void CUebersichtView::OnUpdateFilterOfMode(ui::CommandState& state) {
  state.Enable(ModeOfCommand(state.command()) == mode_);
}

void CUebersichtView::OnUpdateRowSelected(ui::CommandState& state) { state.Enable(RowSelected()); }

}  // namespace bookings
