/*
 * Runs the application headless on a prepared device folder and times work inside it. The
 * constructor fills the store and writes the settings, Start runs the application inside an
 * Automation, and Time passes work to the program's thread. Failures travel as negative seconds or
 * through ok(), which Measure turns into a skipped benchmark. One program can be shared across
 * benchmarks and is replaced when its key changes.
 */
#include "bench/running_program.h"

#include <unistd.h>

#include <chrono>
#include <utility>

#include "device/shell/default_view_table.h"
#include "platform/sys/device.h"
#include "resources/resource_ids.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program SharedProgram keeps, and the key it was made for.
struct Shared {
  std::unique_ptr<RunningProgram> program;
  long key = 0;
};

Shared& TheShared() {
  static Shared shared;
  return shared;
}

}  // namespace

RunningProgram::RunningProgram(ProgramSetup setup) : setup_(std::move(setup)) {
  std::string name = setup_.name + " " + std::to_string(getpid());
  if (!setup_.detail.empty()) name += " " + setup_.detail;
  title_ = std::u16string(name.begin(), name.end());
  strings_[0] = {res::IDS_APP_TITLE, title_};
  resources_.chain().Link(title_module_);
  std::string error;
  if (!resources_.EnsureLoaded(&error)) return;
  {
    // The scope closes the seeded store before the settings are written and before the application
    // opens the same folder.
    SeededDevice device(device_.path(), resources_.chain());
    if (!device.ok() || !setup_.fill(device)) return;
  }
  if (setup_.settings) {
    sys::ProfileStore profile(sys::RegistryPath(device_.path()));
    profile.SetRegistryKey(u"Quorvix\\Talvero");
    profile.SetApplicationName(title_.substr(0, shell::kMaxTitleLength));
    if (!setup_.settings(profile)) return;
  }
  prepared_ = true;
}

double RunningProgram::Start() {
  Stop();
  run_ = std::make_unique<ui::Automation>(resources_.chain(), std::chrono::minutes(10));
  const auto start = Clock::now();
  // The application lives on this callback's stack, so app_ is valid only while Run() is going and
  // is cleared straight after.
  const ui::Status started = run_->Start([this](ui::WindowSystem& system) {
    shell::COrvendalApp application(system, device_.path(), operations_, shell::DefaultViewTable());
    app_ = &application;
    const int exit_code = application.Run();
    app_ = nullptr;
    return exit_code;
  });
  const double seconds = Since(start);
  // The steps run only after a successful start; having no steps counts as success.
  start_failed_ = started != ui::Status::Ok() || (setup_.after_start && !setup_.after_start(*run_));
  return start_failed_ ? -1 : seconds;
}

void RunningProgram::Stop() {
  if (run_) run_->Shutdown();
  run_.reset();
}

double RunningProgram::Time(const ProgramWork& work) {
  if (!run_) return -1;
  double seconds = -1;
  // Taken on the caller's side, so kStep also includes the handover to the program's thread and
  // the wait for its return.
  const auto called = Clock::now();
  const ui::Status status = run_->Perform([&](ui::WindowSystem&, ui::Status& verdict) {
    verdict = ui::Status::Ok();
    shell::ShellContext& context = app_->context();
    if (setup_.timing == ProgramSetup::Timing::kStep) {
      work(context);
      return;
    }
    const auto start = Clock::now();
    work(context);
    seconds = Since(start);
  });
  if (status != ui::Status::Ok()) return -1;
  return setup_.timing == ProgramSetup::Timing::kStep ? Since(called) : seconds;
}

RunningProgram& SharedProgram(const std::function<ProgramSetup()>& setup, long key) {
  Shared& shared = TheShared();
  if (!shared.program || shared.key != key) {
    // The old program is destroyed before its successor is made, so two never run together. A
    // program that fails is kept for its key and not retried.
    shared.program.reset();
    shared.program = std::make_unique<RunningProgram>(setup());
    shared.key = key;
    if (shared.program->ok()) shared.program->Start();
  }
  return *shared.program;
}

void EndSharedProgram() { TheShared().program.reset(); }

void Measure(benchmark::State& state, RunningProgram& program, int items, const ProgramWork& work) {
  if (!program.ok()) {
    state.SkipWithError("the program could not be started on a filled device");
    return;
  }
  for (auto _ : state) {
    const double seconds = program.Time(work);
    if (seconds < 0) {
      state.SkipWithError("the program did not come back");
      // SkipWithError does not leave the loop by itself.
      break;
    }
    // Counts only for benchmarks registered with UseManualTime.
    state.SetIterationTime(seconds);
  }
  state.SetItemsProcessed(state.iterations() * items);
}

}  // namespace bench
