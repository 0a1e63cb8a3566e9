/*
 * Builds one trip's expense report in a fixed order: the trip record, the lookup names, the report
 * heading, the two allowance rows, then one walk over the trip's expenses. The trip comes first
 * because the heading and both allowance rows are taken from it. Expenses store only the ids of
 * their type and object, so two maps filled beforehand turn those into names during the walk.
 * Leaving early, for an unreadable trip or a report that did not start, writes no rows.
 */
#include "device/travel/trip_report.h"

#include <unordered_map>

#include "device/reports/trip_expense_report.h"
#include "device/shell/shell_context.h"
#include "device/travel/expense_filter.h"
#include "device/travel/trip_report_rows.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"
#include "store/amount_text.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"

namespace travel {
namespace {

// kAll leaves the switch for the last return, which also serves a value outside the enumeration.
int FilterTextOf(shell::DeductibleChoice choice) {
  switch (choice) {
    case shell::DeductibleChoice::kDeductibleOnly:
      return res::IDS_DEDUCTIBLE_ONLY;
    case shell::DeductibleChoice::kNonDeductibleOnly:
      return res::IDS_NON_DEDUCTIBLE_ONLY;
    case shell::DeductibleChoice::kAll:
      break;
  }
  return res::IDS_ALL_EXPENSES;
}

using Names = std::unordered_map<std::uint32_t, std::u16string>;

// An id without an entry gives an empty text, so the expense still gets its row, with that column
// blank.
std::u16string NameIn(const Names& names, std::uint32_t id) {
  const auto found = names.find(id);
  return found == names.end() ? std::u16string() : found->second;
}

}  // namespace

void WriteTripReport(shell::ShellContext& context, store::CEOID trip_id,
                     shell::DeductibleChoice choice) {
  namespace field = store::trip;
  namespace expense_field = store::travel_expense;
  store::BudgetRecord trip;
  if (!trip.LoadRecord(trip_id, store::LoadBy::ObjectId, context.database, store::Kind::Trip) ||
      trip.IsEmpty()) {
    return;
  }
  // Before the walk: reading the tables moves the database's position.
  store::StoreAccess access{context.database, context.templates, context.state.store_cache};
  static constexpr std::uint32_t kTables[] = {store::kObjectsTable, store::kExpenseTypesTable};
  Names objects, types;
  // One pass fills both maps; emplace keeps the first name should an id occur twice in a table.
  for (const auto& [table, entries] : store::EntriesOfTables(access, kTables)) {
    for (const store::LookupItem& entry : entries)
      (table == store::kObjectsTable ? objects : types).emplace(entry.id, entry.name);
  }

  ui::WindowSystem& system = context.system;
  reports::CTripExpenseReport report(
      context.report_files, [&system](int id) { return system.LoadString(id); },
      {system.LoadString(FilterTextOf(choice)), trip.GetString(field::Name),
       trip.GetString(field::Purpose), trip.GetString(field::Notes)});
  if (!reports::ReportStarted(system, report)) return;
  const sys::ShortDateFormat dates;
  const auto date_text = [&dates](sys::FileTime time) { return dates.Text(sys::ToSystemTime(time)); };
  const TripAllowanceRows rows = AllowanceRowsOf(trip);
  report.DaysRow(date_text(rows.departure), date_text(rows.arrival), rows.days, rows.lodging_rate);
  report.KilometreRow(rows.departure_km, rows.arrival_km, rows.km, rows.mileage_rate);
  shell::TravelExpenseFilter filter;
  filter.choice = choice;
  for (store::RecordCursor walk(context.database, store::Kind::TravelExpense, trip_id);
       !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& expense = walk.Current();
    // Only the choice was set on the filter, so its other criteria keep their defaults. A rejected
    // expense is skipped and the walk goes on.
    if (!PassesExpenseFilter(filter, expense)) continue;
    report.ExpenseRow(date_text(expense.GetFileTime(expense_field::Date)),
                      NameIn(types, expense.GetUInt32(expense_field::ExpenseTypeId)),
                      NameIn(objects, expense.GetUInt32(expense_field::ObjectId)),
                      store::ParseAmount(expense.GetString(expense_field::Amount)),
                      expense.GetString(expense_field::Notes));
  }
  reports::FinishReport(system, report);
}

}  // namespace travel
