// SIGTERM or SIGINT while the program runs: it ends as closing its window
// would, without asking anything.
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

class shellStop : public ShellTest {
 protected:
  // The program ends before the signals stop being watched.
  ~shellStop() override { run.Shutdown(); }

  sys::StopSignals signals;  // before the program's thread starts
};

// With the booking editor open and a name typed: the form is dropped as
// Cancel would drop it, the run's report files are deleted, the exit code is
// a close's.
TEST_F(shellStop, ASignalEndsTheRunAsACloseWould) {
  ASSERT_TRUE(signals.valid());
  stop_signals = &signals;
  operations.booking_editor = [this](shell::ShellContext& context) {
    operations.shell::PendingOperations::RunBookingEditor(context);
  };
  StartProgram();
  const std::filesystem::path report = device.path() / "Quorvix0.rtf";
  Code([&] {
    std::ofstream(report) << "{\\rtf1}";
    app->context().report_files.Add(report);
  });
  ASSERT_EQ(run.Click(res::overview::IDC_NEW), ui::Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), ui::Status::Ok());
  ASSERT_EQ(run.Set(res::booking::IDC_NAME, u"Kiosque"), ui::Status::Ok());
  ASSERT_EQ(run.Set(res::booking::IDC_AMOUNT, u"3"), ui::Status::Ok());

  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  // The request reaches the program as a posted message: each look delivers it.
  for (int attempt = 0; attempt < 500 && !run.ended(); ++attempt) {
    run.ExpectNone();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), 0);
  EXPECT_FALSE(std::filesystem::exists(report));
}

}  // namespace
}  // namespace shell_test
