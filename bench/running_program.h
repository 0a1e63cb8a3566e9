#pragma once
// Orvendal started headless (ui::Automation) on a device folder of its own,
// for the benchmarks of the running program. A benchmark says in a
// ProgramSetup what its program differs in: how the seeded device is filled,
// settings written into the profile before the start, steps after each
// start, and how a piece of work is timed. The window title is the setup's
// name with the process id, so that benchmarks can run side by side.
// SharedProgram keeps one program for the benchmarks of a process; Measure
// times a piece of work in it once per iteration.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "bench/seeded_device.h"
#include "device/shell/orvendal_app.h"
#include "device/shell/orvendal_resources.h"
#include "device/shell/pending_operations.h"
#include "platform/sys/profile_store.h"
#include "platform/ui/automation/automation.h"
#include "platform/ui/resource_module.h"
#include "tests/support/temp_dir.h"

namespace bench {

using ProgramWork = std::function<void(shell::ShellContext& context)>;

struct ProgramSetup {
  enum class Timing {
    kWork,  // the work alone, on the program's thread
    kStep,  // from the caller until the program waits for input again, as a user's step
  };
  // The window title: the name, the process id, then the detail when there is one.
  std::string name = {};
  std::string detail = {};
  // Fills the seeded device before the first start; false when a step fails.
  std::function<bool(SeededDevice& device)> fill = {};
  // Writes settings into the program's profile after the fill; may be empty.
  std::function<bool(sys::ProfileStore& profile)> settings = {};
  // Steps after each start (a mode clicked, a list awaited); may be empty.
  std::function<bool(ui::Automation& run)> after_start = {};
  Timing timing = Timing::kWork;
};

class RunningProgram {
 public:
  // Fills the device and writes the settings; does not start the program.
  explicit RunningProgram(ProgramSetup setup);
  ~RunningProgram() { Stop(); }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // False when the device or the settings could not be written, or the last
  // start or the steps after it failed.
  bool ok() const { return prepared_ && !start_failed_; }

  // Starts the program, stopping it first when it runs; the seconds until it
  // waits for input (the steps after the start not counted), negative on
  // failure.
  double Start();
  void Stop();

  // REQUIRES: started.
  ui::Automation& run() { return *run_; }
  // REQUIRES: started; used on the program's thread (in work) only.
  shell::COrvendalApp& app() { return *app_; }

  // Runs `work` on the program's thread; its seconds as the setup's timing
  // counts them, or a negative time when the program is not started or
  // did not come back.
  double Time(const ProgramWork& work);

 private:
  const ProgramSetup setup_;
  std::u16string title_;
  ui::StringEntry strings_[1];
  ui::ResourceModule title_module_{.name = "bench title", .strings = strings_};
  shell::OrvendalResources resources_;
  testing_support::TempDir device_;
  shell::PendingOperations operations_;  // start-up checks show nothing
  std::unique_ptr<ui::Automation> run_;
  shell::COrvendalApp* app_ = nullptr;
  bool prepared_ = false;
  bool start_failed_ = false;
};

// The program the benchmarks of this process share, one at a time: made from
// `setup()` and started on first use, and made again when `key` differs
// from the one it was made for.
RunningProgram& SharedProgram(const std::function<ProgramSetup()>& setup, long key = 0);
// Ends the shared program; main calls it after the benchmarks, so that the
// program ends before the process's statics go.
void EndSharedProgram();

// Times `work` in `program` once per iteration; items are the records it
// goes over. Skips with an error when the program is not ok or does not
// come back.
void Measure(benchmark::State& state, RunningProgram& program, int items, const ProgramWork& work);

}  // namespace bench
