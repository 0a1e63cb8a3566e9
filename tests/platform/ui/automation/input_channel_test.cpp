// The hand-off between the driver and the user-interface thread.

#include "platform/ui/automation/input_channel.h"

#include <gtest/gtest.h>

#include <future>

namespace ui_test {
namespace {

using Outcome = ui::InputChannel::Outcome;

TEST(uiInputChannel, EachInputRunsOnTheProgramsThreadAndReturnsWhenItWaitsAgain) {
  ui::InputChannel channel;
  std::vector<int> seen;
  std::thread::id ui_thread;
  // Start returns once the program first waits. Two inputs then make WaitAndRun return true twice,
  // so seen holds 0 and 1. Close makes it return false, which ends the loop and yields 7.
  ASSERT_EQ(channel.Start([&] {
    ui_thread = std::this_thread::get_id();
    while (channel.WaitAndRun()) seen.push_back(static_cast<int>(seen.size()));
    return 7;
  }),
            Outcome::kIdle);
  bool ran_there = false;
  EXPECT_EQ(channel.Run([&] { ran_there = std::this_thread::get_id() == ui_thread; }),
            Outcome::kIdle);
  EXPECT_EQ(channel.Run([] {}), Outcome::kIdle);
  EXPECT_TRUE(ran_there);
  // The program is waiting again by the time Run returns, so the test can read seen without a
  // lock.
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  EXPECT_EQ(channel.Close(), Outcome::kEnded);
  EXPECT_EQ(channel.exit_code(), 7);
  EXPECT_EQ(channel.Run([] { FAIL() << "ran after the end"; }), Outcome::kEnded);
}

TEST(uiInputChannel, AProgramThatDoesNotComeBackTimesOutInsteadOfHanging) {
  ui::InputChannel channel(std::chrono::milliseconds(20));
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  EXPECT_EQ(channel.Start([&channel, released] {
    released.wait();
    while (channel.WaitAndRun()) {
    }
    return 0;
  }),
            Outcome::kTimedOut);
  // The program is still blocked in released.wait(); without this its thread could not reach the
  // loop and end.
  release.set_value();
}

}  // namespace
}  // namespace ui_test
