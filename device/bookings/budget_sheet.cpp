/*
 * Adds up what each entry of a lookup table has reached, sets it against the entry's limit, and
 * words the excesses. ReadBudgetSheet builds the lines with their limits first, then indexes them
 * by entry id, and a walk over bookings or travel expenses adds amounts through that index.
 * CheckEveryTrip goes another way: it sums all travel expenses by trip and type in one pass and
 * then builds each trip's lines from the sums. Both end in the same lines, which TotalsOf and
 * ExcessLines evaluate.
 */
#include "device/bookings/budget_sheet.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "store/amount_text.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"

namespace bookings {
namespace {

namespace booking = store::booking;
namespace expense = store::travel_expense;

using LineIndex = std::unordered_map<store::CEOID, BudgetLine*>;
// (trip, expense type) -> the sum of the trip's travel expenses of that type.
using TripTypeSums = std::unordered_map<std::uint64_t, double>;
// The trip takes the upper 32 bits and the type the lower, so two pairs never share a key: trip 3
// and type 7 give 0x300000007.
std::uint64_t TripTypeKey(store::CEOID trip, store::CEOID type) {
  return (std::uint64_t{trip} << 32) | type;
}

// A single NaN or infinity would spoil the whole sum it is added to.
double Readable(double amount) { return std::isfinite(amount) ? amount : 0; }

double TravelAmountOf(const store::BudgetRecord& record) {
  return Readable(store::ParseAmount(record.GetString(expense::Amount)));
}

// One line per entry, in reverse store order, each with its limit.
std::vector<BudgetLine> LinesOf(std::vector<store::LookupItem> entries, const LimitMap& limits,
                                store::CEOID scope, store::CEOID table) {
  std::vector<BudgetLine> lines;
  lines.reserve(entries.size());
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // `entries` is this function's own copy, so its names can be moved out; CheckEveryTrip relies
    // on that when it passes the same list for each trip.
    lines.push_back({entry->id, std::move(entry->name), limits.AmountOf({scope, table, entry->id})});
  }
  return lines;
}

// The index holds pointers into `lines`: the vector must not grow or be replaced while the index
// is in use.
LineIndex IndexOf(std::vector<BudgetLine>& lines) {
  LineIndex index;
  index.reserve(lines.size());
  for (BudgetLine& line : lines) index.try_emplace(line.entry, &line);
  return index;
}

void AddTo(const LineIndex& index, store::CEOID entry, double amount) {
  // An id without a line is dropped here, which keeps records with a missing or foreign entry out
  // of the sums.
  if (const auto found = index.find(entry); found != index.end()) found->second->reached += amount;
}

void AddBookings(store::BudgetDatabase& database, BudgetMode mode, const LineIndex& index) {
  for (store::RecordCursor walk(database, store::Kind::Booking); !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    const bool is_expense = record.GetUInt16(booking::IsExpense) == 1;
    const double amount = Readable(record.GetDouble(booking::Amount));
    switch (mode) {
      case BudgetMode::kAccounts:
        // The account figure is a balance: an income of 100 and an expense of 30 leave 70 reached,
        // and it can go below 0.
        AddTo(index, record.GetUInt32(booking::AccountId), is_expense ? -amount : amount);
        break;
      case BudgetMode::kIncomeTypes:
        if (!is_expense) AddTo(index, record.GetUInt32(booking::IncomeTypeId), amount);
        break;
      case BudgetMode::kExpenseTypes:
        if (is_expense) AddTo(index, record.GetUInt32(booking::ExpenseTypeId), amount);
        break;
      case BudgetMode::kTravel:
        break;
    }
  }
}

void AddTravelExpenses(store::BudgetDatabase& database, store::CEOID trip, const LineIndex& index) {
  if (trip == 0) return;
  for (store::RecordCursor walk(database, store::Kind::TravelExpense, trip); !walk.AtEnd();
       walk.Advance()) {
    AddTo(index, walk.Current().GetUInt32(expense::ExpenseTypeId), TravelAmountOf(walk.Current()));
  }
}

}  // namespace

// Travel shares the expense types table; only the scope of its limits differs.
std::uint32_t TableOfMode(BudgetMode mode) {
  switch (mode) {
    case BudgetMode::kAccounts:
      return store::kAccountsTable;
    case BudgetMode::kIncomeTypes:
      return store::kIncomeTypesTable;
    case BudgetMode::kExpenseTypes:
    case BudgetMode::kTravel:
      break;
  }
  return store::kExpenseTypesTable;
}

BudgetSheet ReadBudgetSheet(store::StoreAccess& access, BudgetMode mode, store::CEOID trip) {
  const std::uint32_t table_number = TableOfMode(mode);
  BudgetSheet sheet;
  sheet.table = store::GetTableRecord(access, table_number);
  // Must match the scope under which limits are written, since the dialog builds its keys from
  // this sheet.
  sheet.scope = mode == BudgetMode::kTravel ? trip : sheet.table;
  // Each read walks the database on its own: one after the other.
  std::vector<store::LookupItem> entries = store::EntriesOf(access, table_number);
  const LimitMap limits = LimitMap::Read(access.database);
  sheet.lines = LinesOf(std::move(entries), limits, sheet.scope, sheet.table);
  // Built only once the lines are complete, because it points at them.
  const LineIndex index = IndexOf(sheet.lines);
  if (mode == BudgetMode::kTravel) {
    AddTravelExpenses(access.database, trip, index);
  } else {
    AddBookings(access.database, mode, index);
  }
  return sheet;
}

BudgetTotals TotalsOf(const std::vector<BudgetLine>& lines) {
  BudgetTotals totals;
  for (const BudgetLine& line : lines) {
    // Leaves out the reached amount too, so that the total percentage compares like with like:
    // limit 50 with 20 reached and no limit with 500 reached total 50 and 20.
    if (line.limit == 0) continue;
    totals.limits += line.limit;
    totals.reached += line.reached;
  }
  return totals;
}

double WholeCents(double amount) { return std::round(amount * 100); }

bool IsOverLimit(const BudgetLine& line) {
  // With a limit of 20.00, 20.004 reached rounds to 2000 cents and is not over; 20.01 gives 2001
  // and is.
  return line.limit > 0 && WholeCents(line.reached) - WholeCents(line.limit) >= 1;
}

std::vector<std::u16string> ExcessLines(const std::vector<BudgetLine>& lines) {
  std::vector<std::u16string> texts;
  for (const BudgetLine& line : lines) {
    if (!IsOverLimit(line)) continue;
    // Taken from the rounded cents, as in the test above: 25.50 against 20.00 is (2550 - 2000) /
    // 100, shown as 5.50.
    const double excess = (WholeCents(line.reached) - WholeCents(line.limit)) / 100;
    texts.push_back(line.text + u" (" + store::FormatAmount(excess) + u")");
  }
  return texts;
}

// Reads everything before looking at a single trip, so the number of store walks does not grow
// with the number of trips.
TravelAlarm CheckEveryTrip(store::StoreAccess& access) {
  TravelAlarm alarm;
  struct Trip {
    store::CEOID id;
    std::u16string name;
  };
  std::vector<Trip> trips;
  for (store::RecordCursor walk(access.database, store::Kind::Trip); !walk.AtEnd(); walk.Advance())
    trips.push_back({walk.Current().ObjectId(), walk.Current().GetString(store::trip::Name)});
  if (trips.empty()) return alarm;
  // Set whether or not that trip is over a limit; CheckTravelBudgets makes it the current trip.
  alarm.last_trip = trips.back().id;

  const store::CEOID table = store::GetTableRecord(access, store::kExpenseTypesTable);
  const std::vector<store::LookupItem> entries = store::EntriesOf(access, store::kExpenseTypesTable);
  const LimitMap limits = LimitMap::Read(access.database);
  TripTypeSums sums;
  for (store::RecordCursor walk(access.database, store::Kind::TravelExpense); !walk.AtEnd();
       walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    // The expense's parent is its trip. A pair seen for the first time starts at 0.
    sums[TripTypeKey(record.ParentId(), record.GetUInt32(expense::ExpenseTypeId))] +=
        TravelAmountOf(record);
  }

  for (Trip& trip : trips) {
    // The trip id is the scope, as for kTravel in ReadBudgetSheet, so each trip gets its own
    // limits on the shared table.
    std::vector<BudgetLine> lines = LinesOf(entries, limits, trip.id, table);
    for (BudgetLine& line : lines) {
      const auto sum = sums.find(TripTypeKey(trip.id, line.entry));
      // Without a sum the line keeps 0 reached and cannot be over.
      if (sum != sums.end()) line.reached = sum->second;
    }
    std::vector<std::u16string> over = ExcessLines(lines);
    if (!over.empty()) alarm.over.push_back({trip.id, std::move(trip.name), std::move(over)});
  }
  return alarm;
}

}  // namespace bookings
