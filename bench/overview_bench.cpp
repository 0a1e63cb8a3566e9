// Loading the overview's list of bookings in the running program, headless,
// on a database file on disk, with 10,000 and with 100,000 bookings. A load
// is what message 1138 starts once DataChanged is set: the list is emptied
// and filled again from the store. The booking time at 100,000 is set against
// the one at 10,000: a load that grows linearly gives a ratio near 1. Each
// run also counts the records one load reads beyond the bookings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/running_program.h"
#include "device/shell/program_state.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"

namespace {

constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
constexpr sys::FileTime kHour = 36'000'000'000ull;

// Writes `count` bookings referring to entries of the account, type and
// object tables, dated in no particular order. False when a step fails.
bool FillDevice(bench::SeededDevice& seeded, int count) {
  store::BudgetDatabase& database = seeded.database();
  const store::RecordTemplates& templates = seeded.templates();
  store::StoreAccess& access = seeded.access();
  const auto accounts = store::EntriesOf(access, store::kAccountsTable);
  const auto incomes = store::EntriesOf(access, store::kIncomeTypesTable);
  const auto expenses = store::EntriesOf(access, store::kExpenseTypesTable);
  const auto places = store::EntriesOf(access, store::kObjectsTable);
  if (accounts.empty() || incomes.empty() || expenses.empty() || places.empty()) return false;

  namespace field = store::booking;
  const std::u16string names[] = {u"Boulangerie du marché", u"Loyer", u"Salaire", u"Pharmacie"};
  for (int i = 0; i < count; ++i) {
    const bool expense = i % 4 != 2;
    auto booking = store::BudgetRecord::New(templates, store::Kind::Booking);
    booking.SetString(field::Name, names[i % 4]);
    booking.SetDouble(field::Amount, 12.5 + i % 1000);
    booking.SetUInt16(field::IsExpense, expense ? 1 : 0);
    booking.SetUInt32(expense ? field::ExpenseTypeId : field::IncomeTypeId,
                      expense ? expenses[i % expenses.size()].id : incomes[i % incomes.size()].id);
    booking.SetUInt32(field::AccountId, accounts[i % accounts.size()].id);
    booking.SetUInt32(field::ObjectId, places[i % places.size()].id);
    booking.SetFileTime(field::Date, kFirstDay + (static_cast<sys::FileTime>(i) * 7919 % count) * kHour);
    if (database.AddRecord(booking) == 0) return false;
  }
  return true;
}

// The program running on a device folder filled with `bookings` bookings,
// showing the overview; one at a time, filled once for each size in turn.
bench::RunningProgram& ProgramWith(int bookings) {
  return bench::SharedProgram(
      [bookings] {
        return bench::ProgramSetup{
            .name = "Talvero bench",
            .detail = std::to_string(bookings),
            .fill = [bookings](bench::SeededDevice& device) { return FillDevice(device, bookings); },
            .after_start =
                [bookings](ui::Automation& run) {
                  return run.ExpectRows(res::overview::IDC_LIST, bookings) == ui::Status::Ok();
                }};
      },
      bookings);
}

void OverviewLoad(benchmark::State& state) {
  const int bookings = static_cast<int>(state.range(0));
  bench::RunningProgram& program = ProgramWith(bookings);
  std::uint64_t reads = 0;  // records the last load read
  bench::Measure(state, program, bookings, [&](shell::ShellContext& context) {
    const std::uint64_t before = context.database.RecordsRead();
    context.state.data_changed = true;
    program.app().frame().Send(shell::kMsgReloadData);
    reads = context.database.RecordsRead() - before;
  });
  state.counters["reads"] = static_cast<double>(reads);
  state.counters["reads_beyond_bookings"] = static_cast<double>(reads) - bookings;
}

}  // namespace

// Time taken on the program's thread, from the message to the filled list.
// Items are bookings: items_per_second gives the time per booking.
BENCHMARK(OverviewLoad)
    ->Arg(10'000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"OverviewLoad/100000/repeats:3/manual_time_median",
       "OverviewLoad/10000/repeats:3/manual_time_median"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  bench::EndSharedProgram();
  return 0;
}
