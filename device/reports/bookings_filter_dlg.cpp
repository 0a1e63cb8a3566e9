/*
 * Runs a filter dialog whose controls edit a filter owned by the caller, so the choices are still
 * there after the dialog closes. Opening brings filter and controls into agreement and then
 * counts. After that a changed control goes through OnListChanged or OnDateChanged into the
 * filter, and ShowTotals walks the store again. OnReport makes its own selection from the same
 * filter and passes it to a CListReport row by row. The filter is the only input of a count, so a
 * handler must update it before counting.
 */
#include "device/reports/bookings_filter_dlg.h"

#include "device/reports/filter_controls.h"
#include "device/reports/list_report.h"
#include "device/reports/report_texts.h"
#include "device/reports/selections.h"
#include "device/shell/program_state.h"
#include "device/shell/shell_context.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/lookup_tables.h"

namespace reports {
namespace {

using namespace res::filter;

}  // namespace

// One class serves both kinds: `kind` picks the dialog template here, and later the records
// SelectMoney walks and the status text of the report.
CBookingsFilterDlg::CBookingsFilterDlg(shell::ShellContext& context,
                                       bookings::BookingsFilter& filter, store::Kind kind)
    : ui::Dialog(context.system, kind == store::Kind::PlannedPayment ? res::IDD_PLANNED_FILTER
                                                                      : res::IDD_BOOKING_FILTER),
      context_(context),
      filter_(filter),
      kind_(kind) {}

const ui::MessageMap* CBookingsFilterDlg::GetMessageMap() const {
  using D = CBookingsFilterDlg;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnNotify<&D::OnListChanged>(ui::Notify::kSelChange, IDC_ACCOUNT),
      ui::OnNotify<&D::OnListChanged>(ui::Notify::kSelChange, IDC_INCOME_TYPE),
      ui::OnNotify<&D::OnListChanged>(ui::Notify::kSelChange, IDC_EXPENSE_TYPE),
      ui::OnNotify<&D::OnDateChanged>(ui::Notify::kDateChange, IDC_FROM),
      ui::OnNotify<&D::OnDateChanged>(ui::Notify::kDateChange, IDC_TO),
      ui::OnCommand<&D::OnOK>(IDC_SHOW_PREVIEW),
      ui::OnCommand<&D::OnReport>(IDC_SHOW_REPORT),
  };
  // Built on the first call and shared by all instances. The second argument chains to the base
  // map, so messages not listed above still reach ui::Dialog.
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CBookingsFilterDlg::OnInitDialog() {
  std::tie(filter_.from, filter_.to) =
      ListedPeriod(filter_.listed.any, filter_.listed.earliest, filter_.listed.latest);
  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  // The return value is stored back because it can differ from the value passed in: an entry that
  // can't be selected any more turns into the "all" entry, and the filter must follow the list.
  filter_.account = FillFilterList(*this, access, accounts_, IDC_ACCOUNT, store::kAccountsTable,
                                   false, filter_.account);
  filter_.expense_type = FillFilterList(*this, access, expense_types_, IDC_EXPENSE_TYPE,
                                        store::kExpenseTypesTable, true, filter_.expense_type);
  filter_.income_type = FillFilterList(*this, access, income_types_, IDC_INCOME_TYPE,
                                       store::kIncomeTypesTable, true, filter_.income_type);
  filter_.set_up = true;
  ShowDay(*this, IDC_FROM, filter_.from);
  ShowDay(*this, IDC_TO, filter_.to);
  // Has to come last, since it counts with the period and the three ids set above.
  ShowTotals();
  return true;
}

void CBookingsFilterDlg::ShowTotals() {
  const MoneySelection selection = SelectMoney(context_.database, kind_, filter_);
  ShowAmount(*this, IDC_INCOME_SUM, selection.income);
  ShowAmount(*this, IDC_EXPENSE_SUM, selection.expense);
  ShowAmount(*this, IDC_BALANCE, selection.balance());
}

void CBookingsFilterDlg::OnListChanged() {
  // All three lists are read whichever one changed, so one handler can serve them all.
  filter_.account = static_cast<std::uint32_t>(accounts_.SelectedData());
  filter_.income_type = static_cast<std::uint32_t>(income_types_.SelectedData());
  filter_.expense_type = static_cast<std::uint32_t>(expense_types_.SelectedData());
  ShowTotals();
}

void CBookingsFilterDlg::OnDateChanged() {
  TakePeriod(*this, IDC_FROM, IDC_TO, filter_.from, filter_.to);
  ShowTotals();
}

void CBookingsFilterDlg::OnReport() {
  ui::WindowSystem& sys = system();
  store::StoreAccess access{context_.database, context_.templates, context_.state.store_cache};
  const EntryNames objects = NamesOfTable(access, store::kObjectsTable);
  // One selection feeds the totals fields, the head and the rows, so the three can't disagree.
  // Calling ShowTotals here would cost a second walk.
  const MoneySelection selection = SelectMoney(context_.database, kind_, filter_);
  ShowAmount(*this, IDC_INCOME_SUM, selection.income);
  ShowAmount(*this, IDC_EXPENSE_SUM, selection.expense);
  ShowAmount(*this, IDC_BALANCE, selection.balance());

  ListReportHead head;
  head.status = sys.LoadString(kind_ == store::Kind::PlannedPayment ? res::IDS_STATUS_PLANNED
                                                                     : res::IDS_STATUS_BOOKED);
  head.period = PeriodText(filter_.from, filter_.to, u" - ");
  head.criteria = {
      Criterion(sys, accounts_, res::IDS_ALL_ACCOUNTS, res::IDS_CRITERION_ACCOUNT),
      Criterion(sys, income_types_, res::IDS_ALL_INCOME_TYPES, res::IDS_CRITERION_INCOME_TYPE),
      Criterion(sys, expense_types_, res::IDS_ALL_EXPENSE_TYPES, res::IDS_CRITERION_EXPENSE_TYPE),
  };
  // Expense rows carry a negative amount, so the rows add up to this balance: an income of 100 and
  // an expense of 30 give rows 100 and -30 and a total of 70.
  head.total = selection.balance();
  // The constructor already writes the head, so `head` must be complete by now. The lambda holds
  // `sys` by reference, which is fine as the report ends with this method.
  CListReport report(context_.report_files, [&sys](int id) { return sys.LoadString(id); }, head);
  if (!ReportStarted(sys, report)) return;
  // The local variable `sys` doesn't hide the namespace here: a name before :: is looked up among
  // namespaces and types only.
  const sys::ShortDateFormat dates;
  for (const SelectedMoney& record : selection.records) {
    report.Row(DateText(dates, record.date), record.name, NameIn(objects, record.object),
               record.amount);
  }
  FinishReport(sys, report);
}

}  // namespace reports
