// Page 1's archive, restore from archive and delete, driven by automation
// against a real rapisrv.
#include <gtest/gtest.h>

#include <fstream>

#include "connector/app/connector_ids.h"
#include "connector/kind_cursor.h"
#include "tests/connector/app/connector_app_fixture.h"

namespace connector::testing {
namespace {

using namespace ids;
using ui::Status;
using Condition = ui::steps::Condition;


// Seeds records and counts them through the fixture's own database object, while the clicks go
// through the running connector. The counts thus check what reached the device, not what the
// window shows.
class ArchivePageTest : public ConnectorAppTest {
 protected:
  // Builds a record from its kind's template, lets `fill` set the properties the test cares about
  // and adds it. The check is an EXPECT because a fatal ASSERT cannot be used in a function that
  // returns a value.
  rapi::CEOID Seed(store::Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    OpenForSeeding();
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }

  void SeedBooking(const std::string& name, sys::FileTime date) {
    Seed(store::Kind::Booking, [&](CRemoteRecord& r) {
      r.SetString(store::booking::Name, name);
      r.SetFileTime(store::booking::Date, date);
      r.SetUInt16(store::booking::IsExpense, 1);
    });
  }

  // Counts by walking every record of the kind with a fresh cursor, so each call sees the current
  // state of the database.
  int Count(store::Kind kind) {
    int n = 0;
    CKindCursor cursor(*db, kind);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) ++n;
    return n;
  }

  // A fatal failure in a helper ends only the helper, so the calling test still runs its next
  // statements.
  void Connect() {
    StartConnector();
    ASSERT_EQ(run->Click(IDC_CONNECT), Status::Ok());
    ASSERT_EQ(run->ExpectNone(), Status::Ok());
  }

  // Sets both ends of the period, so that the booking of 10 March lies inside and the one of 2
  // April outside.
  void PickMarch() {
    ASSERT_EQ(run->Date(IDC_PERIOD_FROM, {2024, 3, 1}), Status::Ok());
    ASSERT_EQ(run->Date(IDC_PERIOD_TO, {2024, 3, 31}), Status::Ok());
  }
};

TEST_F(ArchivePageTest, AMonthOfBookingsGoesIntoAnArchiveAndComesBack) {
  // The fields follow the order of SYSTEMTIME: year, month, day of the week, day, then the time.
  // The day is the fourth value, 10; the third is left at 0.
  const sys::FileTime march10 = sys::ToFileTime({2024, 3, 0, 10, 0, 0, 0, 0}).value_or(0);
  SeedBooking("Loyer", march10);
  SeedBooking("April", sys::ToFileTime({2024, 4, 0, 2, 0, 0, 0, 0}).value_or(0));
  Connect();
  PickMarch();
  const auto file = dir / "march.ova";

  // Cancel to the question leaves no file and the booking where it was.
  ASSERT_EQ(run->Click(IDC_ARCHIVE), Status::Ok());
  // The name is given without an extension, yet the file looked for is march.ova.
  ASSERT_EQ(run->File(dir / "march"), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_ARCHIVE,
                               u"Souhaitez-vous réellement archiver les saisies 1 sélectionnées ?"),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Count(store::Kind::Booking), 2);

  ASSERT_EQ(run->Click(IDC_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(dir / "march"), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  EXPECT_EQ(run->Expect(IDC_ARCHIVE, Condition::kEnabled), Status::Ok());
  EXPECT_TRUE(std::filesystem::exists(file));
  // Archiving moves the records: of the two bookings only April is left on the device.
  EXPECT_EQ(Count(store::Kind::Booking), 1);

  ASSERT_EQ(run->Click(IDC_RESTORE_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_BOOKINGS_RESTORE,
                               u"Souhaitez-vous réellement récupérer les écritures 1 ?"),
            Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // The restored booking joins April again, 1 + 1 = 2.
  EXPECT_EQ(Count(store::Kind::Booking), 2);

  // Delete asks with the count, then the selection is gone.
  ASSERT_EQ(run->Click(IDC_DELETE), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // The period is still March, so deletion takes the restored booking and leaves April.
  EXPECT_EQ(Count(store::Kind::Booking), 1);
  EXPECT_EQ(run->Expect(IDC_DELETE, Condition::kEnabled), Status::Ok());
}

TEST_F(ArchivePageTest, ATripArchivedAndRestoredOnYesEndsTheProgram) {
  SeedTrips({"Lyon"});
  OpenForSeeding();
  CKindCursor trips(*db, store::Kind::Trip);
  trips.Begin();
  ASSERT_FALSE(trips.AtEnd());
  // The trip's object id is needed as the parent id of the expenses seeded next.
  const rapi::CEOID lyon = trips.Current().ObjectId();
  // One deductible and one other expense, so that choosing all expenses has something to add to
  // either group alone.
  for (int deductible : {1, 0})
    Seed(store::Kind::TravelExpense, [&](CRemoteRecord& r) {
      r.SetParentId(lyon);
      r.SetUInt16(store::travel_expense::IsDeductible, static_cast<std::uint16_t>(deductible));
    });
  Connect();
  ASSERT_EQ(run->Click(IDC_TRIPS), Status::Ok());
  EXPECT_EQ(run->ExpectSelected(IDC_TRIP, u"Lyon"), Status::Ok());
  ASSERT_EQ(run->Click(IDC_ALL_EXPENSES), Status::Ok());
  const auto file = dir / "lyon.ova";
  ASSERT_EQ(run->Click(IDC_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok()) << "no question for a trip";
  EXPECT_EQ(run->ExpectRows(IDC_TRIP, 0), Status::Ok()) << "the trip list is refilled";
  // The trip leaves the device together with both expenses, although no question was asked.
  EXPECT_EQ(Count(store::Kind::Trip), 0);
  EXPECT_EQ(Count(store::Kind::TravelExpense), 0);

  ASSERT_EQ(run->Click(IDC_RESTORE_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_CONFIRM_TRIP_RESTORE), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdNo), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // No leaves the device as it was, and the same file serves for the second attempt below.
  EXPECT_EQ(Count(store::Kind::Trip), 0);

  ASSERT_EQ(run->Click(IDC_RESTORE_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdYes), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_PROGRAM_ENDS, u"Le programme va se terminer."), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectExit(kExitConnectionEnded), Status::Ok());
  // The trip and both expenses must be back although the program has ended by now.
  EXPECT_EQ(Count(store::Kind::Trip), 1);
  EXPECT_EQ(Count(store::Kind::TravelExpense), 2);
}

// With no trip to act on, both buttons must do nothing visible: no message appears and each stays
// enabled for the next click.
TEST_F(ArchivePageTest, AnEmptyTripListLeavesThePageUsable) {
  Connect();
  ASSERT_EQ(run->Click(IDC_TRIPS), Status::Ok());
  for (int button : {IDC_ARCHIVE, IDC_DELETE}) {
    ASSERT_EQ(run->Click(button), Status::Ok());
    EXPECT_EQ(run->ExpectNone(), Status::Ok());
    EXPECT_EQ(run->Expect(button, Condition::kEnabled), Status::Ok());
  }
}

TEST_F(ArchivePageTest, AFileWithAnUndefinedByteIsRefused) {
  Connect();
  const auto file = dir / "bad.ova";
  // 66, bookings, one booking whose name is "\x90".
  std::string bytes("\x42\0\0\0\x01\0\0\0\x01\0\0\0", 12);
  // Eight zero bytes fill the amount, then comes the name as a four-byte length of 1 and its
  // single byte. The explicit size 5 is needed, as the literal would otherwise end at its first
  // zero byte.
  bytes += std::string(8, '\0') + std::string("\x01\0\0\0\x90", 5);
  for (int i = 0; i < 4; ++i) bytes += std::string(4, '\0');   // object, account, types
  // A length of 0 stands for an empty text, so each of the six needs just four bytes. The name
  // stays the only text with content.
  for (int i = 0; i < 6; ++i) bytes += std::string(4, '\0');   // six texts
  bytes += std::string(8, '\0') + std::string(4, '\0');         // date, is-expense
  bytes += std::string(8, '\0');                                // two paths
  // The stream is a temporary and closes at the end of this statement, so the bytes are on disk
  // before the program opens the file.
  std::ofstream(file, std::ios::binary) << bytes;
  ASSERT_EQ(run->Click(IDC_RESTORE_ARCHIVE), Status::Ok());
  ASSERT_EQ(run->File(file), Status::Ok());
  EXPECT_EQ(run->ExpectMessage(IDS_TEXT_NOT_RESTORABLE), Status::Ok());
  ASSERT_EQ(run->Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run->ExpectNone(), Status::Ok());
  // The refusal must come without a partial result: no booking may have been added.
  EXPECT_EQ(Count(store::Kind::Booking), 0);
}

}  // namespace
}  // namespace connector::testing
