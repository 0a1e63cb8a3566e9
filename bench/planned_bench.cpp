// The planned payments in the running program, headless, on a device folder
// on disk holding 10,000 planned payments (50 names). Each measurement is set
// against a reference taken in the same run, per planned payment:
//   DueCheck (nothing due: the whole walk)       against Walk (RecordCursor)
//   DueList (dialog 174 with 10,000 due rows)    against OverviewLoad (planned mode)
//   EditorOpen (dialog 140 and its 50 names)     against Walk
//   Series (100 occurrences saved by dialog 140) against NewRecords (100 store::NewRecord)
//   StartupExtra/1 (start-up with the reminder on, nothing due, less the
//   same start-up without planned payments)      against Walk, and against
//   ColdWalk (the first walk of a program just started, as start-up's is);
//   StartupExtra/0, the same with the reminder off: what 10,000 planned
//   payments cost start-up besides the due check.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "bench/seeded_device.h"
#include "device/planned/due_payments.h"
#include "device/shell/default_view_table.h"
#include "device/shell/orvendal_app.h"
#include "device/shell/orvendal_resources.h"
#include "device/shell/pending_operations.h"
#include "device/shell/program_state.h"
#include "platform/objstore/object_store.h"
#include "platform/sys/device.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/automation/automation.h"
#include "resources/resource_ids.h"
#include "store/currency.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kPlanned = 10'000;
constexpr int kNames = 50;
constexpr int kSeries = 100;
constexpr sys::FileTime kDay = 864'000'000'000ull;
constexpr sys::FileTime kLongAgo = 126'000'000'000'000'000ull;  // 2000
constexpr sys::FileTime kFarAhead = 142'000'000'000'000'000ull;  // 2050

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Seeds the tables, sets the euro up as base currency and writes `count`
// planned payments due from `first` on, a day apart. False when a step fails.
bool FillDevice(const std::filesystem::path& device, const ui::ResourceChain& strings, int count,
                sys::FileTime first) {
  bench::SeededDevice seeded(device, strings);
  if (!seeded.ok()) return false;
  store::BudgetDatabase& database = seeded.database();
  const store::RecordTemplates& templates = seeded.templates();
  store::StoreAccess& access = seeded.access();
  store::CurrencySettingsValues values;
  values.base = store::EntriesOf(access, store::kCurrenciesTable).front().id;
  store::WriteCurrencySettings(access, values);
  const auto accounts = store::EntriesOf(access, store::kAccountsTable);
  const auto expenses = store::EntriesOf(access, store::kExpenseTypesTable);
  namespace field = store::planned_payment;
  for (int i = 0; i < count; ++i) {
    auto record = store::BudgetRecord::New(templates, store::Kind::PlannedPayment);
    const std::string name = "Abonnement " + std::to_string(i % kNames);
    record.SetString(field::Name, std::u16string(name.begin(), name.end()));
    record.SetDouble(field::Amount, 10.0 + i % 90);
    record.SetUInt16(field::IsExpense, 1);
    record.SetUInt32(field::ExpenseTypeId, expenses[i % expenses.size()].id);
    record.SetUInt32(field::AccountId, accounts[i % accounts.size()].id);
    record.SetFileTime(field::DueDate, first + static_cast<sys::FileTime>(i % 3650) * kDay);
    if (database.AddRecord(record) == 0) return false;
  }
  return true;
}

// The program on a device folder with `count` planned payments due from
// `first` on, started with the reminder on or off.
class RunningProgram {
 public:
  RunningProgram(int count, sys::FileTime first, bool reminder = true) {
    const std::string name = "Talvero planned bench " + std::to_string(getpid()) + " " +
                             std::to_string(count) + " " + std::to_string(first) +
                             (reminder ? " on" : " off");
    title_ = std::u16string(name.begin(), name.end());
    strings_[0] = {res::IDS_APP_TITLE, title_};
    resources_.chain().Link(title_module_);
    std::string error;
    ok_ = resources_.EnsureLoaded(&error) && FillDevice(device_.path(), resources_.chain(), count, first);
    sys::ProfileStore profile(sys::RegistryPath(device_.path()));
    profile.SetRegistryKey(u"Quorvix\\Talvero");
    profile.SetApplicationName(title_.substr(0, shell::kMaxTitleLength));
    ok_ = ok_ && profile.WriteProfileInt(u"Configuration", u"ReminderActive", reminder ? 1 : 0);
  }
  ~RunningProgram() { Stop(); }

  bool ok() const { return ok_; }
  ui::Automation& run() { return *run_; }
  shell::ShellContext& context() { return app_->context(); }
  shell::CMainFrame& frame() { return app_->frame(); }

  // Starts the program; the seconds until it waits for input, 0 on failure.
  double Start() {
    Stop();
    run_ = std::make_unique<ui::Automation>(resources_.chain(), std::chrono::minutes(10));
    const auto start = Clock::now();
    const ui::Status started = run_->Start([this](ui::WindowSystem& system) {
      shell::COrvendalApp application(system, device_.path(), operations_,
                                      shell::DefaultViewTable());
      app_ = &application;
      const int exit_code = application.Run();
      app_ = nullptr;
      return exit_code;
    });
    const double seconds = Since(start);
    return started == ui::Status::Ok() ? seconds : 0;
  }
  void Stop() {
    if (run_) run_->Shutdown();
    run_.reset();
  }
  // Runs `code` on the program's thread; the seconds it took to come back.
  double Time(const std::function<void()>& code) {
    const auto start = Clock::now();
    const ui::Status status = run_->Perform([&](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      code();
    });
    return status == ui::Status::Ok() ? Since(start) : 0;
  }

 private:
  std::u16string title_;
  ui::StringEntry strings_[1];
  ui::ResourceModule title_module_{.name = "planned bench title", .strings = strings_};
  shell::OrvendalResources resources_;
  testing_support::TempDir device_;
  shell::PendingOperations operations_;
  std::unique_ptr<ui::Automation> run_;
  shell::COrvendalApp* app_ = nullptr;
  bool ok_ = false;
};

// 10,000 planned payments, all due, running.
RunningProgram& Due() {
  static RunningProgram program(kPlanned, kLongAgo);
  static const bool started =
      program.ok() && program.Start() > 0 &&
      program.run().ExpectDialog(res::IDD_DUE_REMINDER) == ui::Status::Ok() &&
      program.run().Click(ui::kIdOk) == ui::Status::Ok();
  (void)started;
  return program;
}

void Report(benchmark::State& state, int items) { state.SetItemsProcessed(state.iterations() * items); }

// A bare walk over the planned payments of the running `program`.
double TimeWalk(RunningProgram& program) {
  return program.Time([&] {
    int walked = 0;
    for (store::RecordCursor walk(program.context().database, store::Kind::PlannedPayment);
         !walk.AtEnd(); walk.Advance())
      ++walked;
    benchmark::DoNotOptimize(walked);
  });
}

void Walk(benchmark::State& state) {
  RunningProgram& program = Due();
  for (auto _ : state) state.SetIterationTime(TimeWalk(program));
  Report(state, kPlanned);
}

// The same walk as the first one of a program just started (the reminder
// off), as start-up's due check walks: the store's caches are cold.
void ColdWalk(benchmark::State& state) {
  RunningProgram program(kPlanned, kFarAhead, false);
  if (!program.ok()) {
    state.SkipWithError("the device could not be filled");
    return;
  }
  program.Start();
  for (auto _ : state) {
    state.PauseTiming();
    const bool started = program.Start() > 0;
    state.ResumeTiming();
    if (!started) {
      state.SkipWithError("a start failed");
      break;
    }
    state.SetIterationTime(TimeWalk(program));
  }
  Report(state, kPlanned);
}

void DueCheck(benchmark::State& state) {
  RunningProgram& program = Due();
  for (auto _ : state) {
    state.SetIterationTime(program.Time([&] {
      benchmark::DoNotOptimize(planned::AnyDue(program.context().database, kLongAgo));
    }));
  }
  Report(state, kPlanned);
}

void OverviewLoad(benchmark::State& state) {
  RunningProgram& program = Due();
  if (program.run().Click(res::overview::IDC_PLANNED) != ui::Status::Ok()) {
    state.SkipWithError("the overview does not show");
    return;
  }
  for (auto _ : state) {
    state.SetIterationTime(program.Time([&] {
      program.context().state.data_changed = true;
      program.frame().Send(shell::kMsgReloadData);
    }));
  }
  Report(state, kPlanned);
}

void DueList(benchmark::State& state) {
  RunningProgram& program = Due();
  for (auto _ : state) {
    state.SetIterationTime(program.Time([&] {
      program.context().operations.ShowDuePayments(program.context());
    }));
    state.PauseTiming();
    const bool complete =
        program.run().ExpectRows(res::due_reminder::IDC_LIST, kPlanned) == ui::Status::Ok();
    program.run().Click(ui::kIdOk);
    state.ResumeTiming();
    if (!complete) {
      state.SkipWithError("the due list is not complete");
      break;
    }
  }
  Report(state, kPlanned);
}

void EditorOpen(benchmark::State& state) {
  RunningProgram& program = Due();
  for (auto _ : state) {
    state.SetIterationTime(program.Time([&] {
      program.context().state.new_record_mode = true;
      program.context().operations.RunPlannedPaymentEditor(program.context());
    }));
    state.PauseTiming();
    const bool listed =
        program.run().ExpectRows(res::planned_payment::IDC_NAME, kNames) == ui::Status::Ok();
    program.run().Click(ui::kIdCancel);
    state.ResumeTiming();
    if (!listed) {
      state.SkipWithError("the names are not listed");
      break;
    }
  }
  Report(state, kPlanned);
}

void Series(benchmark::State& state) {
  RunningProgram& program = Due();
  namespace ids = res::planned_payment;
  for (auto _ : state) {
    state.PauseTiming();
    program.Time([&] {
      program.context().state.new_record_mode = true;
      program.context().operations.RunPlannedPaymentEditor(program.context());
    });
    ui::Automation& run = program.run();
    const bool filled = run.Click(ids::IDC_PERIODIC) == ui::Status::Ok() &&
                        run.Spin(ids::IDC_COUNT_SPIN, kSeries - 1) == ui::Status::Ok() &&
                        run.Set(ids::IDC_NAME, u"Série") == ui::Status::Ok() &&
                        run.Set(ids::IDC_AMOUNT, u"5") == ui::Status::Ok() &&
                        run.SelectIndex(ids::IDC_CATEGORY, 0) == ui::Status::Ok() &&
                        run.SelectIndex(ids::IDC_ACCOUNT, 0) == ui::Status::Ok();
    state.ResumeTiming();
    const auto start = Clock::now();
    const ui::Status saved = filled ? run.Click(ui::kIdOk) : ui::Status::Failed("filled", "not");
    state.SetIterationTime(Since(start));
    if (saved != ui::Status::Ok() || run.ExpectNone() != ui::Status::Ok()) {
      state.SkipWithError(("the series was not saved: " + run.Dump()).c_str());
      break;
    }
  }
  Report(state, kSeries);
}

void NewRecords(benchmark::State& state) {
  RunningProgram& program = Due();
  for (auto _ : state) {
    state.SetIterationTime(program.Time([&] {
      for (int i = 0; i < kSeries; ++i)
        store::NewRecord(program.context().database, program.context().templates,
                         store::Kind::PlannedPayment);
    }));
  }
  Report(state, kSeries);
}

// Start-up to the idle window with the reminder on (or, for the part that is
// not the reminder's, off) and nothing due, less the same start-up on a
// device without planned payments. The window is shown before the due check
// walks (start-up step 10).
void StartupExtra(benchmark::State& state) {
  const bool reminder = state.range(0) == 1;
  RunningProgram none_due(kPlanned, kFarAhead, reminder);
  RunningProgram empty(0, kFarAhead, reminder);
  if (!none_due.ok() || !empty.ok()) {
    state.SkipWithError("the devices could not be filled");
    return;
  }
  none_due.Start();  // the first start of each makes the store warm
  empty.Start();
  for (auto _ : state) {
    const double with = none_due.Start();
    const bool quiet = none_due.run().ExpectNone() == ui::Status::Ok();
    const double without = empty.Start();
    if (with == 0 || without == 0 || !quiet) {
      state.SkipWithError("a start failed");
      break;
    }
    state.SetIterationTime(std::max(with - without, 1e-9));
  }
  Report(state, kPlanned);
}

}  // namespace

BENCHMARK(Walk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(DueCheck)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(OverviewLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(DueList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EditorOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NewRecords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Series)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ColdWalk)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(StartupExtra)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"DueCheck/iterations:10/manual_time", "Walk/iterations:10/manual_time"},
      {"DueList/iterations:3/manual_time", "OverviewLoad/iterations:3/manual_time"},
      {"EditorOpen/iterations:3/manual_time", "Walk/iterations:10/manual_time"},
      {"Series/iterations:3/manual_time", "NewRecords/iterations:3/manual_time"},
      {"StartupExtra/1/iterations:10/manual_time", "Walk/iterations:10/manual_time"},
      {"StartupExtra/1/iterations:10/manual_time", "ColdWalk/iterations:10/manual_time"},
      {"StartupExtra/0/iterations:10/manual_time", "ColdWalk/iterations:10/manual_time"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
