// Transactions of the object store and its fault seam: writes grouped in a
// scope land together or not at all, and any record call can be made to fail.
#include <gtest/gtest.h>

#include "platform/objstore/errors.h"
#include "platform/objstore/object_store.h"
#include "tests/support/temp_dir.h"

namespace objstore {
namespace {

constexpr CEPROPID kKind = MakePropId(99, CEVT_UI2);
const SortOrder kByKind[] = {{kKind, 0}};

class StoreTransaction : public ::testing::Test {
 protected:
  void SetUp() override {
    store = OpenStore();
    ASSERT_TRUE(store);
    ASSERT_NE(store->CreateDatabase(u"Talvero", 0, kByKind), 0u);
    handle = OpenHandle(*store);
    other = OpenStore();  // before any transaction holds the file
    ASSERT_TRUE(other);
    // A first walk builds its index, a write that would wait for an open
    // transaction: walk once before any.
    ASSERT_EQ(CountSeenElsewhere(), 0);
  }

  std::unique_ptr<ObjectStore> OpenStore() {
    std::string error;
    return ObjectStore::Open(dir / "objectstore.db", error);
  }
  static DbHandle OpenHandle(ObjectStore& on) {
    CEOID oid = 0;
    return on.OpenDatabase(oid, u"Talvero", kKind);
  }
  CEOID Add(std::uint16_t kind) {
    const PropVal props[] = {PropVal::UI2(99, kind)};
    return store->WriteRecord(handle, 0, props);
  }
  // The records another connection to the same file sees.
  int CountSeenElsewhere() {
    CEOID oid = 0;
    const DbHandle there = other->OpenDatabase(oid, u"Talvero", 0);
    int count = 0;
    for (CEOID oid = other->Seek(there, CEDB_SEEK_BEGINNING, 0); oid != 0;
         oid = other->Seek(there, CEDB_SEEK_CURRENT, 1))
      ++count;
    other->CloseHandle(there);
    return count;
  }

  testing_support::TempDir dir;
  std::unique_ptr<ObjectStore> store;
  std::unique_ptr<ObjectStore> other;  // a second connection to the same file
  DbHandle handle = kInvalidHandle;
};

TEST_F(StoreTransaction, WritesLandTogetherAtTheCommit) {
  TransactionScope transaction(*store);
  ASSERT_TRUE(transaction.ok());
  const CEOID first = Add(10);
  ASSERT_NE(first, 0u);
  ASSERT_NE(Add(10), 0u);
  ASSERT_TRUE(store->DeleteRecord(handle, first));
  ASSERT_NE(Add(60), 0u);
  EXPECT_EQ(CountSeenElsewhere(), 0);
  ASSERT_TRUE(transaction.Commit());
  EXPECT_EQ(CountSeenElsewhere(), 2);
}

TEST_F(StoreTransaction, AScopeLeftWithoutCommitLeavesNothing) {
  ASSERT_NE(Add(10), 0u);
  {
    TransactionScope transaction(*store);
    ASSERT_NE(Add(10), 0u);
    ASSERT_NE(Add(20), 0u);
  }
  EXPECT_EQ(CountSeenElsewhere(), 1);
  // This connection reads the store as it is, not what it wrote meanwhile.
  int here = 0;
  for (CEOID oid = store->Seek(handle, CEDB_SEEK_BEGINNING, 0); oid != 0;
       oid = store->Seek(handle, CEDB_SEEK_CURRENT, 1))
    ++here;
  EXPECT_EQ(here, 1);
}

TEST_F(StoreTransaction, AnInnerScopeLeftWithoutCommitDoomsTheOuterOne) {
  TransactionScope outer(*store);
  ASSERT_NE(Add(10), 0u);
  {
    TransactionScope inner(*store);
    ASSERT_TRUE(inner.ok());
    ASSERT_NE(Add(10), 0u);
  }
  TransactionScope again(*store);
  EXPECT_FALSE(again.ok());  // a doomed transaction takes no new level
  EXPECT_FALSE(outer.Commit());
  EXPECT_EQ(CountSeenElsewhere(), 0);

  TransactionScope joined(*store);
  {
    TransactionScope inner(*store);
    ASSERT_NE(Add(10), 0u);
    ASSERT_TRUE(inner.Commit());  // joins: nothing is durable yet
  }
  EXPECT_EQ(CountSeenElsewhere(), 0);
  ASSERT_TRUE(joined.Commit());
  EXPECT_EQ(CountSeenElsewhere(), 1);
}

TEST_F(StoreTransaction, TheFaultSeamFailsChosenCallsBeforeTheyChangeAnything) {
  FaultInjector faults;
  store->SetFaultInjector(&faults);
  faults.FailNth(StoreCall::kCreate, 2, ERROR_DISK_FULL);
  const CEOID kept = Add(10);
  EXPECT_NE(kept, 0u);
  EXPECT_EQ(Add(10), 0u);
  EXPECT_EQ(store->LastError(), ERROR_DISK_FULL);
  EXPECT_NE(Add(10), 0u);  // only the second one

  faults.FailNth(StoreCall::kWrite, 1, ERROR_GEN_FAILURE);
  const PropVal props[] = {PropVal::UI2(99, 20)};
  EXPECT_EQ(store->WriteRecord(handle, kept, props), 0u);
  EXPECT_EQ(store->LastError(), ERROR_GEN_FAILURE);
  faults.FailNth(StoreCall::kDelete, 1, ERROR_GEN_FAILURE);
  EXPECT_FALSE(store->DeleteRecord(handle, kept));
  EXPECT_EQ(CountSeenElsewhere(), 2);

  // A commit that fails writes nothing of its transaction.
  faults.FailNth(StoreCall::kCommit, 1, ERROR_DISK_FULL);
  {
    TransactionScope transaction(*store);
    ASSERT_NE(Add(10), 0u);
    EXPECT_FALSE(transaction.Commit());
    EXPECT_EQ(store->LastError(), ERROR_DISK_FULL);
  }
  EXPECT_EQ(CountSeenElsewhere(), 2);

  // Everything from the third call on.
  faults.FailFrom(3, ERROR_GEN_FAILURE);
  EXPECT_NE(Add(10), 0u);
  EXPECT_TRUE(store->DeleteRecord(handle, kept));
  EXPECT_EQ(Add(10), 0u);
  EXPECT_FALSE(store->DeleteRecord(handle, Add(10)));
  faults.Clear();
  EXPECT_NE(Add(10), 0u);
  store->SetFaultInjector(nullptr);
}

}  // namespace
}  // namespace objstore
