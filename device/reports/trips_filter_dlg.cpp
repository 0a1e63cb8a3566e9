/*
 * Lets the user narrow the trips by kind and period, shows the resulting sums and writes the
 * matching trips to a report. The dialog keeps no selection of its own: handlers write into the
 * shared filter, and SelectTrips then runs afresh on the database with it. Totals and report both
 * take their trips from that same function and filter.
 */
#include "device/reports/trips_filter_dlg.h"

#include "device/reports/filter_controls.h"
#include "device/reports/report_texts.h"
#include "device/reports/selections.h"
#include "device/reports/trip_list_report.h"
#include "device/shell/shell_context.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace reports {
namespace {

using namespace res::filter;
using bookings::TripChoice;

// Ties a radio button to its filter value and to the text the report prints for it, so a new
// choice needs a row here as well as an entry in the message map.
struct ChoiceRadio {
  int radio;
  TripChoice choice;
  int status;  // the report's status cell
};
constexpr ChoiceRadio kChoices[] = {
    {IDC_CHOICE_ALL, TripChoice::kAll, res::IDS_TRIPS_ALL},
    {IDC_PRIVATE, TripChoice::kPrivate, res::IDS_TRIPS_PRIVATE},
    {IDC_BUSINESS, TripChoice::kBusiness, res::IDS_TRIPS_BUSINESS},
};

const ChoiceRadio& RadioOf(TripChoice choice) {
  for (const ChoiceRadio& each : kChoices)
    if (each.choice == choice) return each;
  // A choice with no row falls back to the first one, all trips, so callers get a valid reference
  // in every case.
  return kChoices[0];
}

}  // namespace

CTripsFilterDlg::CTripsFilterDlg(shell::ShellContext& context, bookings::TripsFilter& filter)
    : ui::Dialog(context.system, res::IDD_TRIP_FILTER), context_(context), filter_(filter) {}

const ui::MessageMap* CTripsFilterDlg::GetMessageMap() const {
  using D = CTripsFilterDlg;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnChoice>(IDC_CHOICE_ALL),
      ui::OnCommand<&D::OnChoice>(IDC_PRIVATE),
      ui::OnCommand<&D::OnChoice>(IDC_BUSINESS),
      ui::OnNotify<&D::OnDateChanged>(ui::Notify::kDateChange, IDC_FROM),
      ui::OnNotify<&D::OnDateChanged>(ui::Notify::kDateChange, IDC_TO),
      ui::OnCommand<&D::OnOK>(IDC_SHOW_PREVIEW),
      ui::OnCommand<&D::OnReport>(IDC_SHOW_REPORT),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CTripsFilterDlg::OnInitDialog() {
  std::tie(filter_.from, filter_.to) =
      ListedPeriod(filter_.listed.any, filter_.listed.earliest, filter_.listed.latest);
  for (const ChoiceRadio& each : kChoices) Check(each.radio, false);
  // The loop above cleared all the radios, so just one is ticked whatever state the form started
  // in.
  Check(RadioOf(filter_.choice).radio, true);
  filter_.set_up = true;
  ShowDay(*this, IDC_FROM, filter_.from);
  ShowDay(*this, IDC_TO, filter_.to);
  ShowTotals();
  return true;
}

void CTripsFilterDlg::ShowTotals() {
  const TripSelection selection = SelectTrips(context_.database, filter_);
  ShowAmount(*this, IDC_EXPENSE_SUM, selection.expenses);
  ShowAmount(*this, IDC_DEDUCTIBLE_SUM, selection.deductible);
  // Derived from the other two figures, so the parts add up: 500.0 spent with 320.0 deductible
  // leaves 180.0.
  ShowAmount(*this, IDC_NON_DEDUCTIBLE_SUM, selection.expenses - selection.deductible);
  ShowAmount(*this, IDC_ADVANCES, selection.advances);
}

void CTripsFilterDlg::OnChoice() {
  // If no radio is checked, the filter keeps its former choice.
  for (const ChoiceRadio& each : kChoices)
    if (IsChecked(each.radio)) filter_.choice = each.choice;
  ShowTotals();
}

void CTripsFilterDlg::OnDateChanged() {
  TakePeriod(*this, IDC_FROM, IDC_TO, filter_.from, filter_.to);
  ShowTotals();
}

void CTripsFilterDlg::OnReport() {
  ShowTotals();
  ui::WindowSystem& sys = system();
  // One selection supplies both the total in the head and the rows, so the two match.
  const TripSelection selection = SelectTrips(context_.database, filter_);
  CTripListReport report(context_.report_files, [&sys](int id) { return sys.LoadString(id); },
                         sys.LoadString(RadioOf(filter_.choice).status),
                         PeriodText(filter_.from, filter_.to, u" - "), selection.expenses);
  // A report that did not start gets no rows and no finish.
  if (!ReportStarted(sys, report)) return;
  const sys::ShortDateFormat dates;
  for (const SelectedTrip& trip : selection.records) {
    report.Row(trip.name, DateText(dates, trip.departure), DateText(dates, trip.arrival),
               trip.expenses);
  }
  FinishReport(sys, report);
}

}  // namespace reports
