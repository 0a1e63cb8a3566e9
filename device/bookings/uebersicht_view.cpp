/*
 * Shows one of three record kinds in a single list and keeps the run's current id and id list in
 * step with it. Actions that change what is listed set data_changed and call Load, which walks the
 * store, filters, fills the grid, sorts and selects a row. Data() hands out references to whatever
 * belongs to mode_, so the same code serves each mode. Resizing takes a separate path that moves
 * controls and adjusts column widths without loading.
 */
#include "device/bookings/uebersicht_view.h"

#include <algorithm>

#include "device/bookings/uebersicht_view_modes.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/window_system.h"
#include "store/record_cursor.h"

namespace bookings {

using namespace res::overview;

namespace {

// The list leaves this much of the view free beside and below it.
constexpr int kListMarginWidth = 15;
constexpr int kListMarginHeight = 60;

}  // namespace

// The grid is tied to the run's sort flag, so setting state.sort_ascending before a sort decides
// its direction.
CUebersichtView::CUebersichtView(shell::ShellContext& context, int row)
    : CFormViewEx(context, row), grid_(context.state.sort_ascending) {}

const ui::MessageMap* CUebersichtView::GetMessageMap() const {
  using V = CUebersichtView;
  // Several ids share a handler, so a button and its menu items act alike. A new command needs its
  // entry here, and an OnUpdate entry too if its availability depends on the mode or the selected
  // row.
  static constexpr ui::MessageEntry kEntries[] = {
      // Modes, the list and its filters
      ui::OnCommand<&V::OnModeCommand>(IDC_BOOKINGS),
      ui::OnCommand<&V::OnModeCommand>(IDC_PLANNED),
      ui::OnCommand<&V::OnModeCommand>(IDC_TRIPS),
      ui::OnNotify<&V::OnItemChanged>(ui::Notify::kItemChanged, IDC_LIST),
      ui::OnNotify<&V::OnHeaderClick>(ui::Notify::kColumnClick, IDC_LIST),
      ui::OnNotify<&V::OnOpen>(ui::Notify::kDblClick, IDC_LIST),
      ui::OnNotify<&V::OnListKey>(ui::Notify::kKeyDown, IDC_LIST),
      ui::OnCommand<&V::OnShowAll>(IDC_SHOW_ALL),
      ui::OnMessage<&V::OnReload>(shell::kMsgReloadData),
      // New entries
      ui::OnCommand<&V::OnNew>(IDC_NEW),
      ui::OnCommand<&V::OnNew>(res::ID_FILE_NEW),
      ui::OnCommand<&V::OnNew>(res::ID_RECORD_NEW),
      ui::OnCommand<&V::OnNew>(res::ID_POPUP_NEW_TRIP),
      ui::OnCommand<&V::OnNewIncome>(res::ID_BOOKINGS_NEW_INCOME),
      ui::OnCommand<&V::OnNewIncome>(res::ID_POPUP_NEW_INCOME),
      ui::OnCommand<&V::OnNewExpense>(res::ID_BOOKINGS_NEW_EXPENSE),
      ui::OnCommand<&V::OnNewExpense>(res::ID_POPUP_NEW_EXPENSE),
      ui::OnCommand<&V::OnNewPlannedIncome>(res::ID_PLANNED_NEW_INCOME),
      ui::OnCommand<&V::OnNewPlannedIncome>(res::ID_POPUP_NEW_PLANNED_INCOME),
      ui::OnCommand<&V::OnNewPlannedExpense>(res::ID_PLANNED_NEW_EXPENSE),
      ui::OnCommand<&V::OnNewPlannedExpense>(res::ID_POPUP_NEW_PLANNED_EXPENSE),
      ui::OnCommand<&V::OnNewTrip>(res::ID_TRIPS_NEW),
      // Opening, deleting, moving
      ui::OnCommand<&V::OnOpen>(IDC_OPEN),
      ui::OnCommand<&V::OnOpen>(res::ID_POPUP_BASE_DATA),
      ui::OnCommand<&V::OnOpenOfMode>(res::ID_BOOKINGS_BASE_DATA),
      ui::OnCommand<&V::OnOpenOfMode>(res::ID_PLANNED_BASE_DATA),
      ui::OnCommand<&V::OnOpenOfMode>(res::ID_TRIPS_BASE_DATA),
      ui::OnCommand<&V::OnDelete>(res::ID_RECORD_DELETE),
      ui::OnCommand<&V::OnDelete>(res::ID_DELETE_ENTRY),
      ui::OnCommand<&V::OnDeleteOfMode>(res::ID_BOOKINGS_DELETE),
      ui::OnCommand<&V::OnDeleteOfMode>(res::ID_PLANNED_DELETE),
      ui::OnCommand<&V::OnDeleteOfMode>(res::ID_TRIPS_DELETE),
      ui::OnCommand<&V::OnFirst>(res::ID_RECORD_FIRST),
      ui::OnCommand<&V::OnPrevious>(res::ID_RECORD_PREVIOUS),
      ui::OnCommand<&V::OnNext>(res::ID_RECORD_NEXT),
      ui::OnCommand<&V::OnLast>(res::ID_RECORD_LAST),
      // Filters and "Programmes"
      ui::OnCommand<&V::OnFilter>(IDC_FILTER),  // also the pop-up menus' item
      ui::OnCommand<&V::OnFilterOfMode>(res::ID_BOOKINGS_FILTER),
      ui::OnCommand<&V::OnFilterOfMode>(res::ID_PLANNED_FILTER),
      ui::OnCommand<&V::OnFilterOfMode>(res::ID_TRIPS_FILTER),
      ui::OnCommand<&V::OnPrograms>(IDC_PROGRAMS),
      ui::OnCommand<&V::OnAttachments>(res::ID_BOOKINGS_MULTIMEDIA),
      ui::OnCommand<&V::OnAttachments>(res::ID_POPUP_MULTIMEDIA),
      ui::OnCommand<&V::OnBudget>(res::ID_BUDGET_ACCOUNTS),
      ui::OnCommand<&V::OnBudget>(res::ID_BUDGET_INCOME_TYPES),
      ui::OnCommand<&V::OnBudget>(res::ID_BUDGET_EXPENSE_TYPES),
      ui::OnCommand<&V::OnBudget>(res::ID_TRIPS_BUDGET),
      ui::OnCommand<&V::OnTravelExpenses>(res::ID_TRIPS_EXPENSES),
      ui::OnCommand<&V::OnTravelExpenses>(res::ID_POPUP_TRAVEL_EXPENSES),
      ui::OnCommand<&V::OnPostPlanned>(res::ID_PLANNED_POST),
      ui::OnCommand<&V::OnReminder>(res::ID_PLANNED_REMINDER),
      // Command states
      ui::OnUpdate<&V::OnUpdateRowOfMode>(res::ID_BOOKINGS_BASE_DATA),
      ui::OnUpdate<&V::OnUpdateRowOfMode>(res::ID_PLANNED_BASE_DATA),
      ui::OnUpdate<&V::OnUpdateRowOfMode>(res::ID_TRIPS_BASE_DATA),
      ui::OnUpdate<&V::OnUpdateRowOfMode>(res::ID_BOOKINGS_DELETE),
      ui::OnUpdate<&V::OnUpdateRowOfMode>(res::ID_PLANNED_DELETE),
      ui::OnUpdate<&V::OnUpdateRowOfMode>(res::ID_TRIPS_DELETE),
      ui::OnUpdate<&V::OnUpdatePlannedRow>(res::ID_PLANNED_POST),
      ui::OnUpdate<&V::OnUpdateTripRow>(res::ID_TRIPS_EXPENSES),
      ui::OnUpdate<&V::OnUpdateTripRow>(res::ID_POPUP_TRAVEL_EXPENSES),
      ui::OnUpdate<&V::OnUpdateTripRow>(res::ID_TRIPS_BUDGET),
      ui::OnUpdate<&V::OnUpdateFilterOfMode>(res::ID_BOOKINGS_FILTER),
      ui::OnUpdate<&V::OnUpdateFilterOfMode>(res::ID_PLANNED_FILTER),
      ui::OnUpdate<&V::OnUpdateFilterOfMode>(res::ID_TRIPS_FILTER),
      ui::OnUpdate<&V::OnUpdateRowSelected>(res::ID_RECORD_DELETE),
      ui::OnUpdate<&V::OnUpdateRowSelected>(res::ID_DELETE_ENTRY),
      ui::OnUpdate<&V::OnUpdateSave>(res::ID_RECORD_SAVE),
  };
  static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
  return &kMap;
}

void CUebersichtView::OnInitialUpdate() {
  CFormViewEx::OnInitialUpdate();
  grid_.AttachTo(*this, IDC_LIST);
  // The group is given as an id range, 1170 to 1172, which also takes in the trips radio 1171
  // lying between the two.
  CheckRadioButton(IDC_BOOKINGS, IDC_PLANNED, IDC_BOOKINGS);
  Check(IDC_SHOW_ALL, true);
  // The strip is placed before the list is fitted, since FitList subtracts the strip's height when
  // it is shown.
  PlaceTabStrip();
  FitList(rect().width, rect().height);
  // Load returns at once while this is clear, so a newly opened view has to set it to get its
  // rows.
  context().state.data_changed = true;
  Load();
}

void CUebersichtView::SwitchMode(OverviewMode mode) {
  if (mode == mode_) return;
  // Set before Data() and Load(), both of which go by mode_.
  mode_ = mode;
  CheckRadioButton(IDC_BOOKINGS, IDC_PLANNED, CommandsOf(mode).radio);
  // Each mode has its own filter flag, so the box has to be set again to match the mode now shown.
  Check(IDC_SHOW_ALL, !Data().filter_active);
  context().state.data_changed = true;
  Load();
}

void CUebersichtView::Load() {
  shell::ProgramState& state = context().state;
  // Callers that need a fresh list must set the flag first; otherwise the call leaves rows, ids
  // and selection alone.
  if (!state.data_changed) return;
  // Cleared before the walk so that a store error further down can set it again.
  state.data_changed = false;
  ui::WaitCursor wait(system());
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  // Painting stays off while rows are replaced and sorted, and comes back on before the selection
  // is made.
  if (list) list->SetRedraw(false);
  grid_.DeleteAllRows();
  ShowColumns();
  // The struct is const but its members are references: clearing ids empties the run's list, and
  // widening listed updates the mode's filter.
  const ModeData data = Data();
  data.ids.clear();
  dates_.clear();
  // The range of listed dates starts over and then takes in only rows that pass, so it describes
  // this load alone.
  data.listed.Restart();
  store::StoreAccess access{context().database, context().templates, state.store_cache};
  const RowTexts texts(access, system(), mode_);  // before the walk: it reads tables
  const ModeLayout& layout = LayoutOf(mode_);
  store::RecordCursor walk(context().database, layout.kind);
  for (; !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    if (!Passes(record)) continue;
    OverviewRow row = RowOf(mode_, record, texts);
    const std::uint32_t id = record.ObjectId();
    grid_.InsertRow(grid_.row_count(), id, std::move(row.texts), 0, row.colour);
    // Ids are collected in store order; the sort below rearranges the grid, not this list.
    data.ids.push_back(id);
    dates_[id] = row.date;
    data.listed.Widen(row.date);
  }
  // The direction goes back to the mode's default before sorting, so a reversal made by a header
  // tap does not outlast a reload.
  state.sort_ascending = layout.dates_ascending;
  SortOverview(grid_, mode_, layout.date_column, dates_);
  if (list) list->SetRedraw(true);
  if (grid_.row_count() > 0) grid_.SelectRow(layout.select_last ? grid_.row_count() - 1 : 0);
  data.current = grid_.SelectedKey();  // 0 for an empty list
  if (ui::Window* button = Item(IDC_NEW)) system().SetFocus(*button);
  // A list the store cut short must not pass for the whole one; the next
  // load tries again.
  if (walk.error() != 0) {
    state.data_changed = true;
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
  }
}

// An inactive filter lets every record through. Bookings and planned payments share one filter
// type but have separate instances; trips are judged by their private flag and departure date.
bool CUebersichtView::Passes(const store::BudgetRecord& record) const {
  switch (mode_) {
    case OverviewMode::kBookings:
      return !bookings_filter_.active || bookings_filter_.Accepts(SubjectOf(mode_, record));
    case OverviewMode::kPlanned:
      return !planned_filter_.active || planned_filter_.Accepts(SubjectOf(mode_, record));
    case OverviewMode::kTrips:
      return !trips_filter_.active ||
             trips_filter_.Accepts(record.GetUInt16(store::trip::IsPrivate) == 1,
                                   record.GetFileTime(store::trip::DepartureDate));
  }
  return true;
}

void CUebersichtView::ShowColumns() {
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  if (!list) return;
  // Noted before the columns are inserted, because WidthOf reads this field and not the present
  // shape of the screen.
  landscape_columns_ = IsLandscape();
  while (!list->columns().empty()) list->DeleteColumn(0);
  const std::span<const OverviewColumn> columns = LayoutOf(mode_).columns;
  grid_.SetColumnCount(static_cast<int>(columns.size()));
  for (const OverviewColumn& column : columns) {
    list->InsertColumn(-1, {.heading = system().LoadString(column.heading),
                            .width = WidthOf(column),
                            .align = column.align});
  }
}

int CUebersichtView::WidthOf(const OverviewColumn& column) const {
  return landscape_columns_ ? column.landscape_width : column.portrait_width;
}

// Keeps the list's position and sets only its size. A view of 240 by 300 with a strip 24 high
// showing gives a list of 225 by 216; a view smaller than the margins gives 0, not a negative
// size.
void CUebersichtView::FitList(int width, int height) {
  if (ui::Window* list = Item(IDC_LIST)) {
    const ui::Rect& place = list->rect();
    list->Move({place.x, place.y, std::max(0, width - kListMarginWidth),
                std::max(0, height - kListMarginHeight - TabStripShift())});
  }
}

int CUebersichtView::TabStripShift() const {
  const ui::Window* tabs = Item(res::IDC_TAB_STRIP);
  return tabs && tabs->IsShown() ? tabs->rect().height : 0;
}

// A landscape screen has room for the tab strip: it shows across the top
// and the form's other controls move down under it, so that the wide views
// can be reached from here. Turned back to portrait, the narrow form's
// layout returns.
void CUebersichtView::PlaceTabStrip() {
  ui::Window* tabs = Item(res::IDC_TAB_STRIP);
  if (!tabs) return;
  const bool landscape = IsLandscape();
  // The controls move only when the strip's visibility really flips; otherwise each further size
  // event would push them down again. With a strip 24 high, a control at 40 goes to 64 in
  // landscape and returns to 40 in portrait.
  if (landscape != tabs->IsShown()) {
    const int shift = landscape ? tabs->rect().height : -tabs->rect().height;
    for (ui::Window* child : children()) {
      if (child == tabs) continue;
      ui::Rect place = child->rect();
      place.y += shift;
      child->Move(place);
    }
    tabs->Show(landscape);
  }
  // The width is renewed on each call, even when the visibility did not change.
  const ui::Rect& strip = tabs->rect();
  tabs->Move({strip.x, strip.y, rect().width, strip.height});
}

// Turning the screen shows or hides the tab strip and resizes the columns;
// the rows and their order stay.
void CUebersichtView::OnSize(int width, int height) {
  PlaceTabStrip();
  // Follows PlaceTabStrip because both the list's position and the strip's share of the height may
  // just have changed.
  FitList(width, height);
  auto* list = ItemAs<ui::ListView>(IDC_LIST);
  // A size event can come before the grid is attached, when there are no columns to adjust. While
  // the shape stays the same, the present column widths are left alone.
  if (!list || !grid_.control() || IsLandscape() == landscape_columns_) return;
  landscape_columns_ = IsLandscape();
  const std::span<const OverviewColumn> columns = LayoutOf(mode_).columns;
  // Column numbers start at 1 while the layout's span starts at 0, hence the minus one. DataColumn
  // turns the number into the list's own column index.
  for (int number = 1; number <= static_cast<int>(columns.size()); ++number)
    list->SetColumnWidth(list->DataColumn(number), WidthOf(columns[number - 1]));
}

void CUebersichtView::OnItemChanged(ui::Event& event) {
  // Only the change from unselected to selected counts. A row losing its selection leaves the
  // current id in place until another row is selected or a load resets it.
  const bool selected_now =
      (event.new_state & ui::kItemSelected) && !(event.old_state & ui::kItemSelected);
  if (selected_now) Data().current = grid_.Key(event.index);
}

void CUebersichtView::OnHeaderClick(ui::Event& event) {
  // Data columns count from 1, so a lower number names none that could be sorted.
  if (event.column < 1) return;
  bool& ascending = context().state.sort_ascending;
  // Another column keeps the direction in force: after a second tap on column 1 has turned the
  // order descending, a tap on column 3 sorts that one descending too.
  if (event.column == grid_.sorted_column()) ascending = !ascending;
  SortOverview(grid_, mode_, event.column, dates_);
}

void CUebersichtView::OnShowAll() {
  // The box means the opposite of the flag: ticked switches the mode's filter off, clear applies
  // it with the criteria it already holds.
  Data().filter_active = !IsChecked(IDC_SHOW_ALL);
  context().state.data_changed = true;
  Load();
}

// The lookup tables were filled or changed: every row's texts may differ.
std::intptr_t CUebersichtView::OnReload(std::intptr_t, std::intptr_t) {
  context().state.data_changed = true;
  Load();
  return 1;
}

// The references are chosen by mode_ at the time of the call, so a result fetched before a mode
// switch still points at the old mode's data. Current id and id list live in the run's state,
// while the filter flag and listed dates belong to this view.
CUebersichtView::ModeData CUebersichtView::Data() {
  shell::ProgramState& state = context().state;
  switch (mode_) {
    case OverviewMode::kPlanned:
      return {state.current_planned_payment_id, state.planned_payment_id_list,
              planned_filter_.active, planned_filter_.listed};
    case OverviewMode::kTrips:
      return {state.current_trip_id, state.trip_id_list, trips_filter_.active,
              trips_filter_.listed};
    case OverviewMode::kBookings:
      break;
  }
  return {state.current_booking_id, state.booking_id_list, bookings_filter_.active,
          bookings_filter_.listed};
}

}  // namespace bookings
