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

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "bench/running_program.h"
#include "device/planned/due_payments.h"
#include "device/shell/program_state.h"
#include "resources/resource_ids.h"
#include "store/currency.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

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

// Sets the euro up as base currency and writes `count` planned payments due
// from `first` on, a day apart. False when a step fails.
bool FillDevice(bench::SeededDevice& seeded, int count, sys::FileTime first) {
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
// `first` on, started with the reminder on or off. Its work is timed as a
// user's step: until the program waits for input again.
bench::ProgramSetup Planned(int count, sys::FileTime first, bool reminder = true) {
  return {.name = "Talvero planned bench",
          .detail = std::to_string(count) + " " + std::to_string(first) + (reminder ? " on" : " off"),
          .fill = [count, first](bench::SeededDevice& device) { return FillDevice(device, count, first); },
          .settings =
              [reminder](sys::ProfileStore& profile) {
                return profile.WriteProfileInt(u"Configuration", u"ReminderActive", reminder ? 1 : 0);
              },
          .timing = bench::ProgramSetup::Timing::kStep};
}

// 10,000 planned payments, all due, running, the due reminder answered.
bench::RunningProgram& Due() {
  return bench::SharedProgram([] {
    bench::ProgramSetup setup = Planned(kPlanned, kLongAgo);
    setup.after_start = [](ui::Automation& run) {
      return run.ExpectDialog(res::IDD_DUE_REMINDER) == ui::Status::Ok() &&
             run.Click(ui::kIdOk) == ui::Status::Ok();
    };
    return setup;
  });
}

void Report(benchmark::State& state, int items) { state.SetItemsProcessed(state.iterations() * items); }

// A bare walk over the planned payments.
void WalkPlanned(shell::ShellContext& context) {
  int walked = 0;
  for (store::RecordCursor walk(context.database, store::Kind::PlannedPayment); !walk.AtEnd();
       walk.Advance())
    ++walked;
  benchmark::DoNotOptimize(walked);
}

void Walk(benchmark::State& state) { bench::Measure(state, Due(), kPlanned, WalkPlanned); }

// The same walk as the first one of a program just started (the reminder
// off), as start-up's due check walks: the store's caches are cold.
void ColdWalk(benchmark::State& state) {
  bench::RunningProgram program(Planned(kPlanned, kFarAhead, false));
  if (!program.ok()) {
    state.SkipWithError("the device could not be filled");
    return;
  }
  program.Start();
  for (auto _ : state) {
    state.PauseTiming();
    const bool started = program.Start() > 0;
    state.ResumeTiming();
    const double seconds = started ? program.Time(WalkPlanned) : -1;
    if (seconds < 0) {
      state.SkipWithError("a start or its walk failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
  Report(state, kPlanned);
}

void DueCheck(benchmark::State& state) {
  bench::Measure(state, Due(), kPlanned, [](shell::ShellContext& context) {
    benchmark::DoNotOptimize(planned::AnyDue(context.database, kLongAgo));
  });
}

void OverviewLoad(benchmark::State& state) {
  bench::RunningProgram& program = Due();
  if (!program.ok() || program.run().Click(res::overview::IDC_PLANNED) != ui::Status::Ok()) {
    state.SkipWithError("the overview does not show");
    return;
  }
  bench::Measure(state, program, kPlanned, [&program](shell::ShellContext& context) {
    context.state.data_changed = true;
    program.app().frame().Send(shell::kMsgReloadData);
  });
}

// Opens the planned payment editor for a new one.
void OpenEditor(shell::ShellContext& context) {
  context.state.new_record_mode = true;
  context.operations.RunPlannedPaymentEditor(context);
}

// Times `open` once per iteration; then, untimed, checks that the dialog it
// left open lists `rows` rows in `list`, and closes it with `close`.
void TimeDialog(benchmark::State& state, const bench::ProgramWork& open, int list, int rows,
                int close, const char* missing) {
  bench::RunningProgram& program = Due();
  for (auto _ : state) {
    const double seconds = program.Time(open);
    state.PauseTiming();
    const bool listed = seconds >= 0 && program.run().ExpectRows(list, rows) == ui::Status::Ok();
    program.run().Click(close);
    state.ResumeTiming();
    if (!listed) {
      state.SkipWithError(missing);
      break;
    }
    state.SetIterationTime(seconds);
  }
  Report(state, kPlanned);
}

void DueList(benchmark::State& state) {
  TimeDialog(
      state, [](shell::ShellContext& context) { context.operations.ShowDuePayments(context); },
      res::due_reminder::IDC_LIST, kPlanned, ui::kIdOk, "the due list is not complete");
}

void EditorOpen(benchmark::State& state) {
  TimeDialog(state, OpenEditor, res::planned_payment::IDC_NAME, kNames, ui::kIdCancel,
             "the names are not listed");
}

void Series(benchmark::State& state) {
  bench::RunningProgram& program = Due();
  namespace ids = res::planned_payment;
  for (auto _ : state) {
    state.PauseTiming();
    program.Time(OpenEditor);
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
  bench::Measure(state, Due(), kSeries, [](shell::ShellContext& context) {
    for (int i = 0; i < kSeries; ++i)
      store::NewRecord(context.database, context.templates, store::Kind::PlannedPayment);
  });
}

// Start-up to the idle window with the reminder on (or, for the part that is
// not the reminder's, off) and nothing due, less the same start-up on a
// device without planned payments. The window is shown before the due check
// walks (start-up step 10).
void StartupExtra(benchmark::State& state) {
  const bool reminder = state.range(0) == 1;
  bench::RunningProgram none_due(Planned(kPlanned, kFarAhead, reminder));
  bench::RunningProgram empty(Planned(0, kFarAhead, reminder));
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
    if (with < 0 || without < 0 || !quiet) {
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
  bench::EndSharedProgram();
  return 0;
}
