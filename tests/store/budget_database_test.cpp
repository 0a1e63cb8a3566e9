/*
 * Exercises BudgetDatabase, BudgetRecord and RecordCursor together on an object store. A record is
 * made from the templates of its kind, filled through typed setters and written with AddRecord,
 * which gives it its object id; LoadRecord or a cursor then reads it back. Records of different
 * kinds share one database, so kind and parent id are what keep them apart. An object id of 0
 * means not stored or not found. StoreFixture supplies the store, the open database and the
 * templates; the last test does without it and passes no store at all.
 */
#include "store/budget_database.h"

#include <gtest/gtest.h>

#include "platform/objstore/errors.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/store/store_fixture.h"

namespace store {
namespace {

using objstore::PropVal;
using objstore::SortOrder;

std::vector<SortOrder> SortOrdersOf(objstore::ObjectStore& objects, const std::u16string& name) {
  for (const auto& info : objects.ListDatabases())
    if (info.name == name) return info.sortOrders;
  // An empty result can mean a missing database as well as one without sort orders.
  return {};
}

TEST_F(StoreFixture, OpenOrCreateMakesTheDatabaseWithKindThenParentIdAndOpensItOnKind) {
  EXPECT_EQ(SortOrdersOf(*objects, u"Talvero"),
            (std::vector<SortOrder>{{kKindPropid, 0}, {kParentIdPropid, 0}}));
  const CEOID booking = NewRecord(*database, templates, Kind::Booking);
  // Property 99 is the kind and 98 the parent id; 10 is the kind number of a booking. The seek on
  // 98 is refused, not merely without result, because the database is open on the kind and a value
  // seek must use the active sort order.
  EXPECT_EQ(database->SeekFirstEqual(PropVal::UI2(99, 10)), booking);
  EXPECT_EQ(database->SeekFirstEqual(PropVal::UI4(98, 0)), 0u);
  EXPECT_EQ(database->LastError(), objstore::ERROR_INVALID_PARAMETER);
}

TEST_F(StoreFixture, OpenOrCreateLeavesAnExistingDatabaseAsItIs) {
  database->Close();
  const SortOrder onlyKind[] = {{kKindPropid, 0}};
  // The database is made directly in the store with one sort order, while the flags below ask for
  // two. Opening it must succeed without adding the second.
  ASSERT_NE(objects->CreateDatabase(u"Other", 0, onlyKind), 0u);
  BudgetDatabase other(objects.get(), u"Other", kSortOnKind | kSortOnParentId, 0);
  ASSERT_TRUE(other.OpenOrCreate(kSortOnKind));
  EXPECT_EQ(SortOrdersOf(*objects, u"Other"), std::vector<SortOrder>(std::begin(onlyKind), std::end(onlyKind)));
  EXPECT_EQ(objects->ListDatabases().size(), 2u);
  // The database closed above is opened again under its old name, so the store still lists two
  // databases.
  EXPECT_TRUE(database->OpenOrCreate(kSortOnKind));
  EXPECT_EQ(objects->ListDatabases().size(), 2u);
}

// Which sort order a database opened with: the one whose value seek is accepted.
objstore::CEPROPID ActiveSort(BudgetDatabase& db, objstore::CEPROPID extra) {
  for (const PropVal& probe : {PropVal::UI2(99, 1), PropVal::UI4(98, 1), PropVal::String(500, u"")}) {
    PropVal value = probe;
    // The probe for 500 is only a placeholder: the caller's property id replaces its own, so that
    // number and type both match the extra sort order.
    if (probe.Number() == 500) value.propid = extra;
    db.SeekFirstEqual(value);
    // Only this error means that the property is not the active one. A seek that is accepted but
    // finds no record ends with another code and still counts as a hit.
    if (db.LastError() != objstore::ERROR_INVALID_PARAMETER) return value.propid;
  }
  // No probe was accepted: the database is open without any of these sort orders.
  return 0;
}

TEST_F(StoreFixture, TheActiveSortOrderFollowsTheFlagsAndTheRequest) {
  const objstore::CEPROPID extra = objstore::MakePropId(500, objstore::CEVT_LPWSTR);
  const struct {
    std::uint32_t flags;
    bool withExtra;
    std::uint32_t request;
    // Flags say which sort orders the database has, the request which one to open on: 1 asks for
    // the kind, 2 for the parent id. With 3 for both, the kind wins. A request for an order that
    // the flags lack leaves none active, as with flags 1 and request 2. The extra order answers
    // request 1 in the rows where the flags lack the kind; no row has both.
    objstore::CEPROPID active;
  } cases[] = {
      {3, false, 1, kKindPropid},     {3, false, 2, kParentIdPropid}, {3, false, 3, kKindPropid},
      {2, false, 3, kParentIdPropid}, {1, false, 2, 0},               {0, true, 1, extra},
      {0, true, 2, 0},                {2, true, 1, extra},            {2, true, 0, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case needs a name of its own, "dba", "dbb" and so on, because an existing database
    // would keep the sort orders of an earlier case. The counter moves on here, so the messages
    // below number the first row 1.
    const std::u16string name = u"db" + std::u16string(1, u'a' + n++);
    std::optional<SortOrder> extraSort;
    if (c.withExtra) extraSort = SortOrder{extra, 0};
    BudgetDatabase db(objects.get(), name, c.flags, 0, extraSort);
    // Opening succeeds even in the rows where no sort order becomes active.
    ASSERT_TRUE(db.OpenOrCreate(c.request)) << n;
    EXPECT_EQ(ActiveSort(db, extra), c.active) << "case " << n;
  }
}

TEST_F(StoreFixture, ARecordWithoutPropertiesIsNotWritten) {
  // Built without a template, the record has no properties at all, unlike one from
  // BudgetRecord::New.
  BudgetRecord empty;
  EXPECT_EQ(database->AddRecord(empty), 0u);
  EXPECT_EQ(database->LastError(), objstore::ERROR_NO_DATA);
  EXPECT_TRUE(empty.NotStored());
  EXPECT_TRUE(RecordCursor(*database, Kind::Booking).AtEnd());
}

TEST_F(StoreFixture, RecordsRoundTripThroughTheTypedAccessors) {
  BudgetRecord trip = BudgetRecord::New(templates, Kind::Trip);
  EXPECT_TRUE(trip.NotStored());
  EXPECT_FALSE(trip.HasParent());
  ASSERT_TRUE(trip.SetString(trip::Name, u"Lyon – été"));
  ASSERT_TRUE(trip.SetInt32(trip::DepartureKm, -12));
  ASSERT_TRUE(trip.SetUInt16(trip::IsPrivate, 1));
  ASSERT_TRUE(trip.SetFileTime(trip::ArrivalDate, kStartDate + 5));
  // A setter refuses a value of the wrong type and a property that the kind does not have. The
  // name set before must survive the refusal, as the loaded record shows.
  EXPECT_FALSE(trip.SetDouble(trip::Name, 1.0));        // a string takes no double
  EXPECT_FALSE(trip.SetUInt32(booking::AccountId, 1));  // not a property of trips
  const CEOID oid = database->AddRecord(trip);
  ASSERT_NE(oid, 0u);
  // AddRecord writes the new id into the record passed to it, so the same object now counts as
  // stored.
  EXPECT_FALSE(trip.NotStored());

  BudgetRecord loaded;
  ASSERT_TRUE(loaded.LoadRecord(oid, LoadBy::ObjectId, *database, Kind::Trip));
  EXPECT_EQ(loaded.ObjectId(), oid);
  EXPECT_EQ(loaded.Properties(), trip.Properties());
  EXPECT_EQ(loaded.GetString(trip::Name), u"Lyon – été");
  EXPECT_EQ(loaded.GetInt32(trip::DepartureKm), -12);
  // The departure date was never set here: it comes from the template.
  EXPECT_EQ(loaded.GetFileTime(trip::DepartureDate), kStartDate);
  // Reading a property that the record lacks gives 0 rather than an error.
  EXPECT_EQ(loaded.GetUInt32(booking::AccountId), 0u);

  BudgetRecord booking = BudgetRecord::New(templates, Kind::Booking);
  ASSERT_TRUE(booking.SetDouble(booking::Amount, 12.5));
  ASSERT_NE(database->AddRecord(booking), 0u);
  ASSERT_TRUE(loaded.LoadRecord(booking.ObjectId(), LoadBy::ObjectId, *database, Kind::Booking));
  // 12.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(loaded.GetDouble(booking::Amount), 12.5);
}

TEST_F(StoreFixture, UpdateKeepsTheObjectIdAndThePropertyOrder) {
  BudgetRecord booking = BudgetRecord::New(templates, Kind::Booking);
  const CEOID oid = database->AddRecord(booking);
  BudgetRecord loaded;
  ASSERT_TRUE(loaded.LoadRecord(oid, LoadBy::ObjectId, *database, Kind::Booking));
  loaded.SetString(booking::Name, u"Loyer");
  loaded.SetUInt16(booking::IsExpense, 1);
  // The record to overwrite is found by the object id that the load put into the record.
  ASSERT_TRUE(database->UpdateRecord(loaded));

  BudgetRecord again;
  ASSERT_TRUE(again.LoadRecord(oid, LoadBy::ObjectId, *database, Kind::Booking));
  // A third record reads the store afresh, so the comparison is with what was written and not with
  // the copy in memory.
  EXPECT_EQ(again.Properties(), loaded.Properties());
  EXPECT_EQ(again.GetString(booking::Name), u"Loyer");
}

TEST_F(StoreFixture, LoadingAnIdOfAnotherKindFindsNothing) {
  const CEOID trip = NewRecord(*database, templates, Kind::Trip);
  BudgetRecord record;
  // The id exists but belongs to a trip. A failed load leaves the record without id and without
  // properties.
  EXPECT_FALSE(record.LoadRecord(trip, LoadBy::ObjectId, *database, Kind::Booking));
  EXPECT_EQ(record.ObjectId(), 0u);
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_FALSE(record.LoadRecord(999999, LoadBy::ObjectId, *database, Kind::Trip));
  EXPECT_FALSE(record.LoadRecord(0, LoadBy::ObjectId, *database, Kind::Trip));
}

TEST_F(StoreFixture, LoadingByParentFindsTheFirstChildInStoreOrder) {
  const CEOID table = NewRecord(*database, templates, Kind::LookupTable);
  const CEOID other = NewRecord(*database, templates, Kind::LookupTable);
  // The entry of the other table is stored first, so a load that ignored the parent would return
  // "Autre". "Caisse", stored last, shows that the first child wins.
  NewLookupEntry(*database, templates, other, u"Autre");
  const CEOID first = NewLookupEntry(*database, templates, table, u"Banque");
  NewLookupEntry(*database, templates, table, u"Caisse");

  BudgetRecord entry;
  ASSERT_TRUE(entry.LoadRecord(table, LoadBy::ParentId, *database, Kind::LookupEntry));
  EXPECT_EQ(entry.ObjectId(), first);
  EXPECT_TRUE(entry.HasParent());
  EXPECT_EQ(entry.GetString(lookup_entry::EntryName), u"Banque");
  EXPECT_FALSE(entry.LoadRecord(12345, LoadBy::ParentId, *database, Kind::LookupEntry));
}

TEST_F(StoreFixture, CursorsWalkOneKindAndFilterByParent) {
  const CEOID trip = NewRecord(*database, templates, Kind::Trip);
  const CEOID otherTrip = NewRecord(*database, templates, Kind::Trip);
  std::vector<CEOID> expenses;
  // The foreign expense lies between the two wanted ones, so the cursor has to step over it and
  // not stop there: expenses 0 and 2 remain.
  for (CEOID parent : {trip, otherTrip, trip}) {
    BudgetRecord expense = BudgetRecord::New(templates, Kind::TravelExpense);
    expense.SetParentId(parent);
    expenses.push_back(database->AddRecord(expense));
  }
  std::vector<CEOID> walked;
  for (RecordCursor cursor(*database, Kind::TravelExpense, trip); !cursor.AtEnd(); cursor.Advance())
    walked.push_back(cursor.Current().ObjectId());
  EXPECT_EQ(walked, (std::vector<CEOID>{expenses[0], expenses[2]}));

  // Both an unknown parent and a kind without records give a cursor that is at its end from the
  // start.
  EXPECT_TRUE(RecordCursor(*database, Kind::TravelExpense, 424242).AtEnd());
  EXPECT_TRUE(RecordCursor(*database, Kind::Booking).AtEnd());
}

TEST_F(StoreFixture, TwoLookupTablesWithOneTableIdComeInStoreOrder) {
  std::vector<CEOID> tables;
  for (int i = 0; i < 2; ++i) {
    BudgetRecord table = BudgetRecord::New(templates, Kind::LookupTable);
    // The store accepts the same table id twice. Code that takes the first match gets the table
    // stored first.
    table.SetUInt32(lookup_table::TableId, kAccountsTable);
    tables.push_back(database->AddRecord(table));
  }
  RecordCursor cursor(*database, Kind::LookupTable);
  ASSERT_FALSE(cursor.AtEnd());
  EXPECT_EQ(cursor.Current().ObjectId(), tables[0]);
  EXPECT_EQ(cursor.Current().GetUInt32(lookup_table::TableId), kAccountsTable);
}

TEST(BudgetDatabaseWithoutStore, EveryOperationFails) {
  // With a null store each call must report failure by its usual result, false, 0 or a cursor at
  // its end, and must not touch the pointer.
  BudgetDatabase database(nullptr, kDatabaseName, 3, 0);
  EXPECT_FALSE(database.OpenOrCreate(kSortOnKind));
  const RecordTemplates templates(0);
  EXPECT_EQ(NewRecord(database, templates, Kind::Booking), 0u);
  EXPECT_TRUE(RecordCursor(database, Kind::Booking).AtEnd());
  BudgetRecord record;
  EXPECT_FALSE(record.LoadRecord(1, LoadBy::ObjectId, database, Kind::Booking));
}

}  // namespace
}  // namespace store
