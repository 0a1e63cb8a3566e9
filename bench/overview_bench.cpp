// Loading the overview's list of bookings in the running program, headless,
// on a database file on disk, with 10,000 and with 100,000 bookings. A load
// is what message 1138 starts once DataChanged is set: the list is emptied
// and filled again from the store. The booking time at 100,000 is set against
// the one at 10,000: a load that grows linearly gives a ratio near 1. Each
// run also counts the records one load reads beyond the bookings.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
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
#include "platform/objstore/object_store.h"
#include "platform/sys/device.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/automation/automation.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/currency.h"
#include "store/lookup_tables.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
constexpr sys::FileTime kHour = 36'000'000'000ull;

// Seeds the lookup tables, makes the currency settings record and writes
// `count` bookings referring to entries of the account, type and object
// tables, dated in no particular order. False when a step fails.
bool FillDevice(const std::filesystem::path& device, const ui::ResourceChain& strings, int count) {
  bench::SeededDevice seeded(device, strings);
  if (!seeded.ok()) return false;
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
// showing the overview. A title of its own keeps it apart from other runs.
class RunningProgram {
 public:
  explicit RunningProgram(int bookings) : bookings_(bookings) {
    const std::string name = "Talvero bench " + std::to_string(getpid()) + " " +
                             std::to_string(bookings);
    title_ = std::u16string(name.begin(), name.end());
    strings_[0] = {res::IDS_APP_TITLE, title_};
    resources_.chain().Link(title_module_);
    std::string error;
    ok_ = resources_.EnsureLoaded(&error) && FillDevice(device_.path(), resources_.chain(), bookings) &&
          Start() && run_.ExpectRows(res::overview::IDC_LIST, bookings) == ui::Status::Ok();
  }
  ~RunningProgram() { run_.Shutdown(); }

  int bookings() const { return bookings_; }
  bool ok() const { return ok_; }

  struct Load {
    double seconds = 0;
    std::uint64_t reads = 0;  // records the load read
  };
  // One load, timed on the program's thread.
  bool Reload(Load& load) {
    const ui::Status status = run_.Perform([this, &load](ui::WindowSystem&, ui::Status& verdict) {
      verdict = ui::Status::Ok();
      shell::ShellContext& context = app_->context();
      const std::uint64_t before = context.database.RecordsRead();
      const auto start = std::chrono::steady_clock::now();
      context.state.data_changed = true;
      app_->frame().Send(shell::kMsgReloadData);
      load.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      load.reads = context.database.RecordsRead() - before;
    });
    return status == ui::Status::Ok();
  }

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

  const int bookings_;
  std::u16string title_;
  ui::StringEntry strings_[1];
  ui::ResourceModule title_module_{.name = "bench title", .strings = strings_};
  shell::OrvendalResources resources_;
  testing_support::TempDir device_;
  shell::PendingOperations operations_;  // start-up checks show nothing
  ui::Automation run_{resources_.chain(), std::chrono::minutes(10)};
  shell::COrvendalApp* app_ = nullptr;
  bool ok_ = false;
};

// One program at a time, filled once for each size in turn.
std::unique_ptr<RunningProgram>& Program() {
  static std::unique_ptr<RunningProgram> program;
  return program;
}

RunningProgram& ProgramWith(int bookings) {
  std::unique_ptr<RunningProgram>& program = Program();
  if (!program || program->bookings() != bookings) {
    program.reset();
    program = std::make_unique<RunningProgram>(bookings);
  }
  return *program;
}

void OverviewLoad(benchmark::State& state) {
  const int bookings = static_cast<int>(state.range(0));
  RunningProgram& program = ProgramWith(bookings);
  if (!program.ok()) {
    state.SkipWithError("the program could not be started on a filled device");
    return;
  }
  RunningProgram::Load load;
  for (auto _ : state) {
    if (!program.Reload(load)) {
      state.SkipWithError("the reload did not come back");
      break;
    }
    state.SetIterationTime(load.seconds);
  }
  state.SetItemsProcessed(state.iterations() * bookings);
  state.counters["reads"] = static_cast<double>(load.reads);
  state.counters["reads_beyond_bookings"] = static_cast<double>(load.reads) - bookings;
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
  Program().reset();
  return 0;
}
