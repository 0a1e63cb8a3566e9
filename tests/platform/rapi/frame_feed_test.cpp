// The fuzzer's seeds and every crashing input it ever found, replayed through
// the server's frame handling in the normal build.
#include "tests/platform/rapi/fuzz/frame_feed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/objstore/object_store.h"
#include "tests/support/temp_dir.h"

namespace rapi {
namespace {

TEST(RapiFrameFeedTest, SeedsAndFoundCrashesAreServedSafely) {
  testing_support::TempDir dir;
  std::string error;
  auto store = objstore::ObjectStore::Open(dir / "objectstore.db", error);
  ASSERT_TRUE(store) << error;
  const objstore::SortOrder orders[] = {{objstore::MakePropId(99, objstore::CEVT_UI2), 0}};
  ASSERT_NE(store->CreateDatabase(u"Talvero", 0, orders), 0u);
  SharedStore shared{*store, {}};
  int inputs = 0;
  for (const char* folder : {"seeds", "regressions"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RAPI_FUZZ_DIR) / folder)) {
      if (entry.path().extension() == ".md") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      EXPECT_TRUE(testing::FeedServerConnection(
          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, shared))
          << entry.path();
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "the seeds are where the test looks";
  // The seeds reach past the greeting: they create a database and write records.
  const auto databases = store->ListDatabases();
  ASSERT_EQ(databases.size(), 2u);
  EXPECT_GT(databases[0].recordCount, 0u);
  EXPECT_GT(databases[1].recordCount, 0u);
}

}  // namespace
}  // namespace rapi
