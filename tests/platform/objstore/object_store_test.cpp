/*
 * Tests an object store kept in an SQLite file: databases of records, each record a list of typed
 * properties, reached through handles. A handle is opened under one sort order and has a current
 * position; seeks move it, and reads return the record it stands on. Calls report failure by 0,
 * false or an invalid handle and leave the reason in LastError. Most tests share a fixture with
 * one database and one open handle, while the last ones open store files directly to check
 * damaged, foreign and reopened files.
 */
#include "platform/objstore/object_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "platform/objstore/errors.h"
#include "tests/support/temp_dir.h"

namespace objstore {
namespace {

// A property id joins a number with a value type. The number and type here must match the
// PropVal::UI2(99, ...) values used below, or seeks by kind would be refused as naming another
// property.
constexpr CEPROPID kKind = MakePropId(99, CEVT_UI2);
constexpr CEPROPID kParent = MakePropId(98, CEVT_UI4);
// The orders a handle of this database may be opened under. The second member stays 0, since a
// value of 1 is refused on creation.
const SortOrder kTwoOrders[] = {{kKind, 0}, {kParent, 0}};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The handle is opened under the kind order and stays open for the whole test. Seeks in a test and
// in WalkKind move the same position, and the open handle also keeps the database from being
// deleted.
class ObjectStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    store = ObjectStore::Open(dir / "objectstore.db", error);
    ASSERT_TRUE(store) << error;
    dbOid = store->CreateDatabase(u"Talvero", 0, kTwoOrders);
    ASSERT_NE(dbOid, 0u);
    // With an object id of 0 the database is looked up by its name.
    CEOID oid = 0;
    handle = store->OpenDatabase(oid, u"Talvero", kKind);
    ASSERT_NE(handle, kInvalidHandle);
  }

  // Writes a record of `kind` with a parent and a name; returns its oid.
  CEOID Add(std::uint16_t kind, std::uint32_t parent = 0, std::u16string name = u"") {
    // The order matters: a record reads back in the order written, so the name is props[2] in the
    // tests that look at it.
    const std::vector<PropVal> props = {PropVal::UI2(99, kind), PropVal::UI4(98, parent),
                                        PropVal::String(102, std::move(name))};
    // Object id 0 asks for a new record; any other id changes that record.
    return store->WriteRecord(handle, 0, props);
  }

  // The first seek places the handle on the lowest match and each further one goes on from there,
  // until 0 says that no match is left. The walk leaves the handle's position changed.
  std::vector<CEOID> WalkKind(std::uint16_t kind) {
    std::vector<CEOID> oids;
    for (CEOID oid = store->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, kind));
         oid != 0; oid = store->SeekValue(handle, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, kind)))
      oids.push_back(oid);
    return oids;
  }

  // Declared before the store, so it is destroyed after it, and the store is gone before its
  // directory object is.
  testing_support::TempDir dir;
  std::unique_ptr<ObjectStore> store;
  CEOID dbOid = 0;
  DbHandle handle = kInvalidHandle;
};

// Listing without a type returns databases of every type, here 0 and 7, in the order they were
// created; with a type it returns only the matching ones.
TEST_F(ObjectStoreTest, DatabasesAreListedWithTheirSortOrdersAndCounts) {
  const SortOrder oneOrder[] = {{MakePropId(1, CEVT_LPWSTR), 0}};
  const CEOID other = store->CreateDatabase(u"Notes", 7, oneOrder);
  ASSERT_NE(other, 0u);
  Add(10);
  Add(10);

  const auto all = store->ListDatabases();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].oid, dbOid);
  EXPECT_EQ(all[0].name, u"Talvero");
  EXPECT_EQ(all[0].sortOrders, std::vector<SortOrder>(std::begin(kTwoOrders), std::end(kTwoOrders)));
  EXPECT_EQ(all[0].recordCount, 2u);
  EXPECT_EQ(all[1].name, u"Notes");
  EXPECT_EQ(all[1].type, 7u);
  EXPECT_EQ(store->ListDatabases(7).size(), 1u);

  DatabaseInfo info;
  ASSERT_TRUE(store->GetDatabaseInfo(other, info));
  EXPECT_EQ(info.recordCount, 0u);
  // An unknown object id is a failure with its own error, unlike an existing but empty database,
  // which succeeds with a count of 0.
  EXPECT_FALSE(store->GetDatabaseInfo(12345, info));
  EXPECT_EQ(store->LastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(ObjectStoreTest, CreatingADatabaseRefusesBadRequests) {
  const SortOrder five[] = {{kKind, 0}, {kKind, 0}, {kKind, 0}, {kKind, 0}, {kKind, 0}};
  const SortOrder descending[] = {{kKind, 1}};
  const SortOrder badType[] = {{MakePropId(1, 77), 0}};
  // The spans only point at the arrays above, so those must outlive this table.
  const struct {
    std::u16string name;
    std::span<const SortOrder> orders;
    std::uint32_t error;
  } cases[] = {
      {u"TALVERO", {}, ERROR_DUP_NAME},
      {u"", {}, ERROR_INVALID_PARAMETER},
      {std::u16string(33, u'x'), {}, ERROR_INVALID_PARAMETER},
      {u"Five", five, ERROR_INVALID_PARAMETER},
      {u"Descending", descending, ERROR_INVALID_PARAMETER},
      {u"BadType", badType, ERROR_INVALID_PARAMETER},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store->CreateDatabase(c.name, 0, c.orders), 0u);
    EXPECT_EQ(store->LastError(), c.error);
  }
  // Only the fixture's database is left, so no refused request created anything.
  EXPECT_EQ(store->ListDatabases().size(), 1u);
}

TEST_F(ObjectStoreTest, OpeningFindsByNameOrObjectId) {
  CEOID oid = 0;
  EXPECT_EQ(store->OpenDatabase(oid, u"Missing", 0), kInvalidHandle);
  EXPECT_EQ(store->LastError(), ERROR_FILE_NOT_FOUND);

  // Opening by name ignores case and fills in the object id, which was 0 before.
  DbHandle byName = store->OpenDatabase(oid, u"talvero", 0);
  EXPECT_NE(byName, kInvalidHandle);
  EXPECT_EQ(oid, dbOid);
  // With a nonzero object id the empty name does not matter.
  CEOID byOid = dbOid;
  EXPECT_NE(store->OpenDatabase(byOid, u"", kParent), kInvalidHandle);

  CEOID again = dbOid;
  // A handle can be opened only under an order given when the database was created, and property
  // 200 was not among them.
  EXPECT_EQ(store->OpenDatabase(again, u"", MakePropId(200, CEVT_LPWSTR)), kInvalidHandle);
  EXPECT_EQ(store->LastError(), ERROR_INVALID_PARAMETER);

  EXPECT_TRUE(store->CloseHandle(byName));
  // A closed handle stays invalid: closing it again fails, and reading through it returns 0.
  EXPECT_FALSE(store->CloseHandle(byName));
  EXPECT_EQ(store->LastError(), ERROR_INVALID_HANDLE);
  std::vector<PropVal> props;
  EXPECT_EQ(store->ReadRecord(byName, props), 0u);
}

TEST_F(ObjectStoreTest, RecordsReadBackExactlyAsWritten) {
  // Covers values that could be lost on the way: a blob, a zero, a 64-bit file time and a negative
  // integer. The ids are not in ascending order, so equality also shows that the order written is
  // kept.
  const std::vector<PropVal> props = {PropVal::UI2(99, 10), PropVal::Blob(212, {1, 2, 3, 4, 5, 6, 7, 8}),
                                      PropVal::String(200, u"Boulangerie"), PropVal::UI4(201, 0),
                                      PropVal::FileTime(211, 133'000'000'000'000'000ull),
                                      PropVal::I4(406, -5)};
  const CEOID oid = store->WriteRecord(handle, 0, props);
  ASSERT_NE(oid, 0u);
  // ReadRecord takes no object id and returns the record the handle stands on, so the handle is
  // placed first.
  ASSERT_EQ(store->Seek(handle, CEDB_SEEK_CEOID, oid), oid);
  std::vector<PropVal> back;
  EXPECT_EQ(store->ReadRecord(handle, back), oid);
  EXPECT_EQ(back, props);
}

TEST_F(ObjectStoreTest, WritesWithoutPropertiesOrOfUnknownTypesWriteNothing) {
  EXPECT_EQ(store->WriteRecord(handle, 0, {}), 0u);
  EXPECT_EQ(store->LastError(), ERROR_NO_DATA);
  PropVal unknown = PropVal::UI2(99, 10);
  // The value stays a 16-bit integer; only the type part of its id is changed to one the store
  // does not accept.
  unknown.propid = MakePropId(99, 5);
  EXPECT_EQ(store->WriteRecord(handle, 0, std::vector{unknown}), 0u);
  EXPECT_EQ(store->LastError(), ERROR_INVALID_PARAMETER);
  DatabaseInfo info;
  ASSERT_TRUE(store->GetDatabaseInfo(dbOid, info));
  EXPECT_EQ(info.recordCount, 0u);
}

// The newest record is deleted before the next is added, because an id taken as highest plus one
// would come back at exactly this point. The last check keeps record ids apart from the database's
// own.
TEST_F(ObjectStoreTest, ObjectIdsAreNeverReused) {
  const CEOID first = Add(10);
  const CEOID second = Add(10);
  ASSERT_TRUE(store->DeleteRecord(handle, second));
  const CEOID third = Add(10);
  EXPECT_GT(second, first);
  EXPECT_GT(third, second);
  EXPECT_NE(third, dbOid);
}

TEST_F(ObjectStoreTest, ValueSeeksWalkOneKindInObjectIdOrder) {
  // The declarators are evaluated from left to right, so the ids rise from a to e while the kinds
  // are mixed.
  const CEOID a = Add(10), b = Add(2), c = Add(10), d = Add(1), e = Add(10);
  EXPECT_EQ(WalkKind(10), (std::vector<CEOID>{a, c, e}));
  EXPECT_EQ(WalkKind(2), (std::vector<CEOID>{b}));
  EXPECT_EQ(WalkKind(1), (std::vector<CEOID>{d}));
  EXPECT_TRUE(WalkKind(5).empty());
  // A second walk must start over, although the first left the handle past the last match.
  EXPECT_EQ(WalkKind(10), WalkKind(10));

  // A value of another property than the active sort order cannot be sought.
  EXPECT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI4(98, 0)), 0u);
  EXPECT_EQ(store->LastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(ObjectStoreTest, RecordsWithoutTheSortPropertyComeLast) {
  // Written first, this record has the lowest object id, so its last place below can come only
  // from the missing kind.
  const CEOID none = store->WriteRecord(handle, 0, std::vector{PropVal::String(102, u"no kind")});
  const CEOID two = Add(2), one = Add(1);
  std::vector<CEOID> order;
  for (CEOID oid = store->Seek(handle, CEDB_SEEK_BEGINNING, 0); oid != 0;
       oid = store->Seek(handle, CEDB_SEEK_CURRENT, 1))
    order.push_back(oid);
  EXPECT_EQ(order, (std::vector<CEOID>{one, two, none}));
}

TEST_F(ObjectStoreTest, PositionSeeksMoveByCount) {
  const CEOID r1 = Add(1), r2 = Add(2), r3 = Add(3), r4 = Add(4);
  // The steps run in sequence on one handle, each relative seek starting where the one before
  // ended. From r1, one back returns 0, and one more back returns r4: after leaving the list the
  // position counts as its end. From the beginning, 4 is already past the last of four records.
  const struct {
    SeekType type;
    std::int64_t value;
    CEOID expected;
  } steps[] = {
      {CEDB_SEEK_BEGINNING, 0, r1}, {CEDB_SEEK_CURRENT, 2, r3},  {CEDB_SEEK_CURRENT, 0, r3},
      {CEDB_SEEK_CURRENT, -1, r2},  {CEDB_SEEK_END, 0, r4},      {CEDB_SEEK_END, -3, r1},
      {CEDB_SEEK_CURRENT, -1, 0},   {CEDB_SEEK_CURRENT, -1, r4}, {CEDB_SEEK_BEGINNING, 4, 0},
      {CEDB_SEEK_CEOID, r2, r2},    {CEDB_SEEK_CEOID, 999, 0},   {CEDB_SEEK_END, 1, 0},
      {CEDB_SEEK_END, INT64_MIN, 0}, {CEDB_SEEK_CURRENT, INT64_MIN, 0},
      {CEDB_SEEK_BEGINNING, INT64_MAX, 0},
  };
  for (const auto& step : steps)
    EXPECT_EQ(store->Seek(handle, step.type, step.value), step.expected)
        << "seek " << step.type << " by " << step.value;
}

// The handle stands on a while b and c, both ahead of it, are changed. The next steps must show
// b's new name and then no longer find c, so matches cannot be fixed when the walk starts.
TEST_F(ObjectStoreTest, AWalkSeesWritesMadeThroughTheStoreAtOnce) {
  const CEOID a = Add(10, 0, u"a"), b = Add(10, 0, u"b"), c = Add(10, 0, u"c");
  ASSERT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 10)), a);
  ASSERT_EQ(store->WriteRecord(handle, b, std::vector{PropVal::String(102, u"changed")}), b);
  ASSERT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, 10)), b);
  std::vector<PropVal> props;
  ASSERT_EQ(store->ReadRecord(handle, props), b);
  EXPECT_EQ(props[2].text, u"changed");
  ASSERT_TRUE(store->DeleteRecord(handle, c));
  EXPECT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, 10)), 0u);
}

TEST_F(ObjectStoreTest, AHandleWithoutSortOrderWalksInObjectIdOrder) {
  // The kinds would give the order b, c, a, so a, b, c proves that the walk goes by object id.
  const CEOID a = Add(20), b = Add(10), c = Add(15);
  CEOID oid = dbOid;
  const DbHandle plain = store->OpenDatabase(oid, u"", 0);
  std::vector<CEOID> order;
  // Moving by 0 on a fresh handle returns the first record, so a new handle already stands at the
  // beginning.
  for (CEOID at = store->Seek(plain, CEDB_SEEK_CURRENT, 0); at != 0; at = store->Seek(plain, CEDB_SEEK_CURRENT, 1))
    order.push_back(at);
  EXPECT_EQ(order, (std::vector<CEOID>{a, b, c}));
  EXPECT_EQ(store->Seek(plain, CEDB_SEEK_END, -1), b);
  // Without a sort order there is no property to compare with, so seeking by value is refused.
  EXPECT_EQ(store->SeekValue(plain, CEDB_SEEK_VALUEFIRSTEQUAL, PropVal::UI2(99, 10)), 0u);
  EXPECT_EQ(store->LastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(ObjectStoreTest, WritingOverARecordChangesItInPlace) {
  const CEOID oid = Add(10, 0, u"old");
  const CEOID other = Add(10);
  PropVal gone = PropVal::UI4(98, 0);
  // The flag turns the entry into a removal: property 98 leaves the record, whatever value comes
  // with it.
  gone.flags = CEDB_PROPDELETE;
  const std::vector<PropVal> changes = {PropVal::String(102, u"new"), PropVal::UI2(99, 20), gone,
                                        PropVal::UI4(300, 5)};
  ASSERT_EQ(store->WriteRecord(handle, oid, changes), oid);

  ASSERT_EQ(store->Seek(handle, CEDB_SEEK_CEOID, oid), oid);
  std::vector<PropVal> back;
  ASSERT_EQ(store->ReadRecord(handle, back), oid);
  // Changed properties keep their places, the removed one disappears and the new one goes to the
  // end: 99, 98, 102 becomes 99, 102, 300.
  EXPECT_EQ(back, (std::vector<PropVal>{PropVal::UI2(99, 20), PropVal::String(102, u"new"),
                                        PropVal::UI4(300, 5)}));
  // The record must also have moved in the sort order, from kind 10 to kind 20.
  EXPECT_EQ(WalkKind(10), std::vector<CEOID>{other});
  EXPECT_EQ(WalkKind(20), std::vector<CEOID>{oid});

  // Writing to an object id that does not exist is an error and does not create a record under
  // that id.
  EXPECT_EQ(store->WriteRecord(handle, 4242, changes), 0u);
  EXPECT_EQ(store->LastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(ObjectStoreTest, DeletingTheCurrentRecordLeavesAPlaceToGoOnFrom) {
  const CEOID a = Add(10), b = Add(10), c = Add(10);
  ASSERT_EQ(store->Seek(handle, CEDB_SEEK_CEOID, b), b);
  ASSERT_TRUE(store->DeleteRecord(handle, b));
  std::vector<PropVal> props;
  // The deleted record cannot be read, but its place is kept: the next match is c, not a again
  // from the start.
  EXPECT_EQ(store->ReadRecord(handle, props), 0u);
  EXPECT_EQ(store->LastError(), ERROR_KEY_DELETED);
  EXPECT_EQ(store->SeekValue(handle, CEDB_SEEK_VALUENEXTEQUAL, PropVal::UI2(99, 10)), c);
  EXPECT_EQ(WalkKind(10), (std::vector<CEOID>{a, c}));
  EXPECT_FALSE(store->DeleteRecord(handle, b));
}

// The handle opened in SetUp is enough to block the deletion; once it is closed the same call
// succeeds. A second deletion then reports that the database is not found.
TEST_F(ObjectStoreTest, ADatabaseIsDeletedOnlyWhenNoHandleIsOpen) {
  Add(10);
  EXPECT_FALSE(store->DeleteDatabase(dbOid));
  EXPECT_EQ(store->LastError(), ERROR_SHARING_VIOLATION);
  ASSERT_TRUE(store->CloseHandle(handle));
  EXPECT_TRUE(store->DeleteDatabase(dbOid));
  EXPECT_TRUE(store->ListDatabases().empty());
  CEOID oid = 0;
  EXPECT_EQ(store->OpenDatabase(oid, u"Talvero", kKind), kInvalidHandle);
  EXPECT_FALSE(store->DeleteDatabase(dbOid));
  EXPECT_EQ(store->LastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(ObjectStoreTest, ADamagedRecordIsRefusedWhenRead) {
  const CEOID oid = Add(10);
  // A second connection to the same file changes the record behind the store's back, something the
  // store's own calls would not do.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "objectstore.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, ("UPDATE records SET props = x'1200630005' WHERE oid = " +
                               std::to_string(oid)).c_str(), nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  // Seeking still finds the record, as it does not look at the properties; the damage shows only
  // on reading, which must then return no partial list.
  ASSERT_EQ(store->Seek(handle, CEDB_SEEK_CEOID, oid), oid);
  std::vector<PropVal> props;
  EXPECT_EQ(store->ReadRecord(handle, props), 0u);
  EXPECT_EQ(store->LastError(), ERROR_INVALID_DATA);
  EXPECT_TRUE(props.empty());
}

TEST(ObjectStoreFile, FilesThatAreNotAStoreAreRefusedAndLeftAlone) {
  testing_support::TempDir dir;
  const auto valid = dir / "valid.db";
  {
    std::string error;
    auto store = ObjectStore::Open(valid, error);
    ASSERT_TRUE(store);
    // Many databases make the file large enough for a cut at half its size to lose content. Names
    // stay unique by a letter and a growing run of x: 0 gives "dbAx", 26 gives "dbAxx".
    for (int i = 0; i < 200; ++i) store->CreateDatabase(u"db" + std::u16string(1, u'A' + i % 26) +
                                                        std::u16string(i / 26 + 1, u'x'), 0, {});
  }
  const std::string validBytes = ReadFile(valid);
  sqlite3* other = nullptr;
  // A sound SQLite file with a foreign table: being readable by SQLite is not enough to be taken
  // for a store.
  ASSERT_EQ(sqlite3_open((dir / "other.db").c_str(), &other), SQLITE_OK);
  sqlite3_exec(other, "CREATE TABLE t(x); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"garbage.db", std::string(5000, '\x5A')},
      {"truncated.db", validBytes.substr(0, validBytes.size() / 2)},
      {"other.db", ReadFile(dir / "other.db")},
  };
  for (const auto& file : files) {
    const auto path = dir / file.name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store opens the file.
    std::ofstream(path, std::ios::binary) << file.bytes;
    std::string error;
    EXPECT_FALSE(ObjectStore::Open(path, error)) << file.name;
    EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    // A refused file must keep every byte, so opening may not create tables in it or repair it.
    EXPECT_EQ(ReadFile(path), file.bytes) << file.name;
  }
}

TEST(ObjectStoreFile, AnExistingStoreKeepsItsDatabases) {
  testing_support::TempDir dir;
  std::string error;
  {
    auto store = ObjectStore::Open(dir / "s.db", error);
    ASSERT_TRUE(store);
    ASSERT_NE(store->CreateDatabase(u"Talvero", 0, kTwoOrders), 0u);
  }
  auto store = ObjectStore::Open(dir / "s.db", error);
  ASSERT_TRUE(store) << error;
  ASSERT_EQ(store->ListDatabases().size(), 1u);
  EXPECT_EQ(store->ListDatabases()[0].name, u"Talvero");
}

}  // namespace
}  // namespace objstore
