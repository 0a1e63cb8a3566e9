/*
 * Runs the filter dialog for the expenses of the current trip. Lists and radio buttons write into
 * the caller's filter through OnChanged, and ShowTotals then counts that trip's expenses again.
 * OnReport selects with the same trip and filter and writes the rows through a CListReport of the
 * travel kind. The kChoices table links each radio button to its filter value and its report text,
 * so opening, reading and reporting all go through it.
 */
#include "device/reports/travel_expense_filter_dlg.h"

#include "device/reports/filter_controls.h"
#include "device/reports/list_report.h"
#include "device/reports/report_texts.h"
#include "device/reports/selections.h"
#include "device/shell/shell_context.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"

namespace reports {
namespace {

using namespace res::filter;
using shell::DeductibleChoice;

struct ChoiceRadio {
  int radio;
  DeductibleChoice choice;
  int criterion;
};
// A new choice needs one row here, its own radio button in the message map and a case in
// ExpenseSelection::TotalOf. The first row is also the fallback of RadioOf, so keep "all" on top.
constexpr ChoiceRadio kChoices[] = {
    {IDC_CHOICE_ALL, DeductibleChoice::kAll, res::IDS_ALL_EXPENSES},
    {IDC_DEDUCTIBLE_ONLY, DeductibleChoice::kDeductibleOnly, res::IDS_DEDUCTIBLE_ONLY},
    {IDC_NON_DEDUCTIBLE_ONLY, DeductibleChoice::kNonDeductibleOnly, res::IDS_NON_DEDUCTIBLE_ONLY},
};

const ChoiceRadio& RadioOf(DeductibleChoice choice) {
  for (const ChoiceRadio& each : kChoices)
    if (each.choice == choice) return each;
  // Reached for a value without a row; the reference always points into the static table, so
  // callers may keep it.
  return kChoices[0];
}

// Reads the record anew on each call, so the report shows the trip's name and dates as stored at
// that moment, not as they were when the dialog opened.
store::BudgetRecord TripOf(shell::ShellContext& context) {
  store::BudgetRecord trip;
  trip.LoadRecord(context.state.current_trip_id, store::LoadBy::ObjectId, context.database,
                  store::Kind::Trip);
  return trip;
}

}  // namespace

CTravelExpenseFilterDlg::CTravelExpenseFilterDlg(shell::ShellContext& context,
                                                 shell::TravelExpenseFilter& filter)
    : ui::Dialog(context.system, res::IDD_TRAVEL_EXPENSE_FILTER),
      context_(context),
      filter_(filter) {}

const ui::MessageMap* CTravelExpenseFilterDlg::GetMessageMap() const {
  using D = CTravelExpenseFilterDlg;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&D::OnChanged>(ui::Notify::kSelChange, IDC_ACCOUNT),
      ui::OnNotify<&D::OnChanged>(ui::Notify::kSelChange, IDC_EXPENSE_TYPE),
      ui::OnCommand<&D::OnChanged>(IDC_CHOICE_ALL),
      ui::OnCommand<&D::OnChanged>(IDC_DEDUCTIBLE_ONLY),
      ui::OnCommand<&D::OnChanged>(IDC_NON_DEDUCTIBLE_ONLY),
      ui::OnCommand<&D::OnOK>(IDC_SHOW_PREVIEW),
      ui::OnCommand<&D::OnReport>(IDC_SHOW_REPORT),
  };
  // Built once and shared; commands and notifications without an entry above go on to the base
  // map.
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CTravelExpenseFilterDlg::OnInitDialog() {
  SetItemText(IDC_TRIP, TripOf(context_).GetString(store::trip::Name));
  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  // Stores what the list really shows: if the old account is gone, the filter changes to "all"
  // before the totals are counted.
  filter_.account = FillFilterList(*this, access, accounts_, IDC_ACCOUNT, store::kAccountsTable,
                                   false, filter_.account);
  filter_.expense_type = FillFilterList(*this, access, types_, IDC_EXPENSE_TYPE,
                                        store::kExpenseTypesTable, false, filter_.expense_type);
  // Clearing all the buttons first leaves exactly one checked after the next line, whatever state
  // they were in.
  for (const ChoiceRadio& each : kChoices) Check(each.radio, false);
  Check(RadioOf(filter_.choice).radio, true);
  filter_.set_up = true;
  ShowTotals();
  return true;
}

void CTravelExpenseFilterDlg::ShowTotals() {
  const ExpenseSelection selection =
      SelectExpenses(context_.database, context_.state.current_trip_id, filter_);
  ShowAmount(*this, IDC_EXPENSE_SUM, selection.total);
  ShowAmount(*this, IDC_DEDUCTIBLE_SUM, selection.deductible);
  ShowAmount(*this, IDC_NON_DEDUCTIBLE_SUM, selection.non_deductible());
}

void CTravelExpenseFilterDlg::OnChanged() {
  filter_.account = static_cast<std::uint32_t>(accounts_.SelectedData());
  filter_.expense_type = static_cast<std::uint32_t>(types_.SelectedData());
  // If no button is checked, the filter keeps its earlier choice.
  for (const ChoiceRadio& each : kChoices)
    if (IsChecked(each.radio)) filter_.choice = each.choice;
  ShowTotals();
}

void CTravelExpenseFilterDlg::OnReport() {
  ui::WindowSystem& sys = system();
  const store::BudgetRecord trip = TripOf(context_);
  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  const EntryNames objects = NamesOfTable(access, store::kObjectsTable);
  const ExpenseSelection selection =
      SelectExpenses(context_.database, context_.state.current_trip_id, filter_);
  // Makes its own walk with the same trip and filter, so the fields on screen match the report
  // about to be written.
  ShowTotals();

  ListReportHead head;
  head.kind = ListKind::kTravel;
  head.status = u" " + trip.GetString(store::trip::Name);
  // The period is that of the trip itself; this dialog has no date pickers.
  head.period = PeriodText(trip.GetFileTime(store::trip::DepartureDate),
                           trip.GetFileTime(store::trip::ArrivalDate), u" - ");
  // The third criterion is looked up by the filter's value, not read from the buttons, and is
  // present for "all" as well. The filter block therefore has three rows.
  head.criteria = {
      Criterion(sys, accounts_, res::IDS_ALL_ACCOUNTS, res::IDS_CRITERION_ACCOUNT),
      Criterion(sys, types_, res::IDS_ALL_EXPENSE_TYPES, res::IDS_CRITERION_EXPENSE_TYPE),
      sys.LoadString(RadioOf(filter_.choice).criterion),
  };
  // Picks the sum that fits the choice: the deductible part, the rest or everything.
  head.total = selection.TotalOf(filter_.choice);
  CListReport report(context_.report_files, [&sys](int id) { return sys.LoadString(id); }, head);
  // Leaves before any row is written if the file could not be created; the user has been told by
  // then and the dialog stays open.
  if (!ReportStarted(sys, report)) return;
  const sys::ShortDateFormat dates;
  // Expense amounts keep their stored sign here, whereas the bookings report turns expenses
  // negative.
  for (const SelectedExpense& expense : selection.records) {
    report.Row(DateText(dates, expense.date), expense.name, NameIn(objects, expense.object),
               expense.amount);
  }
  FinishReport(sys, report);
}

}  // namespace reports
