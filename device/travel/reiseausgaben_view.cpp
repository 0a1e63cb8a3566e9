/*
 * Shows the trips in a grid and the selected one in a form, and writes edits back to the database.
 * Grid selection is the hub: LoadTrips, navigation and deletion select a row, and OnItemChanged
 * then saves pending edits, switches shown_trip_ and refills the form through ShowTrip. Change
 * notifications set a flag in marks_, and Apply writes just the flagged fields into a freshly
 * loaded record. state.current_trip_id carries the selection across reloads and to the expense
 * list, while filling_ keeps programmatic filling from counting as an edit.
 */
#include "device/travel/reiseausgaben_view.h"

#include "device/bookings/notes_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/shell/shell_operations.h"
#include "device/tables/currency_operations.h"
#include "device/travel/odometer.h"
#include "device/travel/trip_report.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace travel {
namespace {

using namespace res::trips_view;
namespace field = store::trip;

// The daily allowances have a title but no table: the list stays empty.
constexpr std::uint32_t kDailyAllowancesTable = 1036;

// The weekday and milliseconds are dropped, so a time that passes through the picker comes back in
// whole seconds.
ui::DateTime DateTimeOf(sys::FileTime time) {
  const sys::SystemTime at = sys::ToSystemTime(time);
  return {.year = at.year, .month = at.month, .day = at.day, .hour = at.hour,
          .minute = at.minute, .second = at.second};
}

// The literal zeros fill the weekday and the milliseconds. A date that cannot be converted becomes
// file time 0.
sys::FileTime FileTimeOf(const ui::DateTime& at) {
  return sys::ToFileTime({at.year, at.month, 0, at.day, at.hour, at.minute, at.second, 0})
      .value_or(0);
}

struct TripField {
  int control;
  store::PropertyId property;
};
// Departure comes before arrival in both tables, and Apply pairs them by index with its date_marks
// and km_marks; reordering one side alone would write values to the wrong property.
constexpr TripField kDates[] = {{IDC_DEPARTURE_DATE, field::DepartureDate},
                                {IDC_ARRIVAL_DATE, field::ArrivalDate}};
constexpr TripField kKms[] = {{IDC_DEPARTURE_KM, field::DepartureKm},
                              {IDC_ARRIVAL_KM, field::ArrivalKm}};

}  // namespace

// Apply returns early when this is false, so a flag added to Marks but not tested here would go
// unsaved whenever it is the only one set.
bool CReiseausgabenView::Marks::Any() const {
  return name || destination || departure_date || arrival_date || departure_km || arrival_km ||
         mileage || notes;
}

CReiseausgabenView::CReiseausgabenView(shell::ShellContext& context, int row)
    : CFormViewEx(context, row), grid_(context.state.sort_ascending) {}

const ui::MessageMap* CReiseausgabenView::GetMessageMap() const {
  using V = CReiseausgabenView;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&V::OnItemChanged>(ui::Notify::kItemChanged, IDC_LIST),
      ui::OnCommand<&V::OnApply>(IDC_APPLY),
      ui::OnCommand<&V::OnNew>(IDC_NEW),
      ui::OnCommand<&V::OnDelete>(IDC_DELETE),
      ui::OnCommand<&V::OnExpenses>(IDC_EXPENSES),
      ui::OnCommand<&V::OnNotes>(IDC_NOTES),
      ui::OnCommand<&V::OnPreview>(res::ID_REPORT_PREVIEW),
      ui::OnCommand<&V::OnFirst>(res::ID_RECORD_FIRST),
      ui::OnCommand<&V::OnPrevious>(res::ID_RECORD_PREVIOUS),
      ui::OnCommand<&V::OnNext>(res::ID_RECORD_NEXT),
      ui::OnCommand<&V::OnLast>(res::ID_RECORD_LAST),
      ui::OnNotify<&V::OnNameChanged>(ui::Notify::kChange, IDC_NAME),
      ui::OnNotify<&V::OnDestinationChanged>(ui::Notify::kChange, IDC_DESTINATION),
      ui::OnNotify<&V::OnDepartureDateChanged>(ui::Notify::kDateChange, IDC_DEPARTURE_DATE),
      ui::OnNotify<&V::OnArrivalDateChanged>(ui::Notify::kDateChange, IDC_ARRIVAL_DATE),
      ui::OnNotify<&V::OnDepartureKmChanged>(ui::Notify::kChange, IDC_DEPARTURE_KM),
      ui::OnNotify<&V::OnArrivalKmChanged>(ui::Notify::kChange, IDC_ARRIVAL_KM),
      ui::OnNotify<&V::OnDailyAllowanceChanged>(ui::Notify::kSelChange, IDC_DAILY_ALLOWANCE),
      ui::OnNotify<&V::OnMileageChanged>(ui::Notify::kSelChange, IDC_MILEAGE_ALLOWANCE),
  };
  static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
  return &kMap;
}

void CReiseausgabenView::OnInitialUpdate() {
  CFormViewEx::OnInitialUpdate();
  grid_.AttachTo(*this, IDC_LIST);
  if (auto* list = ItemAs<ui::ListView>(IDC_LIST)) {
    grid_.SetColumnCount(2);
    list->InsertColumn(-1, {.heading = system().LoadString(res::IDS_COLUMN_TRIP), .width = 118});
    list->InsertColumn(-1, {.heading = system().LoadString(res::IDS_COLUMN_EXPENSES),
                            .width = 100,
                            .align = ui::Align::kRight});
  }
  shell::ShellContext& shared = context();
  store::StoreAccess access{shared.database, shared.templates, shared.state.store_cache};
  // Both lists are filled before LoadTrips, because showing a trip selects its mileage allowance
  // by text among the entries of the list.
  daily_list_.AttachTo(*this, IDC_DAILY_ALLOWANCE);
  daily_list_.FillPlain(access, kDailyAllowancesTable);
  mileage_list_.AttachTo(*this, IDC_MILEAGE_ALLOWANCE);
  mileage_list_.FillPlain(access, store::kMileageAllowancesTable);
  LoadTrips();
}

bool CReiseausgabenView::SaveIfModified() {
  Apply();
  return true;
}

// Saving comes first, since LoadTrips refills the form from the database and would discard what
// was typed.
void CReiseausgabenView::ShowCurrentRecord() {
  SaveIfModified();
  LoadTrips();
}

// Callers must have dealt with pending edits: shown_trip_ is reset here, so marks still set would
// be applied to trip 0 when the selection changes.
void CReiseausgabenView::LoadTrips() {
  shell::ProgramState& state = context().state;
  grid_.DeleteAllRows();
  for (store::RecordCursor walk(context().database, store::Kind::Trip); !walk.AtEnd();
       walk.Advance()) {
    const store::BudgetRecord& trip = walk.Current();
    grid_.InsertRow(grid_.row_count(), trip.ObjectId(),
                    {trip.GetString(field::Name), trip.GetString(field::TotalExpenses)});
  }
  // Ends at row_count() when the current trip is not listed. With keys 11, 12, 13, current trip 12
  // gives row 1; current trip 99 gives 3, and the last row, 2, is selected instead.
  int row = 0;
  while (row < grid_.row_count() && grid_.Key(row) != state.current_trip_id) ++row;
  // OnItemChanged ignores a row whose key equals shown_trip_. Resetting it makes the selection
  // below refill the form even if the same trip is selected again.
  shown_trip_ = 0;
  if (grid_.row_count() == 0) {
    state.current_trip_id = 0;
    ShowTrip();
    return;
  }
  grid_.SelectRow(row < grid_.row_count() ? row : grid_.row_count() - 1);  // shows it
}

void CReiseausgabenView::ShowTrip() {
  // Setting the controls can raise the same notifications as typing; Changed and OnMileageChanged
  // ignore them while this is set.
  filling_ = true;
  store::BudgetRecord trip;
  const bool found = trip.LoadRecord(shown_trip_, store::LoadBy::ObjectId, context().database,
                                     store::Kind::Trip);
  SetItemText(IDC_NAME, trip.GetString(field::Name));
  SetItemText(IDC_DESTINATION, trip.GetString(field::Purpose));
  for (const TripField& km : kKms)
    SetItemText(km.control, found ? OdometerText(trip.GetInt32(km.property)) : u"");
  for (const TripField& date : kDates) {
    auto* picker = ItemAs<ui::DatePicker>(date.control);
    if (found) picker->SetValue(DateTimeOf(trip.GetFileTime(date.property)));
  }
  // Remembers the selection that stands for the stored allowance, so that TakeAllowance can return
  // to it after refusing another.
  mileage_taken_ = mileage_list_.SelectByText(trip.GetString(field::MileageAllowance));
  notes_ = trip.GetString(field::Notes);
  marks_ = {};
  EnableItem(IDC_APPLY, false);
  filling_ = false;
}

void CReiseausgabenView::Changed(bool& mark) {
  if (filling_) return;
  mark = true;
  EnableItem(IDC_APPLY, true);
}

bool CReiseausgabenView::Apply() {
  if (!marks_.Any()) return true;
  // The marks are taken over and cleared before anything can fail, so a failed write is reported
  // once and not repeated by the next call.
  const Marks marks = marks_;
  marks_ = {};
  EnableItem(IDC_APPLY, false);
  store::BudgetDatabase& database = context().database;
  store::BudgetRecord trip;
  // The record is loaded anew, so fields without a mark keep the values now in the database.
  if (!trip.LoadRecord(shown_trip_, store::LoadBy::ObjectId, database, store::Kind::Trip)) {
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }
  if (marks.name) trip.SetString(field::Name, ItemText(IDC_NAME));
  if (marks.destination) trip.SetString(field::Purpose, ItemText(IDC_DESTINATION));
  const bool date_marks[] = {marks.departure_date, marks.arrival_date};
  for (int i = 0; i < 2; ++i) {
    const auto& value = ItemAs<ui::DatePicker>(kDates[i].control)->value();
    // A picker without a value leaves the stored date as it is, even when the date is marked.
    if (date_marks[i] && value) trip.SetFileTime(kDates[i].property, FileTimeOf(*value));
  }
  const bool km_marks[] = {marks.departure_km, marks.arrival_km};
  for (int i = 0; i < 2; ++i)
    if (km_marks[i]) trip.SetInt32(kKms[i].property, ReadOdometer(ItemText(kKms[i].control)));
  if (marks.mileage) trip.SetString(field::MileageAllowance, ItemText(IDC_MILEAGE_ALLOWANCE));
  if (marks.notes) trip.SetString(field::Notes, notes_);
  if (!database.UpdateRecord(trip)) {
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return false;
  }
  context().state.data_changed = true;
  for (int row = 0; row < grid_.row_count(); ++row)
    if (grid_.Key(row) == shown_trip_) grid_.SetText(row, 1, trip.GetString(field::Name));
  return true;
}

// Out-of-range rows are ignored, so navigation needs no checks of its own: OnPrevious at row 0
// asks for -1, and OnLast on an empty grid does too.
void CReiseausgabenView::SelectRow(int row) {
  if (row >= 0 && row < grid_.row_count()) grid_.SelectRow(row);
}

// Another trip is shown: what was typed for the one shown so far is written first.
void CReiseausgabenView::OnItemChanged(ui::Event& event) {
  // Only the change from unselected to selected counts; the row losing the selection and changes
  // of other state bits are passed over.
  const bool selected_now =
      (event.new_state & ui::kItemSelected) && !(event.old_state & ui::kItemSelected);
  if (!selected_now || grid_.Key(event.index) == shown_trip_) return;
  // Apply writes into shown_trip_, so it has to run before the next line replaces that id.
  Apply();
  shown_trip_ = static_cast<std::uint32_t>(grid_.Key(event.index));
  context().state.current_trip_id = shown_trip_;
  ShowTrip();
}

void CReiseausgabenView::OnNew() {
  Apply();
  shell::ShellContext& shared = context();
  store::BudgetRecord trip = store::BudgetRecord::New(shared.templates, store::Kind::Trip);
  trip.SetString(field::Name, system().LoadString(res::IDS_NEW_TRIP_NAME));
  const store::CEOID id = shared.database.AddRecord(trip);
  if (id == 0) {
    ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  // Set before LoadTrips, which looks for this id and so selects the new trip.
  shared.state.current_trip_id = id;
  shared.state.data_changed = true;
  LoadTrips();
}

void CReiseausgabenView::OnDelete() {
  const int row = grid_.SelectedRow();
  if (row < 0) return;
  if (ui::ShowMessage(system(), res::IDS_CONFIRM_DELETE, ui::Buttons::kOkCancel,
                      ui::Icon::kQuestion) != ui::kIdOk) {
    return;
  }
  shell::ProgramState& state = context().state;
  if (!store::DeleteTrip(context().database, static_cast<store::CEOID>(grid_.Key(row)))) {
    ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  state.data_changed = true;
  // DeleteRow leads to OnItemChanged and from there to Apply, which with marks still set would try
  // to load the deleted trip and report a failure.
  marks_ = {};  // nothing is left to write them into
  grid_.DeleteRow(row);  // selects the row now there, or the last: it is shown
  // With no row left no selection change follows, so the form is emptied directly.
  if (grid_.row_count() == 0) {
    shown_trip_ = state.current_trip_id = 0;
    ShowTrip();
  }
}

void CReiseausgabenView::OnExpenses() {
  if (shown_trip_ == 0) return;
  Apply();
  shell::ShellContext& shared = context();
  shared.state.current_trip_id = shown_trip_;
  shared.operations.RunTravelExpenses(shared);
  // Reloads the grid because the expense list may have changed the totals it shows.
  LoadTrips();
}

void CReiseausgabenView::OnNotes() {
  if (shown_trip_ == 0) return;
  bookings::CNotesDlg notes(system(), notes_);
  // Only OK marks the notes; they reach the record with the next Apply, which writes notes_.
  if (notes.DoModal() == ui::kIdOk) Changed(marks_.notes);
}

void CReiseausgabenView::OnPreview() {
  // The report is given just the trip's id, so typed values must be in the database first; a
  // failed write cancels the report.
  if (shown_trip_ == 0 || !Apply()) return;
  WriteTripReport(context(), shown_trip_, shell::DeductibleChoice::kAll);
}

// Returns whether the chosen allowance stands. A text that parses to -5 is refused and the combo
// goes back to index `taken`; otherwise `taken` moves to the new selection. CheckAmountField's
// outcome does not affect the result.
bool CReiseausgabenView::TakeAllowance(tables::CLookupCombo& list, int& taken) {
  auto* combo = static_cast<ui::ComboBox*>(list.control());
  const std::u16string text = combo->Text();
  tables::CheckAmountField(system(), text);
  if (store::ParseAmount(text) < 0.0) {
    ui::ShowMessage(system(), res::IDS_ALLOWANCE_NEGATIVE, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    combo->SetSelection(taken);
    return false;
  }
  taken = combo->selection();
  return true;
}

void CReiseausgabenView::OnDailyAllowanceChanged() { TakeAllowance(daily_list_, daily_taken_); }

void CReiseausgabenView::OnMileageChanged() {
  // filling_ is tested first, so showing a trip with an odd stored allowance raises no message.
  if (!filling_ && TakeAllowance(mileage_list_, mileage_taken_)) Changed(marks_.mileage);
}

}  // namespace travel
