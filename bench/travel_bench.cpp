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
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/seeded_device.h"
#include "device/shell/default_view_table.h"
#include "device/shell/orvendal_app.h"
#include "device/shell/orvendal_resources.h"
#include "device/shell/pending_operations.h"
#include "device/shell/program_state.h"
#include "device/travel/trip_dlg.h"
#include "device/travel/trip_totals.h"
#include "platform/objstore/object_store.h"
#include "platform/sys/device.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/automation/automation.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/currency.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kTrips = 10'000;
constexpr int kBusyTrips = 10;
constexpr int kExpensesPerTrip = 1'000;
constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
constexpr sys::FileTime kDay = 864'000'000'000ull;

// Seeds the tables, makes the currency settings and writes the trips (100
// purposes among them) and the expenses of the first kBusyTrips trips. The
// ids of those trips go to `busy`. False when a step fails.
bool FillDevice(const std::filesystem::path& device, const ui::ResourceChain& strings,
                std::vector<store::CEOID>& busy) {
  bench::SeededDevice seeded(device, strings);
  if (!seeded.ok()) return false;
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

// The program running on the filled device, showing the overview in trips mode.
class RunningProgram {
 public:
  RunningProgram() {
    const std::string name = "Talvero travel bench " + std::to_string(getpid());
    title_ = std::u16string(name.begin(), name.end());
    strings_[0] = {res::IDS_APP_TITLE, title_};
    resources_.chain().Link(title_module_);
    std::string error;
    ok_ = resources_.EnsureLoaded(&error) && FillDevice(device_.path(), resources_.chain(), busy_) &&
          Start() && run_.Click(res::overview::IDC_TRIPS) == ui::Status::Ok() &&
          run_.ExpectRows(res::overview::IDC_LIST, kTrips) == ui::Status::Ok();
  }
  ~RunningProgram() { run_.Shutdown(); }

  bool ok() const { return ok_; }
  store::CEOID busy_trip() const { return busy_[kBusyTrips / 2]; }

  // Runs `work` on the program's thread; its time in seconds, or a negative time.
  double Time(const std::function<void(shell::ShellContext&)>& work) {
    double seconds = -1;
    const ui::Status status = run_.Perform([&](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      const auto start = std::chrono::steady_clock::now();
      work(app_->context());
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    });
    return status == ui::Status::Ok() ? seconds : -1;
  }
  shell::COrvendalApp& app() { return *app_; }

 private:
  bool Start() {
    const ui::Status started = run_.Start([this](ui::WindowSystem& system) {
      shell::COrvendalApp application(system, device_.path(), operations_, shell::DefaultViewTable());
      app_ = &application;
      const int exit_code = application.Run();
      app_ = nullptr;
      return exit_code;
    });
    return started == ui::Status::Ok();
  }

  std::u16string title_;
  ui::StringEntry strings_[1];
  ui::ResourceModule title_module_{.name = "bench title", .strings = strings_};
  shell::OrvendalResources resources_;
  testing_support::TempDir device_;
  shell::PendingOperations operations_;  // start-up checks show nothing
  ui::Automation run_{resources_.chain(), std::chrono::minutes(10)};
  shell::COrvendalApp* app_ = nullptr;
  std::vector<store::CEOID> busy_;
  bool ok_ = false;
};

std::unique_ptr<RunningProgram>& Instance() {
  static std::unique_ptr<RunningProgram> program;
  return program;
}

RunningProgram& Program() {
  if (!Instance()) Instance() = std::make_unique<RunningProgram>();
  return *Instance();
}

// Times `work` once per iteration; items are the records it goes over.
void Measure(benchmark::State& state, int items,
             const std::function<void(shell::ShellContext&)>& work) {
  RunningProgram& program = Program();
  if (!program.ok()) {
    state.SkipWithError("the program could not be started on a filled device");
    return;
  }
  for (auto _ : state) {
    const double seconds = program.Time(work);
    if (seconds < 0) {
      state.SkipWithError("the program did not come back");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * items);
}

void Walk(shell::ShellContext& context, store::Kind kind, store::CEOID parent) {
  std::uint64_t sum = 0;
  for (store::RecordCursor walk(context.database, kind, parent); !walk.AtEnd(); walk.Advance())
    sum += walk.Current().ObjectId();
  benchmark::DoNotOptimize(sum);
}

void ExpenseWalk(benchmark::State& state) {
  const store::CEOID trip = Program().busy_trip();
  Measure(state, kExpensesPerTrip, [trip](shell::ShellContext& context) {
    Walk(context, store::Kind::TravelExpense, trip);
  });
}

void TripTotals(benchmark::State& state) {
  const store::CEOID trip = Program().busy_trip();
  Measure(state, kExpensesPerTrip, [trip](shell::ShellContext& context) {
    benchmark::DoNotOptimize(travel::WriteTripTotals(context.database, trip));
  });
}

void TripWalk(benchmark::State& state) {
  Measure(state, kTrips,
          [](shell::ShellContext& context) { Walk(context, store::Kind::Trip, 0); });
}

void TripsOverviewLoad(benchmark::State& state) {
  Measure(state, kTrips, [](shell::ShellContext& context) {
    context.state.data_changed = true;
    Program().app().frame().Send(shell::kMsgReloadData);
  });
}

void TripDialogOpen(benchmark::State& state) {
  Measure(state, kTrips, [](shell::ShellContext& context) {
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
  Instance().reset();
  return 0;
}
