/*
 * Runs a program on a thread of its own, hands it one step at a time and turns the result into a
 * Status. Start stores the program and lets the channel run it; Perform passes a step to that
 * thread and returns once the program is idle again, has ended or has used up the limit. Inspect
 * does the same while the program runs, but calls the step on the caller's thread after it ended.
 * A restart is a flag that RunProgram reads each time the program returns.
 */
#include "platform/ui/automation/automation.h"

#include "platform/ui/automation/file_expectation.h"
#include "platform/ui/automation/window_dump.h"
#include "platform/ui/headless/headless_backend.h"

namespace ui {
namespace {

Status TimedOutStatus(std::chrono::milliseconds limit) {
  return Status::Failed(
      "the program to wait for input within " + std::to_string(limit.count()) + " ms",
      "it still busy");
}

}  // namespace

Automation::Automation(const ResourceChain& resources, std::chrono::milliseconds limit,
                       BackendFactory backend)
    : limit_(limit), channel_(limit) {
  backend_ = backend ? backend(channel_) : std::make_unique<HeadlessBackend>(&channel_);
  system_ = std::make_unique<WindowSystem>(*backend_, resources);
}

// The program's thread uses program_ and system_, which are destroyed before channel_, so the
// program has to end here first.
Automation::~Automation() { Shutdown(); }

Status Automation::Start(Program program) {
  if (started_) return Status::Failed("one program per run", "one started already");
  started_ = true;
  program_ = std::move(program);
  return Checked(channel_.Start([this] { return RunProgram(); }), Status::Ok());
}

int Automation::RunProgram() {
  int exit_code = program_(*system_);
  while (restart_pending_) {
    // Cleared before the next run, so a run that returns without a further Restart ends the loop.
    restart_pending_ = false;
    system_->BeginNewRun();
    exit_code = program_(*system_);
  }
  return exit_code;
}

Status Automation::Restart() {
  if (!started_ || ended()) return NotRunning();
  // Set before the step, since the program may return and RunProgram read the flag while Perform
  // still waits.
  restart_pending_ = true;
  const Status closed = Perform(steps::CloseMainWindow());
  if (!closed.ok()) restart_pending_ = false;
  return closed;
}

Status Automation::ExpectFile(const std::filesystem::path& name,
                              std::optional<std::u16string> text, bool present) {
  const std::filesystem::path file = name.is_absolute() || file_root_.empty()
                                         ? name
                                         : file_root_ / name;
  return present ? ExpectFileHolds(file, text) : ExpectNoFile(file);
}

Status Automation::Shutdown() { return Checked(channel_.Close(), Status::Ok()); }

Status Automation::Checked(InputChannel::Outcome outcome, Status status) {
  // kEnded passes too: a step that ends the program keeps its own verdict.
  if (outcome != InputChannel::Outcome::kTimedOut) return status;
  stuck_ = true;
  return TimedOutStatus(limit_);
}

Status Automation::ExpectExit(int exit_code) {
  const std::string wanted = "the program ended with exit code " + std::to_string(exit_code);
  if (!ended())
    return Status::Failed(wanted, "it running, " + DescribeWindow(system_->TopWindow()));
  if (this->exit_code() != exit_code) {
    return Status::Failed(wanted, "exit code " + std::to_string(this->exit_code()));
  }
  return Status::Ok();
}

std::string Automation::Dump() {
  std::string dump;
  if (ended()) return DumpTopWindow(*system_);
  Checked(channel_.Run([this, &dump] { dump = DumpTopWindow(*system_); }), Status::Ok());
  return dump;
}

Status Automation::Perform(steps::Step step) {
  if (!started_ || ended()) return NotRunning();
  // Shared, not a local: a step blocked in a nested loop outlives this call and still needs a
  // place to write.
  auto verdict = std::make_shared<Status>(NotRunning());
  const auto outcome =
      channel_.Run([this, verdict, step = std::move(step)] { step(*system_, *verdict); });
  return Checked(outcome, *verdict);
}

Status Automation::Inspect(steps::Step step) {
  if (!started_ || !ended()) return Perform(std::move(step));
  Status verdict = Status::Ok();
  step(*system_, verdict);
  return verdict;
}

Status Automation::NotRunning() const {
  if (!started_) return Status::Failed("a running program", "none started");
  return Status::Failed("a running program",
                        "it ended with exit code " + std::to_string(channel_.exit_code()));
}

}  // namespace ui
