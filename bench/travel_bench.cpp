// Trips and travel expenses in the running program, headless, on a database
// file on disk holding 10,000 trips, 10 of which have 1,000 travel expenses
// each. Each figure is set against a bare RecordCursor walk over the same
// records in the same run:
// - the totals of one trip with 1,000 expenses (summed and written into the
//   trip) against walking that trip's expenses;
// - loading the overview in trips mode against walking the 10,000 trips;
// - opening the trip dialog (its purpose list reads every trip) against
//   walking the 10,000 trips.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/running_program.h"
#include "device/shell/program_state.h"
#include "device/travel/trip_dlg.h"
#include "device/travel/trip_totals.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"

namespace {

constexpr int kTrips = 10'000;
constexpr int kBusyTrips = 10;
constexpr int kExpensesPerTrip = 1'000;
constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
constexpr sys::FileTime kDay = 864'000'000'000ull;

// Writes the trips (100 purposes among them) and the expenses of the first
// kBusyTrips trips. The ids of those trips go to `busy`. False when a step
// fails.
bool FillDevice(bench::SeededDevice& seeded, std::vector<store::CEOID>& busy) {
  store::BudgetDatabase& database = seeded.database();
  const store::RecordTemplates& templates = seeded.templates();
  for (int i = 0; i < kTrips; ++i) {
    namespace field = store::trip;
    auto trip = store::BudgetRecord::New(templates, store::Kind::Trip);
    const std::string name = "Voyage " + std::to_string(i);
    trip.SetString(field::Name, std::u16string(name.begin(), name.end()));
    const std::string purpose = "Client " + std::to_string(i % 100);
    trip.SetString(field::Purpose, std::u16string(purpose.begin(), purpose.end()));
    trip.SetFileTime(field::DepartureDate, kFirstDay + static_cast<sys::FileTime>(i * 7919 % kTrips) * kDay);
    trip.SetFileTime(field::ArrivalDate, kFirstDay + static_cast<sys::FileTime>(i * 7919 % kTrips + 2) * kDay);
    trip.SetString(field::MileageAllowance, u"0,70");
    const store::CEOID id = database.AddRecord(trip);
    if (id == 0) return false;
    if (i < kBusyTrips) busy.push_back(id);
  }
  for (int e = 0; e < kExpensesPerTrip; ++e) {
    for (store::CEOID trip : busy) {  // interleaved, as receipts of trips at once would be
      namespace field = store::travel_expense;
      auto expense = store::BudgetRecord::New(templates, store::Kind::TravelExpense);
      expense.SetParentId(trip);
      expense.SetString(field::Name, u"Repas");
      expense.SetString(field::Amount, e % 3 ? u"12.40" : u"0.10");
      expense.SetUInt16(field::IsDeductible, e % 2);
      if (database.AddRecord(expense) == 0) return false;
    }
  }
  return true;
}

// The trips with expenses, as FillDevice wrote them.
std::vector<store::CEOID>& BusyTrips() {
  static std::vector<store::CEOID> busy;
  return busy;
}

// The program running on the filled device, showing the overview in trips mode.
bench::RunningProgram& Program() {
  return bench::SharedProgram([] {
    return bench::ProgramSetup{
        .name = "Talvero travel bench",
        .fill = [](bench::SeededDevice& device) { return FillDevice(device, BusyTrips()); },
        .after_start =
            [](ui::Automation& run) {
              return run.Click(res::overview::IDC_TRIPS) == ui::Status::Ok() &&
                     run.ExpectRows(res::overview::IDC_LIST, kTrips) == ui::Status::Ok();
            }};
  });
}

// One of the trips with expenses; 0 when the device could not be filled.
store::CEOID BusyTrip() {
  Program();  // fills the device on first use
  return BusyTrips().size() == kBusyTrips ? BusyTrips()[kBusyTrips / 2] : 0;
}

void Walk(shell::ShellContext& context, store::Kind kind, store::CEOID parent) {
  std::uint64_t sum = 0;
  for (store::RecordCursor walk(context.database, kind, parent); !walk.AtEnd(); walk.Advance())
    sum += walk.Current().ObjectId();
  benchmark::DoNotOptimize(sum);
}

void ExpenseWalk(benchmark::State& state) {
  const store::CEOID trip = BusyTrip();
  bench::Measure(state, Program(), kExpensesPerTrip, [trip](shell::ShellContext& context) {
    Walk(context, store::Kind::TravelExpense, trip);
  });
}

void TripTotals(benchmark::State& state) {
  const store::CEOID trip = BusyTrip();
  bench::Measure(state, Program(), kExpensesPerTrip, [trip](shell::ShellContext& context) {
    benchmark::DoNotOptimize(travel::WriteTripTotals(context.database, trip));
  });
}

void TripWalk(benchmark::State& state) {
  bench::Measure(state, Program(), kTrips,
                 [](shell::ShellContext& context) { Walk(context, store::Kind::Trip, 0); });
}

void TripsOverviewLoad(benchmark::State& state) {
  bench::Measure(state, Program(), kTrips, [](shell::ShellContext& context) {
    context.state.data_changed = true;
    Program().app().frame().Send(shell::kMsgReloadData);
  });
}

void TripDialogOpen(benchmark::State& state) {
  bench::Measure(state, Program(), kTrips, [](shell::ShellContext& context) {
    context.state.new_record_mode = true;
    travel::CTripDlg dialog(context);
    dialog.Create();
    dialog.EndDialog(ui::kIdCancel);
  });
}

}  // namespace

#define TRAVEL_BENCHMARK(name) \
  BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true)
TRAVEL_BENCHMARK(ExpenseWalk);
TRAVEL_BENCHMARK(TripTotals);
TRAVEL_BENCHMARK(TripWalk);
TRAVEL_BENCHMARK(TripsOverviewLoad);
TRAVEL_BENCHMARK(TripDialogOpen);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"TripTotals/repeats:3/manual_time_median", "ExpenseWalk/repeats:3/manual_time_median"},
      {"TripsOverviewLoad/repeats:3/manual_time_median", "TripWalk/repeats:3/manual_time_median"},
      {"TripDialogOpen/repeats:3/manual_time_median", "TripWalk/repeats:3/manual_time_median"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  bench::EndSharedProgram();
  return 0;
}
