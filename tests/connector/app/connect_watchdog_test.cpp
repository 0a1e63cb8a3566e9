// The watchdog over the remote API's initialisation call.
#include <gtest/gtest.h>

#include <future>

#include "connector/app/connect_watchdog.h"
#include "connector/app/connector_app.h"
#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "platform/ui/headless/headless_backend.h"

namespace connector {
namespace {

// Ten ticks of 20 ms let the watch run out after about 200 ms, which keeps the death test short.
constexpr WatchdogLimits kShort{.tick = std::chrono::milliseconds(20), .ticks = 10};

// A link whose initialisation call never comes back.
class HangingLink : public SocketLink {
 public:
  HangingLink() : SocketLink("/nonexistent/talvero-rapi.sock") {}
  rapi::HRESULT CeRapiInitEx(rapi::RAPIINIT*) override {
    // Nobody sets the promise, so the wait blocks for good; the return below only satisfies the
    // signature.
    std::promise<void> never;
    never.get_future().wait();
    return rapi::S_OK;
  }
};

void ConnectOverAHangingLink() {
  ui::ResourceChain resources;
  resources.Link(ConnectorResources());
  ui::HeadlessBackend backend;
  ui::WindowSystem system(backend, resources);
  HangingLink link;
  CConnectorApp app(system, link, {.watchdog = kShort});
  app.Connect();
}

TEST(ConnectWatchdogDeathTest, AnInitialisationThatNeverReturnsEndsTheProcessWithCode18) {
  // The threadsafe style starts the test program anew for the child process, which suits code that
  // runs a thread of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Both the exit code and the text on standard error must match.
  EXPECT_EXIT(ConnectOverAHangingLink(), ::testing::ExitedWithCode(ids::kExitConnectionEnded),
              "La connexion à l'ordinateur de poche n'a pas pu être établie.");
}

TEST(ConnectWatchdog, ACallThatReturnsInTimeEndsTheWatchQuietly) {
  // The limits add up to 50 seconds, far beyond what these few statements take.
  ConnectWatchdog watchdog("never written", {.tick = std::chrono::seconds(5), .ticks = 10});
  watchdog.Start();
  EXPECT_FALSE(watchdog.init_returned());
  watchdog.Returned();  // joins the thread: it must not wait out its tick
  EXPECT_TRUE(watchdog.init_returned());
}

}  // namespace
}  // namespace connector
