// The store's files on disk: private to their owner whatever the umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/objstore/object_store.h"
#include "tests/support/scoped_umask.h"
#include "tests/support/temp_dir.h"

namespace objstore {
namespace {

TEST(StoreFileMode, ANewStoreAndItsCompanionFilesAreOwnerOnly) {
  // 0000 is the hard case: it removes no permission bits, so 0600 can't come from the umask.
  for (const mode_t mask : {0022, 0000, 0077}) {
    testing_support::TempDir dir;
    const auto path = dir / "objectstore.db";
    // Declared outside the umask block so the store is still open when its files are examined.
    std::unique_ptr<ObjectStore> store;
    {
      testing_support::ScopedUmask umask(mask);
      std::string error;
      store = ObjectStore::Open(path, error);
      ASSERT_TRUE(store) << error;
      const SortOrder orders[] = {{MakePropId(1, CEVT_UI2), 0}};
      ASSERT_NE(store->CreateDatabase(u"Talvero", 0, orders), 0u);
    }
    for (const char* suffix : {"", "-wal", "-shm", "-handles"}) {
      const std::string file = path.string() + suffix;
      struct stat info {};
      // A missing companion file fails here, so all four must exist by now.
      ASSERT_EQ(::stat(file.c_str(), &info), 0) << file;
      // Masking with 0777 drops the file type bits that st_mode also carries.
      EXPECT_EQ(info.st_mode & 0777, 0600u) << file << " under umask " << std::oct << mask;
    }
  }
}

}  // namespace
}  // namespace objstore
