/*
 * Lets the user pick records on the device and runs an operation on the picked set. Initialisation
 * wraps the combo boxes in lookup lists, connecting fills them, and the handlers then read the
 * controls through record_type, Criteria, SelectedTrip and deductibility. Select turns those
 * settings into record ids, and optionally rows, which go to the archive, report or QIF functions.
 * A handler makes its early checks before it disables the page, because an early return does not
 * pass the line that enables it again.
 */
#include "connector/app/dialog1.h"

#include "connector/app/connector_app.h"
#include "connector/app/connector_ids.h"
#include "connector/app/lookup_load.h"
#include "connector/app/trip_list.h"
#include "connector/app/window_operation_ui.h"
#include "connector/archive/archive.h"
#include "connector/archive/archive_restore.h"
#include "connector/archive/selection_delete.h"
#include "connector/backup/transfer_file.h"
#include "connector/qif/qif_export.h"
#include "connector/report/desktop_reports.h"
#include "connector/report/travel_report.h"
#include "platform/sys/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/style.h"
#include "platform/ui/system_time.h"
#include "platform/ui/wait_cursor.h"

namespace connector {

using namespace ids;

CDialog1::CDialog1(CConnectorApp& app)
    : ui::PropertyPage(app.system(), IDD_REPORTS_PAGE), app_(app) {}

CDialog1::~CDialog1() = default;

// Bookings is the fallback, so the answer is valid even when no radio button is checked.
CDialog1::RecordType CDialog1::record_type() const {
  if (IsChecked(IDC_TRIPS)) return RecordType::kTrips;
  if (IsChecked(IDC_PLANNED)) return RecordType::kPlannedPayments;
  return RecordType::kBookings;
}

bool CDialog1::OnInitDialog() {
  CheckRadioButton(IDC_BOOKINGS, IDC_TRIPS, IDC_BOOKINGS);
  CheckRadioButton(IDC_ALL_EXPENSES, IDC_NOT_DEDUCTIBLE, IDC_ALL_EXPENSES);
  ApplyLayout(RecordType::kBookings);
  // Rebuilds the value from year, month and day alone, so that the time of day does not get into
  // the pickers: 14:35 on 3 May becomes plain 3 May.
  const ui::DateTime today = [] {
    ui::DateTime now = ui::FromSystemTime(sys::LocalNow());
    return ui::DateTime{now.year, now.month, now.day};
  }();
  for (int picker : {IDC_DATE_TEXT, IDC_PERIOD_FROM, IDC_PERIOD_TO}) {
    if (auto* control = ItemAs<ui::DatePicker>(picker)) control->SetValue(today);
  }
  // The objects list is only for looking names up: made here, never shown.
  const ui::ControlTemplate objects{.id = IDC_OBJECTS, .kind = ui::ControlKind::kComboBox,
                                    .style = ui::style::kHidden, .rect = {0, 0, 1, 1}};
  // Must come before the lists are wrapped below: objects_ is looked up by this control's id, and
  // a null objects_ would make LoadLists fail and the program end.
  CreateControl(objects);
  const auto list = [this](int id, bool with_all) {
    auto* combo = ItemAs<ui::ComboBox>(id);
    return combo ? std::make_unique<ComboLookupList>(*combo, with_all) : nullptr;
  };
  expense_types_ = list(IDC_EXPENSE_TYPE, true);
  income_types_ = list(IDC_INCOME_TYPE, true);
  accounts_ = list(IDC_ACCOUNT, true);
  objects_ = list(IDC_OBJECTS, false);
  trips_ = list(IDC_TRIP, false);
  return true;
}

// Planned payments leave both flags false: the trip controls are hidden and documents is disabled,
// yet the income list stays enabled because only trips turn it off.
void CDialog1::ApplyLayout(RecordType type) {
  const bool trips = type == RecordType::kTrips;
  const bool bookings = type == RecordType::kBookings;
  for (int id : {IDC_TRIP_LABEL, IDC_TRIP, IDC_ALL_EXPENSES, IDC_DEDUCTIBLE, IDC_NOT_DEDUCTIBLE})
    ShowItem(id, trips);
  ShowItem(IDC_EXPORT, bookings);
  ShowItem(IDC_EXPORT_TEXT, bookings);
  EnableItem(IDC_INCOME_TYPE, !trips);
  EnableItem(IDC_DOCUMENTS, bookings);
}

void CDialog1::OnRecordType() { ApplyLayout(record_type()); }

// Failure of either stage ends the program, so the other handlers do not have to cope with a page
// that is connected but has half-filled lists.
void CDialog1::OnConnect() {
  if (!app_.Connect()) {
    app_.EndProgram();
    return;
  }
  EnableItem(IDC_CONNECT, false);
  if (!LoadLists()) {
    app_.Message(IDS_DEVICE_ACCESS_ERROR);
    app_.EndProgram();
  }
}

bool CDialog1::LoadLists() {
  // All five pointers are dereferenced below. A list whose combo box was not found counts as a
  // failed load.
  if (!expense_types_ || !income_types_ || !accounts_ || !objects_ || !trips_) return false;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  const bool loaded =
      LoadLookupLists({*expense_types_, *income_types_, *accounts_, *objects_, *trips_}, ui,
                      app_.database(), app_.tables());
  Enable(true);
  return loaded;
}

// A value of 0 stands for no choice: a missing list, a list with nothing selected, an empty picker
// and a date that cannot be converted all give it. With nothing selected and both pickers set, the
// result is {0, 0, 0, from, to}. The braces fill the members by position, so their order must
// match SelectionCriteria.
archive::SelectionCriteria CDialog1::Criteria() const {
  const auto chosen = [](const std::unique_ptr<ComboLookupList>& list) {
    return list ? list->SelectedData().value_or(0) : 0;
  };
  const auto day = [this](int id) -> sys::FileTime {
    const auto* picker = ItemAs<ui::DatePicker>(id);
    if (!picker || !picker->value()) return 0;
    return sys::ToFileTime(ui::ToSystemTime(*picker->value())).value_or(0);
  };
  return {chosen(accounts_), chosen(expense_types_), chosen(income_types_), day(IDC_PERIOD_FROM),
          day(IDC_PERIOD_TO)};
}

// Falls back to kAll, the value that the archive and delete handlers compare against to tell
// whether the selection was narrowed.
archive::Deductibility CDialog1::deductibility() const {
  if (IsChecked(IDC_DEDUCTIBLE)) return archive::Deductibility::kDeductible;
  if (IsChecked(IDC_NOT_DEDUCTIBLE)) return archive::Deductibility::kNotDeductible;
  return archive::Deductibility::kAll;
}

// Answers 0 when no trip is selected or the list does not exist yet; the trip handlers stop on
// that value.
rapi::CEOID CDialog1::SelectedTrip() const {
  return trips_ ? trips_->SelectedData().value_or(0) : 0;
}

// Reads the controls itself, so callers keep the page disabled to make its record type agree with
// the one they read earlier. True means only that the walk succeeded: the selection may still be
// empty, and callers that need records test for that themselves.
bool CDialog1::Select(OperationUi& ui, std::vector<rapi::CEOID>& selected,
                      const archive::PickedRecord& picked) {
  bool walked = false;
  switch (record_type()) {
    case RecordType::kBookings:
      walked = archive::SelectRecords(app_.database(), store::Kind::Booking, Criteria(), ui, selected,
                                      picked);
      break;
    case RecordType::kPlannedPayments:
      walked = archive::SelectRecords(app_.database(), store::Kind::PlannedPayment, Criteria(), ui,
                                      selected, picked);
      break;
    case RecordType::kTrips:
      walked = archive::SelectTravelExpenses(app_.database(), SelectedTrip(), deductibility(), ui,
                                             selected, picked);
      break;
  }
  if (!walked) {
    // Drops ids gathered before the walk broke off, so that no caller acts on part of a selection.
    // Rows already handed to `picked` are not taken back; callers use them only when the answer is
    // true.
    selected.clear();
    ui.Message(IDS_DEVICE_ACCESS_ERROR, ui::Buttons::kOk, ui::Icon::kExclamation);
  }
  return walked;
}

void CDialog1::RefillTrips() {
  if (trips_) RefillTripList(*trips_, app_.database());
}

void CDialog1::OnArchive() {
  if (!app_.CheckConnection()) return;
  const RecordType type = record_type();
  // Read once before the work starts, so the same trip id serves the check, the archive call and
  // the steps between them.
  const rapi::CEOID trip = SelectedTrip();
  if (type == RecordType::kTrips && trip == 0) return;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  std::vector<rapi::CEOID> selected;
  backup::TransferFile file(system(), backup::TransferFile::Mode::kSave,
                            backup::TransferFile::Format::kArchive);
  // The order matters: the file dialog appears only after the walk succeeded and found something,
  // and a cancelled dialog skips the archiving.
  if (Select(ui, selected) && !selected.empty() && file.Choose()) {
    if (type == RecordType::kTrips) {
      // The flag is true only when all expenses were chosen, telling ArchiveTrip whether the
      // selection was limited by deductibility.
      archive::ArchiveTrip(app_.database(), ui, trip, selected,
                           deductibility() == archive::Deductibility::kAll, file.path());
    } else {
      archive::ArchiveRecords(app_.database(), ui,
                              type == RecordType::kBookings ? archive::ArchiveType::kBookings
                                                            : archive::ArchiveType::kPlannedPayments,
                              selected, file.path());
    }
  }
  // Runs whatever happened above, even after a cancelled file choice or a failed walk.
  if (type == RecordType::kTrips) RefillTrips();
  Enable(true);
}

void CDialog1::OnRestoreArchive() {
  if (!app_.CheckConnection()) return;
  ui::WaitCursor wait(system());
  Enable(false);
  backup::TransferFile file(system(), backup::TransferFile::Mode::kOpen,
                            backup::TransferFile::Format::kArchive);
  // Kept outside the inner blocks because the program is ended only after the operation's window
  // object is gone and the page is enabled.
  bool tripRestored = false;
  if (file.Choose()) {
    WindowOperationUi ui(app_);
    if (const auto content = archive::OpenArchive(file.path(), ui)) {
      // Both conditions are needed: restored bookings give kRestored but not kTrip, so the program
      // carries on, and a trip archive that was not restored leaves it running too.
      tripRestored = archive::RestoreArchive(app_.database(), app_.templates(), ui, *content) ==
                         archive::RestoreOutcome::kRestored &&
                     content->type == archive::ArchiveType::kTrip;
    }
  }
  Enable(true);
  if (tripRestored) app_.EndProgram();
}

void CDialog1::OnDelete() {
  if (!app_.CheckConnection()) return;
  const RecordType type = record_type();
  const rapi::CEOID trip = SelectedTrip();
  if (type == RecordType::kTrips && trip == 0) return;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  std::vector<rapi::CEOID> selected;
  // An empty selection is passed on here, unlike in OnArchive, so a trip with no matching expenses
  // still reaches DeleteTripSelection with its id.
  if (Select(ui, selected)) {
    if (type == RecordType::kTrips) {
      archive::DeleteTripSelection(app_.database(), ui, trip, selected,
                                   deductibility() == archive::Deductibility::kAll);
    } else {
      archive::DeleteSelection(app_.database(), ui, selected);
    }
  }
  if (type == RecordType::kTrips) RefillTrips();
  Enable(true);
}

// The data comes from the lookup list and the text from the combo box itself. An id other than the
// three lists gives data 0 with whatever text its combo box shows, and a missing combo box gives
// an empty text.
report::ListChoice CDialog1::Choice(int id) const {
  const auto* combo = ItemAs<ui::ComboBox>(id);
  const ComboLookupList* list = id == IDC_ACCOUNT          ? accounts_.get()
                                : id == IDC_EXPENSE_TYPE   ? expense_types_.get()
                                : id == IDC_INCOME_TYPE    ? income_types_.get()
                                                           : nullptr;
  return {list ? list->SelectedData().value_or(0) : 0, combo ? combo->Text() : std::u16string()};
}

void CDialog1::OnReport() {
  if (!app_.CheckConnection()) return;
  const RecordType type = record_type();
  const rapi::CEOID trip = SelectedTrip();
  if (type == RecordType::kTrips && trip == 0) return;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  std::vector<rapi::CEOID> selected;
  report::EntryNames objects(objects_.get());
  if (type == RecordType::kTrips) {
    report::TravelReportRequest request{trip, deductibility(), {}};
    // The callback fills the request during the walk, through a reference to this local, so the
    // rows are complete only once Select returns. A successful walk without expenses still leads
    // to a report.
    if (Select(ui, selected, [&request](const CRemoteRecord& expense) {
          request.expenses.push_back(report::ExpenseRowOf(expense));
        })) {
      report::EntryNames expense_types(expense_types_.get());
      report::WriteTravelReport(app_.database(), ui, app_.report_files(), request, expense_types,
                                objects);
    }
  } else {
    const bool planned = type == RecordType::kPlannedPayments;
    const store::Kind kind = planned ? store::Kind::PlannedPayment : store::Kind::Booking;
    std::vector<report::RecordRow> rows;
    if (Select(ui, selected, [&rows, kind](const CRemoteRecord& record) {
          rows.push_back(report::RowOf(record, kind));
        })) {
      // Reads the same controls that Select just used; the page is still disabled, so the heading
      // describes the rows that were picked.
      const archive::SelectionCriteria criteria = Criteria();
      const sys::ShortDateFormat dates;
      const report::ReportHead head{
          ui.Text(planned ? IDS_PLANNED_EXPENSES : IDS_BOOKED),
          report::PeriodText(ui, dates, criteria.from, criteria.to),
          report::CriteriaLines(ui,
                                planned ? report::CriteriaFor::kPlannedReport
                                        : report::CriteriaFor::kBookingsReport,
                                Choice(IDC_ACCOUNT), Choice(IDC_EXPENSE_TYPE),
                                Choice(IDC_INCOME_TYPE))};
      report::WriteRecordsReport(ui, app_.report_files(), rows, head, objects);
    }
  }
  Enable(true);
}

void CDialog1::OnDocuments() {
  if (!app_.CheckConnection()) return;
  // Checked before the page is disabled, so the other record types leave the page untouched.
  if (record_type() != RecordType::kBookings) return;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  std::vector<rapi::CEOID> selected;
  std::vector<report::RecordRow> rows;
  if (Select(ui, selected, [&rows](const CRemoteRecord& booking) {
        rows.push_back(report::RowOf(booking, store::Kind::Booking));
      })) {
    report::WriteDocumentsList(
        ui, app_.report_files(), rows,
        report::CriteriaLines(ui, report::CriteriaFor::kDocumentsList, Choice(IDC_ACCOUNT),
                              Choice(IDC_EXPENSE_TYPE), Choice(IDC_INCOME_TYPE)));
  }
  Enable(true);
}

void CDialog1::OnExport() {
  if (!app_.CheckConnection()) return;
  const RecordType type = record_type();
  // Trips have no place in the choice of kind below, which treats whatever is not a booking as a
  // planned payment.
  if (type == RecordType::kTrips) return;
  ui::WaitCursor wait(system());
  Enable(false);
  WindowOperationUi ui(app_);
  std::vector<rapi::CEOID> selected;
  if (Select(ui, selected) && !selected.empty()) {
    using ui::FileDialog;
    FileDialog dialog(
        system(), FileDialog::Mode::kSave, system().LoadString(IDS_QIF_EXTENSION), u"",
        FileDialog::kHideReadOnly | FileDialog::kOverwritePrompt | FileDialog::kPathMustExist,
        system().LoadString(IDS_QIF_FILTER));
    // Needs both OK and a path; otherwise nothing is exported and the page is simply enabled
    // again.
    if (dialog.DoModal() == ui::kIdOk && !dialog.path().empty()) {
      qif::ExportRecords(app_.database(), ui,
                         type == RecordType::kBookings ? store::Kind::Booking
                                                       : store::Kind::PlannedPayment,
                         selected, sys::ToUtf8(dialog.path()), true);
    }
  }
  Enable(true);
}

// The base class closes the page only after OK; with another answer the request is dropped and the
// window stays.
void CDialog1::OnClose() {
  if (app_.Message(IDS_CONFIRM_QUIT, ui::Buttons::kOkCancel, ui::Icon::kQuestion) == ui::kIdOk)
    ui::PropertyPage::OnClose();
}

const ui::MessageMap* CDialog1::GetMessageMap() const {
  using D = CDialog1;
  // The range entry sends each id from IDC_BOOKINGS to IDC_TRIPS to OnRecordType, so the record
  // type buttons must keep consecutive ids with these two at the ends.
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnConnect>(IDC_CONNECT),
      ui::OnCommandRange<&D::OnRecordType>(IDC_BOOKINGS, IDC_TRIPS),
      ui::OnCommand<&D::OnArchive>(IDC_ARCHIVE),
      ui::OnCommand<&D::OnRestoreArchive>(IDC_RESTORE_ARCHIVE),
      ui::OnCommand<&D::OnDelete>(IDC_DELETE),
      ui::OnCommand<&D::OnDocuments>(IDC_DOCUMENTS),
      ui::OnCommand<&D::OnReport>(IDC_REPORT),
      ui::OnCommand<&D::OnExport>(IDC_EXPORT),
  };
  // Chains to the base page's map for messages not listed here. The qualified call matters: an
  // unqualified one would enter this function again.
  static const ui::MessageMap kMap{kEntries, ui::PropertyPage::GetMessageMap()};
  return &kMap;
}

}  // namespace connector
