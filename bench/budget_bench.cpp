// Budgets and expense alarms in the running program, headless, on a database
// file on disk holding 100,000 bookings over 200 accounts and 100 expense
// types, and 100 trips with 100,000 travel expenses. Each figure is set
// against a bare RecordCursor walk over what it reads, in the same run:
// - the budget dialog showing the accounts mode (list filled) against walking
//   the bookings;
// - the start-up expense type check against walking the bookings;
// - the travel check of every trip against walking the trips and the travel
//   expenses.
//
// `--journal FILE` also writes the bookings as a plain-text double-entry
// journal (one transaction per booking, the account against its income or
// expense type), so that a ledger-style balance report can be timed beside
// these figures outside the suite.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/running_program.h"
#include "device/bookings/budget_dlg.h"
#include "device/bookings/budget_sheet.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/sys/text.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace {

// These counts fix what FillDevice writes, and those of bookings, trips and travel expenses are
// also the item counts handed to bench::Measure, so both sides follow when one changes. 100,000
// bookings over 200 accounts make 500 per account. kAccounts and kExpenseTypes serve as moduli
// into the lists Grow returns, which must hold at least that many entries.
constexpr int kBookings = 100'000;
constexpr int kAccounts = 200;
constexpr int kExpenseTypes = 100;
constexpr int kTrips = 100;
constexpr int kTravelExpenses = 100'000;
constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
// A FileTime counts units of 100 ns: 86,400 seconds times 10,000,000.
constexpr sys::FileTime kDay = 864'000'000'000ull;

// Widens char by char without decoding: one byte gives one UTF-16 unit, so "Voyage 7" becomes
// eight units.
std::u16string Text(const std::string& text) { return {text.begin(), text.end()}; }

// The entries of `table`, grown to `count` with numbered ones.
std::vector<store::LookupItem> Grow(store::StoreAccess& access, std::uint32_t table, int count,
                                    const std::string& prefix) {
  std::vector<store::LookupItem> entries = store::EntriesOf(access, table);
  const store::CEOID record = store::GetTableRecord(access, table);
  // Numbering goes on from the entries already there: with 12 present, the first new one is
  // "Compte 12". A table that already holds `count` or more is returned whole, not cut down.
  for (int i = static_cast<int>(entries.size()); i < count; ++i) {
    const std::u16string name = Text(prefix + " " + std::to_string(i));
    entries.push_back({store::NewLookupEntry(access.database, access.templates, record, name), name});
  }
  return entries;
}

// Fills the device in one transaction; false when a step fails.
bool FillDevice(bench::SeededDevice& seeded) {
  store::StoreAccess& access = seeded.access();
  store::BudgetDatabase& database = seeded.database();
  const store::RecordTemplates& templates = seeded.templates();
  // One transaction spans the whole seed; each early return below leaves before Commit, so a
  // partial fill is not committed.
  objstore::TransactionScope transaction(database);
  if (!transaction.ok()) return false;
  const auto accounts = Grow(access, store::kAccountsTable, kAccounts, "Compte");
  const auto expenses = Grow(access, store::kExpenseTypesTable, kExpenseTypes, "Dépense");
  // The income table is not grown, so the bookings below take their modulo from its actual size,
  // which must not be zero.
  const auto incomes = store::EntriesOf(access, store::kIncomeTypesTable);
  const store::CEOID expense_table = store::GetTableRecord(access, store::kExpenseTypesTable);
  const store::CEOID account_table = store::GetTableRecord(access, store::kAccountsTable);

  namespace booking = store::booking;
  // The moduli interlock. One booking in four is an income, which leaves 75,000 expenses. As 4
  // divides both 100 and 200, expense types at positions 0, 4, 8... get no booking and the other
  // 75 get 1,000 each; likewise accounts at those positions hold incomes only and the rest
  // expenses only.
  for (int i = 0; i < kBookings; ++i) {
    const bool expense = i % 4 != 0;
    auto record = store::BudgetRecord::New(templates, store::Kind::Booking);
    record.SetString(booking::Name, u"Achat");
    // Amounts run from 0.50 to 996.50. A type's 1,000 bookings add up to nearly 500,000 and an
    // account's 500 to over 125,000, above the limits of 400,000 and 100,000 set further down.
    record.SetDouble(booking::Amount, 0.5 + i % 997);
    record.SetUInt16(booking::IsExpense, expense ? 1 : 0);
    record.SetUInt32(expense ? booking::ExpenseTypeId : booking::IncomeTypeId,
                     expense ? expenses[i % kExpenseTypes].id : incomes[i % incomes.size()].id);
    record.SetUInt32(booking::AccountId, accounts[i % kAccounts].id);
    // Booking 0 falls on 2024-03-15, booking 364 on 2025-03-14, and booking 365 is back on the
    // first day.
    record.SetFileTime(booking::Date, kFirstDay + static_cast<sys::FileTime>(i % 365) * kDay);
    if (database.AddRecord(record) == 0) return false;
  }
  std::vector<store::CEOID> trips;
  for (int i = 0; i < kTrips; ++i) {
    auto trip = store::BudgetRecord::New(templates, store::Kind::Trip);
    trip.SetString(store::trip::Name, Text("Voyage " + std::to_string(i)));
    trips.push_back(database.AddRecord(trip));
    if (trips.back() == 0) return false;
  }
  namespace expense = store::travel_expense;
  // Trip and expense type both follow i % 100, so trip 7 holds 1,000 expenses, all of type 7.
  for (int i = 0; i < kTravelExpenses; ++i) {
    auto record = store::BudgetRecord::New(templates, store::Kind::TravelExpense);
    record.SetParentId(trips[i % kTrips]);
    record.SetString(expense::Name, u"Repas");
    // A travel expense keeps its amount as text, unlike a booking's double; the seed mixes a
    // decimal point and a decimal comma.
    record.SetString(expense::Amount, i % 3 ? u"12.40" : u"0,10");
    record.SetUInt32(expense::ExpenseTypeId, expenses[i % kExpenseTypes].id);
    if (database.AddRecord(record) == 0) return false;
  }
  // Limits: every expense type and every account, and each trip's first ten types.
  const auto limit = [&](store::CEOID scope, store::CEOID table, store::CEOID entry, double amount) {
    auto record = store::BudgetRecord::New(templates, store::Kind::BudgetLimit);
    record.SetUInt32(store::budget_limit::LimitScopeId, scope);
    record.SetUInt32(store::budget_limit::LimitTableId, table);
    record.SetUInt32(store::budget_limit::LimitEntryId, entry);
    record.SetDouble(store::budget_limit::LimitAmount, amount);
    return database.AddRecord(record) != 0;
  };
  for (const auto& entry : expenses)
    if (!limit(expense_table, expense_table, entry.id, 400'000)) return false;
  for (const auto& entry : accounts)
    if (!limit(account_table, account_table, entry.id, 100'000)) return false;
  for (store::CEOID trip : trips)
    for (int i = 0; i < 10; ++i)
      if (!limit(trip, expense_table, expenses[i].id, 100)) return false;
  return transaction.Commit();
}

// The bookings as a double-entry journal, ledger style.
bool WriteJournal(store::StoreAccess& access, const std::string& path) {
  // Names are gathered up front, so that writing a booking costs two map lookups and no further
  // read of the store.
  std::unordered_map<store::CEOID, std::string> names;
  const std::pair<std::uint32_t, const char*> kTables[] = {
      {store::kAccountsTable, "Actif"}, {store::kExpenseTypesTable, "Dépenses"},
      {store::kIncomeTypesTable, "Recettes"}};
  for (const auto& [table, root] : kTables)
    for (const store::LookupItem& entry : store::EntriesOf(access, table))
      names[entry.id] = std::string(root) + ":" + sys::ToUtf8(entry.name);
  std::ofstream out(path);
  namespace booking = store::booking;
  for (store::RecordCursor walk(access.database, store::Kind::Booking); !walk.AtEnd(); walk.Advance()) {
    const store::BudgetRecord& record = walk.Current();
    const bool expense = record.GetUInt16(booking::IsExpense) == 1;
    const sys::SystemTime date = sys::ToSystemTime(record.GetFileTime(booking::Date));
    char head[32], amount[32];
    std::snprintf(head, sizeof head, "%04d/%02d/%02d ", date.year, date.month, date.day);
    std::snprintf(amount, sizeof amount, "%.2f", record.GetDouble(booking::Amount));
    // An id that is not in the map gets an empty name through operator[]. That may insert during
    // the second lookup, yet `account` stays valid, since an unordered_map keeps references to its
    // elements when it rehashes.
    const std::string& account = names[record.GetUInt32(booking::AccountId)];
    const std::string& type =
        names[record.GetUInt32(expense ? booking::ExpenseTypeId : booking::IncomeTypeId)];
    // Only the first posting carries an amount; a ledger tool infers the second as its opposite.
    // Booking 1, an expense of 1.50 on 2024/03/16, puts 1.50 on its type and takes it from the
    // account; booking 0, an income of 0.50, puts it on the account instead.
    out << head << sys::ToUtf8(record.GetString(booking::Name)) << "\n    "
        << (expense ? type : account) << "  " << amount << " EUR\n    "
        << (expense ? account : type) << "\n\n";
  }
  // A failed open or write stays set in the stream's state, so this one test covers the whole
  // loop.
  return static_cast<bool>(out);
}

// The program running on the filled device, showing the overview.
bench::RunningProgram& Program() {
  return bench::SharedProgram([] {
    return bench::ProgramSetup{.name = "Talvero budget bench", .fill = FillDevice};
  });
}

store::StoreAccess AccessOf(shell::ShellContext& context) {
  return {context.database, context.templates, context.state.store_cache};
}

// The sum has no use of its own: passing it to DoNotOptimize keeps the compiler from dropping the
// field reads.
void Walk(shell::ShellContext& context, store::Kind kind) {
  double sum = 0;
  for (store::RecordCursor walk(context.database, kind); !walk.AtEnd(); walk.Advance())
    sum += walk.Current().GetDouble(store::booking::Amount);
  benchmark::DoNotOptimize(sum);
}

void BookingWalk(benchmark::State& state) {
  bench::Measure(state, Program(), kBookings,
                 [](shell::ShellContext& context) { Walk(context, store::Kind::Booking); });
}

// The dialog is built anew for each measured call and cancelled at once, so no call finds a list
// filled by the one before.
void AccountsModeShown(benchmark::State& state) {
  bench::Measure(state, Program(), kBookings, [](shell::ShellContext& context) {
    bookings::CBudgetDlg dialog(context, bookings::BudgetMode::kAccounts);
    dialog.Create();
    dialog.EndDialog(ui::kIdCancel);
  });
}

// Reads the sheet of the expense types and filters it down to its excess lines, without any
// dialog, so the figure holds no window work.
void ExpenseCheck(benchmark::State& state) {
  bench::Measure(state, Program(), kBookings, [](shell::ShellContext& context) {
    store::StoreAccess access = AccessOf(context);
    benchmark::DoNotOptimize(bookings::ExcessLines(
        bookings::ReadBudgetSheet(access, bookings::BudgetMode::kExpenseTypes).lines));
  });
}

// Two walks, one per kind, count as 100,100 items, the same number TravelCheck reports.
void TravelWalk(benchmark::State& state) {
  bench::Measure(state, Program(), kTrips + kTravelExpenses, [](shell::ShellContext& context) {
    Walk(context, store::Kind::Trip);
    Walk(context, store::Kind::TravelExpense);
  });
}

void TravelCheck(benchmark::State& state) {
  bench::Measure(state, Program(), kTrips + kTravelExpenses, [](shell::ShellContext& context) {
    store::StoreAccess access = AccessOf(context);
    benchmark::DoNotOptimize(bookings::CheckEveryTrip(access));
  });
}

// Writes the journal of the filled device's bookings.
void Journal(const std::string& path) {
  std::fprintf(stderr, "budget_bench: journal %s: %s\n", path.c_str(),
               Program().Time([&path](shell::ShellContext& context) {
                 store::StoreAccess access = AccessOf(context);
                 if (!WriteJournal(access, path)) std::fprintf(stderr, "budget_bench: cannot write\n");
               }) >= 0
                   ? "written"
                   : "failed");
}

}  // namespace

// Manual time means the library takes the durations reported to it instead of its own clock. The
// repetition count becomes part of each reported name ("repeats:3"), so the pairs in main must
// change with it.
#define BUDGET_BENCHMARK(name) \
  BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
BUDGET_BENCHMARK(BookingWalk);
BUDGET_BENCHMARK(AccountsModeShown);
BUDGET_BENCHMARK(ExpenseCheck);
BUDGET_BENCHMARK(TravelWalk);
BUDGET_BENCHMARK(TravelCheck);

int main(int argc, char** argv) {
  std::string journal;
  int kept = 1;
  // Takes --journal and its value out before the benchmark library parses the rest, moving the
  // other arguments down. From {program, --journal, out.txt, --benchmark_filter=Travel}, argc
  // becomes 2. A --journal without a value after it is left for the library.
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--journal" && i + 1 < argc) {
      journal = argv[++i];
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  // Runs ahead of the benchmarks, so the file exists even when a filter selects none of them.
  if (!journal.empty()) Journal(journal);
  // Each pair is a figure and its reference, matched by the full reported name. Only aggregates
  // are reported, hence the "_median" endings.
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"AccountsModeShown/repeats:3/manual_time_median", "BookingWalk/repeats:3/manual_time_median"},
      {"ExpenseCheck/repeats:3/manual_time_median", "BookingWalk/repeats:3/manual_time_median"},
      {"TravelCheck/repeats:3/manual_time_median", "TravelWalk/repeats:3/manual_time_median"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  // The benchmarks and the journal share one program, so it is ended only here, after the last of
  // them has run.
  bench::EndSharedProgram();
  return 0;
}
