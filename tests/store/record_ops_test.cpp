/*
 * Checks how records are created from templates, deleted by kind, by trip or by reference, and
 * walked with a cursor. Most tests build a small mix of records, run one operation and then list
 * the object ids that are left, so they notice both missing and excess deletions. Two tests make
 * the store fail on purpose, one by closing the database during a walk and one by injecting a
 * delete error. The last test needs no store and pins the clock instead.
 */
#include "store/record_ops.h"

#include <gtest/gtest.h>

#include "platform/objstore/errors.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "tests/store/store_fixture.h"
#include "tests/support/scoped_env.h"

namespace store {
namespace {

// Gives the ids in walk order. Callers compare whole vectors, so the order matters as well as the
// set of ids.
std::vector<CEOID> OidsOf(BudgetDatabase& database, Kind kind) {
  std::vector<CEOID> oids;
  for (RecordCursor cursor(database, kind); !cursor.AtEnd(); cursor.Advance())
    oids.push_back(cursor.Current().ObjectId());
  return oids;
}

TEST_F(StoreFixture, NewRecordsAreWrittenWithTheirDefaults) {
  for (Kind kind : {Kind::Booking, Kind::PlannedPayment, Kind::CurrencySettings, Kind::Trip,
                    Kind::BudgetLimit}) {
    const CEOID oid = NewRecord(*database, templates, kind);
    ASSERT_NE(oid, 0u);
    BudgetRecord record;
    ASSERT_TRUE(record.LoadRecord(oid, LoadBy::ObjectId, *database, kind));
    // Compares the stored record with a newly built one, so a property lost or changed on its way
    // through the store shows up here.
    EXPECT_EQ(record.Properties(), templates.NewRecord(kind));
  }
  EXPECT_EQ(NewRecord(*database, templates, Kind::TravelExpense), 0u);  // needs a parent

  const CEOID factor = NewCurrencyFactor(*database, templates, 77);
  BudgetRecord record;
  ASSERT_TRUE(record.LoadRecord(factor, LoadBy::ObjectId, *database, Kind::CurrencyFactor));
  EXPECT_EQ(record.ParentId(), 77u);
  // The template's zero is kept: the factor of 1 that GetConversionFactor gives a missing pair
  // does not come from here.
  EXPECT_EQ(record.GetDouble(currency_factor::Factor), 0.0);
}

TEST_F(StoreFixture, DeletingByKindLeavesRecordsOfOtherKinds) {
  const CEOID booking = NewRecord(*database, templates, Kind::Booking);
  const CEOID planned = NewRecord(*database, templates, Kind::PlannedPayment);
  // The id exists but belongs to another kind, so the call must refuse it and leave the record
  // alone.
  EXPECT_FALSE(DeleteRecordOfKind(*database, Kind::Booking, planned));
  EXPECT_EQ(OidsOf(*database, Kind::PlannedPayment), std::vector<CEOID>{planned});
  EXPECT_TRUE(DeleteRecordOfKind(*database, Kind::Booking, booking));
  EXPECT_TRUE(OidsOf(*database, Kind::Booking).empty());
  EXPECT_FALSE(DeleteRecordOfKind(*database, Kind::Booking, booking));
}

TEST_F(StoreFixture, DeletingATripDeletesItsTravelExpensesOnly) {
  const CEOID trip = NewRecord(*database, templates, Kind::Trip);
  const CEOID otherTrip = NewRecord(*database, templates, Kind::Trip);
  std::vector<CEOID> kept;
  // The parents alternate, so the expenses to delete lie between ones to keep. `kept` is filled in
  // the order of adding, which the walk below must reproduce.
  for (CEOID parent : {trip, otherTrip, trip, otherTrip}) {
    BudgetRecord expense = BudgetRecord::New(templates, Kind::TravelExpense);
    expense.SetParentId(parent);
    const CEOID oid = database->AddRecord(expense);
    if (parent == otherTrip) kept.push_back(oid);
  }
  EXPECT_TRUE(DeleteTrip(*database, trip));
  EXPECT_EQ(OidsOf(*database, Kind::Trip), std::vector<CEOID>{otherTrip});
  EXPECT_EQ(OidsOf(*database, Kind::TravelExpense), kept);
  EXPECT_FALSE(DeleteTrip(*database, trip));
}

// A walk tells a complete list from one a failing store cut short.
TEST_F(StoreFixture, AWalkOverAFailingStoreEndsWithItsError) {
  for (int i = 0; i < 3; ++i) ASSERT_NE(NewRecord(*database, templates, Kind::Booking), 0u);
  int walked = 0;
  RecordCursor complete(*database, Kind::Booking);
  for (; !complete.AtEnd(); complete.Advance()) ++walked;
  EXPECT_EQ(walked, 3);
  EXPECT_EQ(complete.error(), 0u);
  // A walk with no records is at its end at once, exactly like a failed one; only error() tells
  // the two apart.
  RecordCursor none(*database, Kind::Trip);
  EXPECT_TRUE(none.AtEnd());
  EXPECT_EQ(none.error(), 0u);

  RecordCursor cut(*database, Kind::Booking);
  ASSERT_FALSE(cut.AtEnd());
  // The cursor already stands on a record when the database closes, so the failure comes out at
  // the next Advance, which ends the walk and sets the error.
  database->Close();
  cut.Advance();
  EXPECT_TRUE(cut.AtEnd());
  EXPECT_NE(cut.error(), 0u);
}

// The store fails half-way through the expenses: the trip and every
// expense are still there.
TEST_F(StoreFixture, ATripDeleteFailingHalfWayDeletesNothing) {
  const CEOID trip = NewRecord(*database, templates, Kind::Trip);
  for (int i = 0; i < 3; ++i) ASSERT_NE(NewTravelExpense(*database, templates, trip), 0u);
  objstore::FaultInjector faults;
  // The trip and its three expenses need four deletes. Failing the third means two have already
  // succeeded, whatever their order, and these must be undone for the checks below to hold.
  faults.FailNth(objstore::StoreCall::kDelete, 3, objstore::ERROR_DISK_FULL);
  objects->SetFaultInjector(&faults);
  EXPECT_FALSE(DeleteTrip(*database, trip));
  // The injector is local to this test while the store belongs to the fixture and outlives it, so
  // the pointer must be taken out before the test ends.
  objects->SetFaultInjector(nullptr);
  EXPECT_EQ(OidsOf(*database, Kind::Trip), std::vector<CEOID>{trip});
  EXPECT_EQ(OidsOf(*database, Kind::TravelExpense).size(), 3u);
}

TEST_F(StoreFixture, DeleteReferencingRemovesEveryMatchAndCountsThem) {
  // The matches include two neighbours at the end, which a deletion that loses its place after
  // removing a record would miss. Only the booking with account 6 stays.
  for (std::uint32_t account : {5u, 6u, 5u, 5u}) {
    BudgetRecord booking = BudgetRecord::New(templates, Kind::Booking);
    booking.SetUInt32(booking::AccountId, account);
    database->AddRecord(booking);
  }
  EXPECT_EQ(DeleteReferencing(*database, Kind::Booking, booking::AccountId, 5), 3);
  ASSERT_EQ(OidsOf(*database, Kind::Booking).size(), 1u);
  EXPECT_EQ(DeleteReferencing(*database, Kind::Booking, booking::AccountId, 5), 0);
}

TEST(RecordTemplatesAtStart, DatesDefaultToTheStartDayAtMidnight) {
  // Must be set before AtProgramStart runs, since the start date is fixed there. The time of
  // 15:09:26 has to be cut to 00:00:00.
  const ScopedEnv now("TALVERO_NOW", "2026-03-14T15:09:26");
  const RecordTemplates templates = RecordTemplates::AtProgramStart();
  const sys::SystemTime date =
      sys::ToSystemTime(templates.Of(Kind::Booking)[12].AsFileTime());  // `Date`
  EXPECT_EQ(std::tie(date.year, date.month, date.day, date.hour, date.minute, date.second),
            std::make_tuple(2026, 3, 14, 0, 0, 0));
}

}  // namespace
}  // namespace store
