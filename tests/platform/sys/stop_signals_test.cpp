// SIGTERM and SIGINT: the first asks the program to end, the second ends it.
#include "platform/sys/stop_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <future>

namespace {

TEST(sysStopSignals, TheFirstSignalCallsTheHandler) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    sys::StopSignals signals;
    ASSERT_TRUE(signals.valid());
    std::promise<void> called;
    signals.SetHandler([&called] { called.set_value(); });
    ASSERT_EQ(::kill(::getpid(), signal_number), 0);
    EXPECT_EQ(called.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    signals.SetHandler({});
  }
}

TEST(sysStopSignalsDeathTest, ASecondSignalEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        sys::StopSignals signals;
        signals.SetHandler([] {});  // a program that does not end by itself
        ::kill(::getpid(), SIGTERM);
        ::sleep(1);
        ::kill(::getpid(), SIGTERM);
        ::sleep(30);
        std::exit(0);
      },
      testing::ExitedWithCode(128 + SIGTERM), "");
}

}  // namespace
