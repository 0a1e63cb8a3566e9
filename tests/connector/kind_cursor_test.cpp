// Walking a kind on a real device, with and without a parent, and deleting
// with dependants.
#include "connector/kind_cursor.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <string>

#include "connector/dependant_delete.h"
#include "connector/remote_record.h"
#include "tests/connector/connector_device.h"

namespace connector {
namespace {

using store::Kind;

// The base set-up runs first because db is used right after it. The helpers hand object ids
// around, with 0 standing for no record.
class ConnectorKindCursorTest : public testing::ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  }

  // Returns the new record's object id, or 0 when it could not be added. A parent of 0 leaves the
  // parent property unset.
  rapi::CEOID Add(Kind kind, rapi::CEOID parent = 0) {
    CRemoteRecord record;
    record.Create(templates, kind);
    if (parent) record.SetParentId(parent);
    return record.Add(*db) ? record.ObjectId() : 0;
  }

  // Ids come back in the order the cursor gives them and are not sorted here, so comparing them
  // with the order of adding checks the walk's order too.
  std::vector<rapi::CEOID> Walk(Kind kind, rapi::CEOID parent = 0) {
    std::vector<rapi::CEOID> oids;
    CKindCursor cursor(*db, kind, parent);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) oids.push_back(cursor.Current().ObjectId());
    return oids;
  }

  // The object ids of every record left on the device.
  std::vector<rapi::CEOID> Left() {
    std::vector<rapi::CEOID> oids;
    // Next() goes on from where the seek landed, and an id of 0 ends the loop. Sorting lets a test
    // compare the result without knowing the stored order across kinds.
    for (rapi::CEOID at = db->SeekFromBeginning(0); at; at = db->Next()) oids.push_back(at);
    std::sort(oids.begin(), oids.end());
    return oids;
  }
};

TEST_F(ConnectorKindCursorTest, AWalkGivesTheKindInStoredOrderAndAParentsChildrenOnly) {
  const rapi::CEOID lyon = Add(Kind::Trip);
  const rapi::CEOID nice = Add(Kind::Trip);
  std::vector<rapi::CEOID> lyonExpenses, all;
  for (int i = 0; i < 600; ++i) {  // long enough to be read ahead in batches
    // Where i % 3 is 0 the expense goes to nice, otherwise to lyon: 200 and 400 of the 600. The
    // booking after each one puts another kind between them in the order of adding.
    const rapi::CEOID expense = Add(Kind::TravelExpense, i % 3 ? lyon : nice);
    Add(Kind::Booking);
    all.push_back(expense);
    if (i % 3) lyonExpenses.push_back(expense);
  }
  EXPECT_EQ(Walk(Kind::TravelExpense), all);
  EXPECT_EQ(Walk(Kind::TravelExpense, lyon), lyonExpenses);
  EXPECT_EQ(Walk(Kind::Trip), (std::vector<rapi::CEOID>{lyon, nice}));
  EXPECT_TRUE(Walk(Kind::CurrencyFactor).empty());
  // This third trip is made only now, since the check of Kind::Trip above expects exactly two.
  EXPECT_TRUE(Walk(Kind::TravelExpense, Add(Kind::Trip)).empty()) << "a trip without expenses";
}

// A record that cannot be read is skipped and counted; the walk goes on and
// ends as complete.
TEST_F(ConnectorKindCursorTest, ADamagedRecordIsSkippedAndCounted) {
  const rapi::CEOID first = Add(Kind::Booking);
  const rapi::CEOID damaged = Add(Kind::Booking);
  const rapi::CEOID last = Add(Kind::Booking);
  // A second SQLite connection writes straight to the row, past the record classes, and is closed
  // again before the cursor starts.
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "objectstore.db").c_str(), &raw), SQLITE_OK);
  const std::string damage = "UPDATE records SET props = x'FFFF' WHERE oid = " + std::to_string(damaged);
  EXPECT_EQ(sqlite3_exec(raw, damage.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(raw);

  std::vector<rapi::CEOID> walked;
  CKindCursor cursor(*db, Kind::Booking);
  for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) walked.push_back(cursor.Current().ObjectId());
  EXPECT_EQ(walked, (std::vector<rapi::CEOID>{first, last}));
  EXPECT_EQ(cursor.skipped(), 1);
  EXPECT_EQ(cursor.error(), 0u);
}

TEST_F(ConnectorKindCursorTest, DeletingATripTakesItsTravelExpensesOnly) {
  const rapi::CEOID lyon = Add(Kind::Trip);
  const rapi::CEOID nice = Add(Kind::Trip);
  for (int i = 0; i < 40; ++i) Add(Kind::TravelExpense, i % 2 ? lyon : nice);
  const rapi::CEOID booking = Add(Kind::Booking);
  // What must survive is collected before the delete: nice's 20 expenses (the even i), nice itself
  // and the booking, 22 ids, sorted because Left() returns them sorted.
  std::vector<rapi::CEOID> kept = Walk(Kind::TravelExpense, nice);
  kept.push_back(nice);
  kept.push_back(booking);
  std::sort(kept.begin(), kept.end());

  EXPECT_FALSE(DeleteTrip(*db, booking)) << "a booking is no trip";
  EXPECT_TRUE(DeleteTrip(*db, lyon));
  EXPECT_EQ(Left(), kept);
  EXPECT_FALSE(DeleteTrip(*db, lyon)) << "already gone";
}

TEST_F(ConnectorKindCursorTest, BookingsAndPlannedPaymentsAreDeletedOnlyAsTheirKind) {
  const rapi::CEOID booking = Add(Kind::Booking);
  const rapi::CEOID planned = Add(Kind::PlannedPayment);
  // Both ids exist, so it is the kind that makes these calls fail, and the count of two shows that
  // a refusal deletes nothing.
  EXPECT_FALSE(DeleteBooking(*db, planned));
  EXPECT_FALSE(DeletePlannedPayment(*db, booking));
  EXPECT_EQ(Left().size(), 2u);
  EXPECT_TRUE(DeleteBooking(*db, booking));
  EXPECT_TRUE(DeletePlannedPayment(*db, planned));
  EXPECT_TRUE(Left().empty());
}

}  // namespace
}  // namespace connector
