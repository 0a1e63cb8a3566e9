/*
 * Edits one trip, either a new one or the run's current one. OnInitDialog fills the controls with
 * filling_ set, edits by the user then set marks in marks_, and Save checks the form and hands
 * over to SaveNew or SaveEdit, which both use WriteMarked to copy just the marked fields into a
 * record. The tables below tie each control to its property and its mark, so loading and writing
 * run over the same entries. The notes have no control of their own in these tables and travel
 * through notes_.
 */
#include "device/travel/trip_dlg.h"

#include <iterator>
#include <unordered_set>

#include "device/bookings/form_dates.h"
#include "device/bookings/notes_dlg.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/tables/currency_operations.h"
#include "device/travel/odometer.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/record_cursor.h"

namespace travel {
namespace {

using namespace res::trip;
namespace field = store::trip;

// The lists that hold the texts of a lookup table, and where a trip keeps
// the text chosen.
struct TextList {
  int control;
  std::uint32_t table;
  store::PropertyId property;
  // A pointer to the member, so that one loop can test the mark of each entry with marks_.*mark.
  bool TripMarks::*mark;
};
// An entry's index is also its index in lists_. A new entry needs kListCount raised too, which the
// static_assert in OnInitDialog enforces.
constexpr TextList kLists[] = {
    {IDC_MILEAGE, store::kMileageAllowancesTable, field::MileageAllowance, &TripMarks::mileage},
    {IDC_SUBSISTENCE, store::kSubsistenceAllowancesTable, field::SubsistenceAllowance,
     &TripMarks::subsistence},
    {IDC_LODGING, store::kLodgingAllowancesTable, field::LodgingAllowance, &TripMarks::lodging},
    {IDC_TRANSPORT, store::kTransportTable, field::Transport, &TripMarks::transport},
    {IDC_REASON, store::kTripReasonsTable, field::Reason, &TripMarks::reason},
};

// The edits whose text a trip keeps as it is.
struct TextField {
  int control;
  store::PropertyId property;
  bool TripMarks::*mark;
};
// The times and the advance are kept as text just as the edits show them; nothing is converted on
// loading or writing.
constexpr TextField kTextFields[] = {
    {IDC_NAME, field::Name, &TripMarks::name},
    {IDC_PURPOSE, field::Purpose, &TripMarks::purpose},
    {IDC_DEPARTURE_TIME, field::DepartureTime, &TripMarks::departure_time},
    {IDC_ARRIVAL_TIME, field::ArrivalTime, &TripMarks::arrival_time},
    {IDC_ADVANCE, field::Advance, &TripMarks::advance},
};

// Dates pass through DayOf on loading and MidnightOf on writing, so a date that is written carries
// no time of day.
struct DateField {
  int control;
  store::PropertyId property;
  bool TripMarks::*mark;
};
constexpr DateField kDateFields[] = {
    {IDC_DEPARTURE_DATE, field::DepartureDate, &TripMarks::departure_date},
    {IDC_ARRIVAL_DATE, field::ArrivalDate, &TripMarks::arrival_date},
};

// Odometer readings are stored as 32-bit integers, so they need OdometerText and ReadOdometer
// between edit and record and cannot be among the plain text fields.
struct KmField {
  int control;
  store::PropertyId property;
  bool TripMarks::*mark;
};
constexpr KmField kKmFields[] = {
    {IDC_DEPARTURE_KM, field::DepartureKm, &TripMarks::departure_km},
    {IDC_ARRIVAL_KM, field::ArrivalKm, &TripMarks::arrival_km},
};

}  // namespace

// A mark added to TripMarks must be added here as well: SaveEdit skips the write when this is
// false, so a change carrying only the forgotten mark would be lost while the dialog closes with
// OK.
bool TripMarks::Any() const {
  return name || purpose || reason || transport || departure_date || arrival_date ||
         departure_time || arrival_time || departure_km || arrival_km || subsistence ||
         mileage || lodging || advance || is_private || notes;
}

// The mode is taken from new_record_mode on construction, so the caller has to set that flag
// before creating the dialog.
CTripDlg::CTripDlg(shell::ShellContext& context)
    : ui::Dialog(context.system, res::IDD_TRIP),
      context_(context),
      new_trip_(context.state.new_record_mode) {}

const ui::MessageMap* CTripDlg::GetMessageMap() const {
  using D = CTripDlg;
  // The purpose can be typed or picked, and each way sends its own notification, hence two entries
  // for it. The two radio buttons share one mark because they stand for one property.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::Save>(IDC_SAVE),
      ui::OnCommand<&D::OnCloseClicked>(IDC_CLOSE),
      ui::OnCommand<&D::OnNotesClicked>(IDC_NOTES),
      ui::OnCommand<&D::MarkPrivate>(IDC_PRIVATE),
      ui::OnCommand<&D::MarkPrivate>(IDC_BUSINESS),
      ui::OnNotify<&D::MarkName>(ui::Notify::kChange, IDC_NAME),
      ui::OnNotify<&D::MarkPurpose>(ui::Notify::kEditChange, IDC_PURPOSE),
      ui::OnNotify<&D::MarkPurpose>(ui::Notify::kSelChange, IDC_PURPOSE),
      ui::OnNotify<&D::MarkReason>(ui::Notify::kSelChange, IDC_REASON),
      ui::OnNotify<&D::MarkTransport>(ui::Notify::kSelChange, IDC_TRANSPORT),
      ui::OnNotify<&D::MarkSubsistence>(ui::Notify::kSelChange, IDC_SUBSISTENCE),
      ui::OnNotify<&D::MarkMileage>(ui::Notify::kSelChange, IDC_MILEAGE),
      ui::OnNotify<&D::MarkLodging>(ui::Notify::kSelChange, IDC_LODGING),
      ui::OnNotify<&D::MarkDepartureDate>(ui::Notify::kDateChange, IDC_DEPARTURE_DATE),
      ui::OnNotify<&D::MarkArrivalDate>(ui::Notify::kDateChange, IDC_ARRIVAL_DATE),
      ui::OnNotify<&D::MarkDepartureTime>(ui::Notify::kChange, IDC_DEPARTURE_TIME),
      ui::OnNotify<&D::MarkArrivalTime>(ui::Notify::kChange, IDC_ARRIVAL_TIME),
      ui::OnNotify<&D::MarkDepartureKm>(ui::Notify::kChange, IDC_DEPARTURE_KM),
      ui::OnNotify<&D::MarkArrivalKm>(ui::Notify::kChange, IDC_ARRIVAL_KM),
      ui::OnNotify<&D::OnAdvanceChanged>(ui::Notify::kChange, IDC_ADVANCE),
      ui::OnNotify<&D::OnAdvanceLeft>(ui::Notify::kKillFocus, IDC_ADVANCE),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CTripDlg::OnInitDialog() {
  // Setting a control's text can raise the same notification as typing. OnAdvanceChanged returns
  // at once while this is set; otherwise loading a stored advance would mark it as edited.
  filling_ = true;
  FillPurposes();
  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  static_assert(std::size(kLists) == kListCount);
  // Must come before LoadCurrentTrip, which selects the stored texts among the entries filled in
  // here.
  for (int i = 0; i < kListCount; ++i) {
    lists_[i].AttachTo(*this, kLists[i].control);
    lists_[i].FillPlain(access, kLists[i].table);
  }
  if (IsNew()) {
    // Only a placeholder: Save refuses it, so the user has to enter a real name.
    SetItemText(IDC_NAME, system().LoadString(res::IDS_NEW_ENTRY_NAME));
    CheckRadioButton(IDC_BUSINESS, IDC_PRIVATE, IDC_BUSINESS);
    SetText(system().LoadString(res::IDS_NEW_TRIP_CAPTION));
  } else {
    LoadCurrentTrip();
    SetText(system().LoadString(res::IDS_EDIT_TRIP_CAPTION));
  }
  filling_ = false;
  // Selects the whole name, so that typing replaces the placeholder of a new trip.
  FocusName();
  return false;
}

// Offers the purposes used so far, gathered from all trips rather than from a lookup table. Each
// text appears once, in the order of its first use in the walk: trips with the purposes A, B, A
// give A, B.
void CTripDlg::FillPurposes() {
  auto* purposes = ItemAs<ui::ComboBox>(IDC_PURPOSE);
  std::unordered_set<std::u16string> seen;
  for (store::RecordCursor walk(context_.database, store::Kind::Trip); !walk.AtEnd();
       walk.Advance()) {
    std::u16string purpose = walk.Current().GetString(field::Purpose);
    if (purpose.empty() || !seen.insert(purpose).second) continue;
    purposes->AddString(purpose);
  }
}

void CTripDlg::LoadCurrentTrip() {
  store::BudgetRecord trip;
  const bool found = trip.LoadRecord(context_.state.current_trip_id, store::LoadBy::ObjectId,
                                     context_.database, store::Kind::Trip);
  // A trip gone meanwhile reads as an empty record: every field empty.
  for (const TextField& text : kTextFields) SetItemText(text.control, trip.GetString(text.property));
  // Without a trip the edits are left blank, since formatting the integer of an empty record would
  // show a reading nobody entered.
  for (const KmField& km : kKmFields)
    SetItemText(km.control, found ? OdometerText(trip.GetInt32(km.property)) : u"");
  // A trip keeps the chosen text and not the entry's id, so the selection is found again by
  // comparing texts.
  for (int i = 0; i < kListCount; ++i) lists_[i].SelectByText(trip.GetString(kLists[i].property));
  // For a missing trip the radio buttons and the date pickers are left untouched, because an empty
  // record has no meaningful date to show.
  if (found) {
    const bool is_private = trip.GetUInt16(field::IsPrivate) == 1;
    CheckRadioButton(IDC_BUSINESS, IDC_PRIVATE, is_private ? IDC_PRIVATE : IDC_BUSINESS);
    for (const DateField& date : kDateFields)
      ItemAs<ui::DatePicker>(date.control)->SetValue(bookings::DayOf(trip.GetFileTime(date.property)));
  }
  notes_ = trip.GetString(field::Notes);
}

void CTripDlg::FocusName() {
  auto* name = ItemAs<ui::Edit>(IDC_NAME);
  name->SetSelection(0, -1);
  system().SetFocus(*name);
}

void CTripDlg::OnAdvanceChanged() {
  if (filling_) return;
  marks_.advance = true;
  tables::CheckAmountField(system(), ItemText(IDC_ADVANCE));
}

void CTripDlg::OnAdvanceLeft() {
  if (auto* advance = ItemAs<ui::Edit>(IDC_ADVANCE)) tables::ReformatAmountField(*advance);
}

void CTripDlg::OnNotesClicked() {
  bookings::CNotesDlg notes(system(), notes_);
  // OK marks the notes even when their text is unchanged; Cancel sets no mark.
  if (notes.DoModal() == ui::kIdOk) marks_.notes = true;
}

// A property without a mark keeps the value the record came with: the stored one when editing, the
// template's when the trip is new. SaveNew and SaveEdit therefore pass in different records but
// share this method.
void CTripDlg::WriteMarked(store::BudgetRecord& trip) {
  for (const TextField& text : kTextFields)
    if (marks_.*text.mark) trip.SetString(text.property, ItemText(text.control));
  for (const TextList& list : kLists)
    if (marks_.*list.mark) trip.SetString(list.property, ItemText(list.control));
  for (const DateField& date : kDateFields) {
    // The picker can be without a date. In that case the property is left alone, even if its mark
    // is set.
    const auto& day = ItemAs<ui::DatePicker>(date.control)->value();
    if (marks_.*date.mark && day) trip.SetFileTime(date.property, bookings::MidnightOf(*day));
  }
  for (const KmField& km : kKmFields)
    if (marks_.*km.mark) trip.SetInt32(km.property, ReadOdometer(ItemText(km.control)));
  // One flag stands for both buttons: 1 for private, 0 for business.
  if (marks_.is_private) trip.SetUInt16(field::IsPrivate, IsChecked(IDC_PRIVATE) ? 1 : 0);
  if (marks_.notes) trip.SetString(field::Notes, notes_);
}

void CTripDlg::Save() {
  // The amount is checked first, and nothing is written before all checks have passed. A refused
  // form stays open with its marks, so the user can correct it and save again.
  if (!tables::AmountFieldsValid(*this, {IDC_ADVANCE})) return;
  // The same resource text that OnInitDialog puts into the name, so the comparison below
  // recognises a name left as it was.
  const std::u16string placeholder = system().LoadString(res::IDS_NEW_ENTRY_NAME);
  const std::u16string name = ItemText(IDC_NAME);
  const std::u16string purpose = ItemText(IDC_PURPOSE);
  if (name.empty() || name == placeholder || purpose.empty() || purpose == placeholder) {
    ui::ShowMessage(system(), res::IDS_FIELDS_MISSING_SAVE_FAILED, ui::Buttons::kOk,
                    ui::Icon::kExclamation);
    FocusName();
    return;
  }
  if (IsNew()) {
    SaveNew();
  } else {
    SaveEdit();
  }
}

// The new trip is written whole in one write: it exists complete or not at all.
void CTripDlg::SaveNew() {
  store::BudgetRecord trip = store::BudgetRecord::New(context_.templates, store::Kind::Trip);
  WriteMarked(trip);
  const store::CEOID id = context_.database.AddRecord(trip);
  // An id of 0 means that the store did not add the record. The dialog stays open with its marks
  // intact, so saving can be tried again.
  if (id == 0) {
    ui::ShowMessage(system(), res::IDS_CREATE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  shell::ProgramState& state = context_.state;
  // The new trip becomes the current one and goes to the end of the run's list; both happen only
  // after the store has accepted it.
  state.current_trip_id = id;
  state.trip_id_list.push_back(id);
  state.data_changed = true;
  marks_ = {};
  EndDialog(ui::kIdOk);
}

void CTripDlg::SaveEdit() {
  shell::ProgramState& state = context_.state;
  if (state.current_trip_id == 0) {
    ui::ShowMessage(system(), res::IDS_INTERNAL_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
    return;
  }
  // Without marks there is nothing to write: the dialog closes with OK, and data_changed is not
  // set.
  if (marks_.Any()) {
    store::BudgetRecord trip;
    // The record is loaded at this point rather than kept from the opening of the form, so fields
    // the user did not touch keep what the store holds now.
    if (!trip.LoadRecord(state.current_trip_id, store::LoadBy::ObjectId, context_.database,
                         store::Kind::Trip)) {
      ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      // Unlike a failed SaveNew, a failed change closes the dialog, and with Cancel, so the caller
      // does not take it for a saved one.
      EndDialog(ui::kIdCancel);
      return;
    }
    WriteMarked(trip);
    if (!context_.database.UpdateRecord(trip)) {
      ui::ShowMessage(system(), res::IDS_CHANGE_FAILED, ui::Buttons::kOk, ui::Icon::kExclamation);
      EndDialog(ui::kIdCancel);
      return;
    }
    state.data_changed = true;
    marks_ = {};
  }
  EndDialog(ui::kIdOk);
}

}  // namespace travel
