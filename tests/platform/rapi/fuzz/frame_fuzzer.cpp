// libFuzzer target: arbitrary bytes from a client, served by the device
// side on a store in a temporary folder.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/objstore/object_store.h"
#include "tests/platform/rapi/fuzz/frame_feed.h"
#include "tests/support/temp_dir.h"

namespace {

struct FuzzDevice {
  FuzzDevice() {
    std::string error;
    store = objstore::ObjectStore::Open(dir / "objectstore.db", error);
    if (!store) std::abort();
    const objstore::SortOrder orders[] = {{objstore::MakePropId(99, objstore::CEVT_UI2), 0},
                                          {objstore::MakePropId(98, objstore::CEVT_UI4), 0}};
    store->CreateDatabase(u"Talvero", 0, orders);
    shared.reset(new rapi::SharedStore{*store, {}});
  }
  testing_support::TempDir dir;
  std::unique_ptr<objstore::ObjectStore> store;
  std::unique_ptr<rapi::SharedStore> shared;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzDevice device;
  if (!rapi::testing::FeedServerConnection({data, size}, *device.shared)) std::abort();
  return 0;
}
