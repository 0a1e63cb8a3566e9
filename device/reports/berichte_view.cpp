/*
 * Turns the choices on the form into one of three reports. OnReport picks by the mode button:
 * bookings and planned payments go through FilterOf and SelectMoney to WriteList, while a trip is
 * handed to travel::WriteTripReport. The choices are read from the controls only when a report is
 * asked for, so the view keeps no copy of them. OnInitialUpdate fills the lists and sets the
 * starting choices, then calls OnUseType and ShowMode so that enabled and visible controls match
 * the ticks.
 */
#include "device/reports/berichte_view.h"

#include "device/bookings/form_dates.h"
#include "device/reports/filter_controls.h"
#include "device/reports/list_report.h"
#include "device/reports/report_texts.h"
#include "device/reports/selections.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "device/travel/trip_report.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"

namespace reports {
namespace {

using namespace res::reports_view;

constexpr int kTripControls[] = {IDC_TRIP, IDC_ALL_EXPENSES, IDC_DEDUCTIBLE_ONLY,
                                 IDC_NON_DEDUCTIBLE_ONLY};

}  // namespace

CBerichteView::CBerichteView(shell::ShellContext& context, int row)
    : CFormViewEx(context, row) {}

const ui::MessageMap* CBerichteView::GetMessageMap() const {
  using V = CBerichteView;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&V::OnMode>(IDC_BOOKINGS),
      ui::OnCommand<&V::OnMode>(IDC_PLANNED),
      ui::OnCommand<&V::OnMode>(IDC_TRAVEL),
      ui::OnCommand<&V::OnUseType>(IDC_USE_EXPENSE_TYPE),
      ui::OnCommand<&V::OnUseType>(IDC_USE_INCOME_TYPE),
      ui::OnCommand<&V::OnReport>(IDC_SHOW_REPORT),
  };
  static const ui::MessageMap kMap{kEntries, CFormViewEx::GetMessageMap()};
  return &kMap;
}

void CBerichteView::OnInitialUpdate() {
  CFormViewEx::OnInitialUpdate();
  shell::ShellContext& shared = context();
  store::StoreAccess access{shared.database, shared.templates, shared.state.store_cache};
  FillFilterList(*this, access, accounts_, IDC_ACCOUNT, store::kAccountsTable, false,
                 tables::kAllEntries);
  FillFilterList(*this, access, expense_types_, IDC_EXPENSE_TYPE, store::kExpenseTypesTable,
                 false, tables::kAllEntries);
  FillFilterList(*this, access, income_types_, IDC_INCOME_TYPE, store::kIncomeTypesTable, false,
                 tables::kAllEntries);
  FillTrips();
  CheckRadioButton(IDC_BOOKINGS, IDC_TRAVEL, IDC_BOOKINGS);
  // The first two ids bound the radio group and the third is the button to tick. The others are
  // cleared by their ids, so the ids of a group must stay consecutive in the resources.
  CheckRadioButton(IDC_DEDUCTIBLE_ONLY, IDC_ALL_EXPENSES, IDC_ALL_EXPENSES);
  Check(IDC_USE_EXPENSE_TYPE, true);
  Check(IDC_USE_INCOME_TYPE, true);
  // Both ends are the same day, which still covers all of it, because FilterOf moves the end to
  // the close of that day.
  const sys::FileTime today = bookings::MidnightOf(bookings::Today());
  ShowDay(*this, IDC_FROM, today);
  ShowDay(*this, IDC_TO, today);
  // Both calls read the ticks set above, so they have to come after them.
  OnUseType();
  ShowMode();
}

void CBerichteView::FillTrips() {
  auto* trips = ItemAs<ui::ComboBox>(IDC_TRIP);
  if (!trips) return;
  // Emptied first, so that filling the list again does not double the trips.
  trips->ResetContent();
  for (store::RecordCursor walk(context().database, store::Kind::Trip); !walk.AtEnd();
       walk.Advance()) {
    const int index = trips->AddString(walk.Current().GetString(store::trip::Name));
    // The id is tied to the index AddString returned, not to a running count, so it stays with its
    // name even if the box sorts its entries. ReportTrip reads it back from there.
    trips->SetData(index, walk.Current().ObjectId());
  }
  trips->SetSelection(0);
}

void CBerichteView::ShowMode() {
  const bool travel = IsChecked(IDC_TRAVEL);
  // Only the trip controls come and go; the others stay visible in each mode.
  for (const int id : kTripControls) ShowItem(id, travel);
}

void CBerichteView::OnUseType() {
  EnableItem(IDC_EXPENSE_TYPE, IsChecked(IDC_USE_EXPENSE_TYPE));
  EnableItem(IDC_INCOME_TYPE, IsChecked(IDC_USE_INCOME_TYPE));
}

void CBerichteView::OnReport() {
  if (IsChecked(IDC_TRAVEL)) {
    ReportTrip();
  } else if (IsChecked(IDC_PLANNED)) {
    ReportPlanned();
  } else {
    // Bookings are also the fallback when neither of the other two buttons is ticked.
    ReportBookings();
  }
}

namespace {

// The view's choices as a bookings filter: a type list not ticked lets
// nothing of its kind pass (0).
bookings::BookingsFilter FilterOf(const ui::TemplateWindow& view, std::uint32_t account,
                                  std::uint32_t income_type, std::uint32_t expense_type,
                                  bool incomes, bool expenses) {
  bookings::BookingsFilter filter;
  filter.active = true;
  filter.account = account;
  filter.income_type = incomes ? income_type : 0;
  filter.expense_type = expenses ? expense_type : 0;
  filter.from = PickedDay(view, IDC_FROM);
  // The last day counts in full: from 3 March to 3 March runs from the start of that day to its
  // end. Without EndOfDay a booking made later on the 3rd would be left out.
  filter.to = EndOfDay(PickedDay(view, IDC_TO));
  return filter;
}

// Writes a list report of `selection` with `head` (its total the rows' sum).
void WriteList(shell::ShellContext& context, ListReportHead head,
               const MoneySelection& selection) {
  ui::WindowSystem& system = context.system;
  store::StoreAccess access{context.database, context.templates, context.state.store_cache};
  // The object names are read once for the whole report and then looked up for each row.
  const EntryNames objects = NamesOfTable(access, store::kObjectsTable);
  // The total has to be ready before the report is built, since the head is handed over in the
  // constructor. Amounts are signed, so rows of 50, -20 and -5 give 25. As head is a copy, the
  // caller's stays untouched.
  head.total = 0.0;
  for (const SelectedMoney& record : selection.records) head.total += record.amount;
  CListReport report(context.report_files, [&system](int id) { return system.LoadString(id); },
                     head);
  // When the report cannot be started, no row is written and FinishReport is not called.
  if (!ReportStarted(system, report)) return;
  const sys::ShortDateFormat dates;
  for (const SelectedMoney& record : selection.records) {
    report.Row(DateText(dates, record.date), record.name, NameIn(objects, record.object),
               record.amount);
  }
  FinishReport(system, report);
}

}  // namespace

void CBerichteView::ReportBookings() {
  ui::WindowSystem& sys = system();
  const bool incomes = IsChecked(IDC_USE_INCOME_TYPE);
  const bool expenses = IsChecked(IDC_USE_EXPENSE_TYPE);
  const bookings::BookingsFilter filter =
      FilterOf(*this, static_cast<std::uint32_t>(accounts_.SelectedData()),
               static_cast<std::uint32_t>(income_types_.SelectedData()),
               static_cast<std::uint32_t>(expense_types_.SelectedData()), incomes, expenses);
  ListReportHead head;
  head.status = sys.LoadString(res::IDS_STATUS_BOOKED);
  // Built from the filter, not from the controls, so the period printed is the one used for the
  // selection.
  head.period = PeriodText(filter.from, filter.to, u" " + sys.LoadString(res::IDS_PERIOD_TO) + u" ");
  head.criteria.push_back(
      Criterion(sys, accounts_, res::IDS_ALL_ACCOUNTS, res::IDS_CRITERION_ACCOUNT));
  // A kind that is not ticked gets no line in the head, just as its 0 in the filter keeps its
  // records out of the rows.
  if (incomes) {
    head.criteria.push_back(Criterion(sys, income_types_, res::IDS_ALL_INCOME_TYPES,
                                      res::IDS_CRITERION_INCOME_TYPE));
  }
  if (expenses) {
    head.criteria.push_back(Criterion(sys, expense_types_, res::IDS_ALL_EXPENSE_TYPES,
                                      res::IDS_CRITERION_EXPENSE_TYPE));
  }
  WriteList(context(), head, SelectMoney(context().database, store::Kind::Booking, filter));
}

void CBerichteView::ReportPlanned() {
  ui::WindowSystem& sys = system();
  // The 0 and false shut incomes out whatever the income check box says; only the expense check
  // box counts here.
  const bookings::BookingsFilter filter = FilterOf(
      *this, static_cast<std::uint32_t>(accounts_.SelectedData()), 0,
      static_cast<std::uint32_t>(expense_types_.SelectedData()), false,
      IsChecked(IDC_USE_EXPENSE_TYPE));
  ListReportHead head;
  head.status = sys.LoadString(res::IDS_STATUS_PLANNED);
  head.period = PeriodText(filter.from, filter.to, u" " + sys.LoadString(res::IDS_PERIOD_TO) + u" ");
  head.criteria = {
      Criterion(sys, accounts_, res::IDS_ALL_ACCOUNTS, res::IDS_CRITERION_ACCOUNT),
      Criterion(sys, expense_types_, res::IDS_ALL_EXPENSE_TYPES, res::IDS_CRITERION_EXPENSE_TYPE),
  };
  WriteList(context(), head, SelectMoney(context().database, store::Kind::PlannedPayment, filter));
}

void CBerichteView::ReportTrip() {
  const auto* trips = ItemAs<ui::ComboBox>(IDC_TRIP);
  // With no trip in the list nothing is selected, the index is negative and no report is written.
  if (!trips || trips->selection() < 0) return;
  // The two narrower choices are tested in turn; if neither is ticked, all expenses are reported.
  // Account, types and period play no part in a trip report.
  const shell::DeductibleChoice choice =
      IsChecked(IDC_DEDUCTIBLE_ONLY)       ? shell::DeductibleChoice::kDeductibleOnly
      : IsChecked(IDC_NON_DEDUCTIBLE_ONLY) ? shell::DeductibleChoice::kNonDeductibleOnly
                                           : shell::DeductibleChoice::kAll;
  travel::WriteTripReport(context(), static_cast<store::CEOID>(trips->data(trips->selection())),
                          choice);
}

}  // namespace reports
