// Archive, restore from archive and delete against the real server.
#include "connector/archive/archive.h"

#include <gtest/gtest.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <set>
#include <thread>

#include "connector/app/connector_ids.h"
#include "connector/archive/archive_restore.h"
#include "connector/archive/selected_records.h"
#include "connector/archive/selection.h"
#include "connector/archive/selection_delete.h"
#include "connector/lookup_list.h"
#include "platform/sys/text.h"
#include "tests/connector/archive/archive_device.h"

namespace connector::archive {
namespace {

using namespace ids;
using store::Kind;
using testing::Day;

// Message boxes answer from a list, then `answer`.
class ScriptedUi : public connector::testing::RecordingUi {
 public:
  // The recording comes first, so a box counts in `messages` however it is answered. With answers
  // {OK, Yes} the first box gets OK, the second Yes, and a third falls back on `answer`.
  int Message(int id, ui::Buttons buttons, ui::Icon icon,
              std::initializer_list<std::u16string_view> args) override {
    // Called only to record the box. Its return value is dropped, because the reply comes from the
    // lines below.
    RecordingUi::Message(id, buttons, icon, args);
    if (answers.empty()) return answer;
    const int next = answers.front();
    answers.pop_front();
    return next;
  }
  std::deque<int> answers;
};

// Reads in binary so that two archives can be compared byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file, so a test that cares about the difference asks
// std::filesystem::exists.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ArchiveTest : public testing::ArchiveDevice {
 protected:
  // Selects by a date range from Day(1) to Day(20). Bookings on Day(10) or Day(12) are taken and
  // one on Day(25) is not, which is how the tests keep a record that must survive.
  std::vector<rapi::CEOID> Selected(Kind kind = Kind::Booking) {
    std::vector<rapi::CEOID> selected;
    EXPECT_TRUE(SelectRecords(*db, kind, {kAllItemData, kAllItemData, kAllItemData, Day(1), Day(20)},
                              ui, selected));
    // Drops the texts shown so far, so a test that compares `texts` sees only what follows the
    // selection. `messages` is left alone and keeps growing until a test clears it.
    ui.texts.clear();
    return selected;
  }

  // A parse failure is reported but does not stop the test, and the content comes back anyway.
  // Callers therefore assert the record count before they index into it.
  ArchiveContent Read(const std::filesystem::path& file) {
    ArchiveContent content;
    EXPECT_EQ(ParseArchive(Contents(file), content), ArchiveCheck::kOk);
    return content;
  }

  // No temporary file is left beside the archives.
  void ExpectNoTemporaryFiles() {
    // The whole path is searched, not just the file name, so the test directory's own path must
    // not contain ".tmp" either.
    for (const auto& file : std::filesystem::directory_iterator(dir.path()))
      EXPECT_EQ(file.path().string().find(".tmp"), std::string::npos) << file.path();
  }

  std::filesystem::path file() { return dir / "march.ova"; }
  ScriptedUi ui;
};

TEST_F(ArchiveTest, BookingsMoveIntoTheArchiveAndComeBackAsTheyWere) {
  // The name has a byte outside ASCII and the account id has its top bit set, so damage to either
  // on the way through the file would show. The third booking, on Day(25), lies outside the
  // selected range.
  Booking("Th\xE9", Day(10), true, 0xFFFFFFF0, 3);
  Booking("Salaire", Day(12), false, 7, 4);
  Booking("later", Day(25));
  const auto selected = Selected();
  ASSERT_EQ(selected.size(), 2u);

  EXPECT_TRUE(ArchiveRecords(*db, ui, ArchiveType::kBookings, selected, file()));
  EXPECT_EQ(ui.messages, (std::vector<connector::testing::RecordingUi::Shown>{
                             {IDS_CONFIRM_ARCHIVE,
                              u"Souhaitez-vous réellement archiver les saisies 2 sélectionnées ?"}}));
  // The order of the texts shows the two phases: the records are written to the archive first and
  // deleted from the device afterwards, each phase with the count of 2.
  EXPECT_EQ(ui.texts, (std::vector<std::u16string>{
                          u"Archivage des saisies... /2",
                          u"Suppression des saisies de la BD de l'ordinateur de poche... /2"}));
  EXPECT_EQ(BookingNames(), std::vector<std::string>{"later"});
  // Kept to compare with the file after the restore, which must only read it.
  const std::string bytes = Contents(file());
  const ArchiveContent content = Read(file());
  EXPECT_EQ(content.type, ArchiveType::kBookings);
  ASSERT_EQ(content.records.size(), 2u);
  ExpectNoTemporaryFiles();

  // Cleared so that at(0) below is the restore's question and not the archive's.
  ui.messages.clear();
  ui.texts.clear();
  // Opening reads and checks the file without touching the database. The content it gives can be
  // restored more than once, as the end of this test does.
  const auto opened = OpenArchive(file(), ui);
  ASSERT_TRUE(opened);
  EXPECT_EQ(RestoreArchive(*db, templates, ui, *opened), RestoreOutcome::kRestored);
  EXPECT_EQ(ui.messages.at(0).text, u"Souhaitez-vous réellement récupérer les écritures 2 ?");
  EXPECT_EQ(ui.texts, std::vector<std::u16string>{u"Restauration des saisies... /2"});
  // "later" never left the device, so it comes first. The restored bookings follow it in the order
  // they had in the archive.
  EXPECT_EQ(BookingNames(), (std::vector<std::string>{"later", "Th\xE9", "Salaire"}));
  EXPECT_EQ(Contents(file()), bytes) << "the archive stays as it was";
  // The references come back exactly as stored.
  const auto again = Selected();
  // The restored bookings are found by date again, not by their earlier object ids. "later" is
  // still out of range, so again[0] is the booking whose name has the E9 byte.
  ASSERT_EQ(again.size(), 2u);
  CRemoteRecord read;
  ASSERT_TRUE(read.ReadByObjectId(again[0], Kind::Booking, *db));
  EXPECT_EQ(read.GetUInt32(store::booking::AccountId), 0xFFFFFFF0u);
  EXPECT_EQ(read.GetUInt32(store::booking::ExpenseTypeId), 3u);

  // Restoring twice gives the records twice.
  EXPECT_EQ(RestoreArchive(*db, templates, ui, *opened), RestoreOutcome::kRestored);
  // One booking that stayed, plus two restored twice: 1 + 2 + 2 = 5.
  EXPECT_EQ(BookingNames().size(), 5u);
}

TEST_F(ArchiveTest, PlannedPaymentsGoAndComeBackAsTypeZero) {
  Add(Kind::PlannedPayment, [](CRemoteRecord& r) {
    r.SetString(store::planned_payment::Name, "Loyer");
    // The due date has to lie between Day(1) and Day(20), or Selected would not pick the payment
    // up.
    r.SetFileTime(store::planned_payment::DueDate, Day(5));
    r.SetUInt16(store::planned_payment::IsExpense, 1);
  });
  EXPECT_TRUE(ArchiveRecords(*db, ui, ArchiveType::kPlannedPayments, Selected(Kind::PlannedPayment),
                             file()));
  EXPECT_TRUE(Names(Kind::PlannedPayment, store::planned_payment::Name).empty());
  const auto opened = OpenArchive(file(), ui);
  ASSERT_TRUE(opened);
  // The type is read back from the file. The restore is not told it separately, yet asks about
  // payments and not bookings.
  EXPECT_EQ(opened->type, ArchiveType::kPlannedPayments);
  ui.messages.clear();
  EXPECT_EQ(RestoreArchive(*db, templates, ui, *opened), RestoreOutcome::kRestored);
  EXPECT_EQ(ui.messages.at(0).text, u"Souhaitez-vous réellement récupérer les paiements 1 ?");
  EXPECT_EQ(Names(Kind::PlannedPayment, store::planned_payment::Name), std::vector<std::string>{"Loyer"});
}

TEST_F(ArchiveTest, CancelLeavesNoFileAndAnOlderOneUnchanged) {
  Booking("Loyer", Day(10));
  const auto before = DirectRecords();
  // Stays in force for both attempts below, as the list of answers is empty.
  ui.answer = ui::kIdCancel;
  EXPECT_FALSE(ArchiveRecords(*db, ui, ArchiveType::kBookings, Selected(), file()));
  EXPECT_FALSE(std::filesystem::exists(file()));
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // archive call looks at the file.
  std::ofstream(dir / "older.ova") << "older";
  EXPECT_FALSE(ArchiveRecords(*db, ui, ArchiveType::kBookings, Selected(), dir / "older.ova"));
  EXPECT_EQ(Contents(dir / "older.ova"), "older");
  // One question per attempt. Both are still here because Selected clears only `texts`.
  EXPECT_EQ(ui.MessageIds(), (std::vector<int>{IDS_CONFIRM_ARCHIVE, IDS_CONFIRM_ARCHIVE}));
  ExpectNoTemporaryFiles();
  // Lets go of the first direct read before the records are read again for the comparison.
  direct.reset();
  EXPECT_EQ(DirectRecords(), before);
}

// Makes one chosen step of writing the file fail. It keeps no count, so the step fails each time
// it is asked about, and one object can serve several runs.
class FailAt : public backup::FileFaults {
 public:
  explicit FailAt(backup::FileStep step) : step_(step) {}
  bool Fails(backup::FileStep step) override { return step == step_; }

 private:
  backup::FileStep step_;
};

TEST_F(ArchiveTest, AnythingFailingBeforeTheRenameDeletesNothingAndLeavesNoFile) {
  Booking("Loyer", Day(10));
  // A placeholder name, replaced below with text that holds a character the archive's code page
  // lacks.
  const auto wide = Booking("tea", Day(11));
  {
    CRemoteRecord record;
    ASSERT_TRUE(record.ReadByObjectId(wide, Kind::Booking, *db));
    ASSERT_TRUE(record.SetText(store::booking::Name, u"Th\u00e9 \u2615"));
    // The record object keeps its properties after the delete, so Add can store them again with
    // the new name. `wide` is not used past this point; the selection below collects the ids that
    // are valid now.
    ASSERT_TRUE(record.Delete(Kind::Booking, *db));
    ASSERT_TRUE(record.Add(*db));
  }
  const auto selected = Selected();
  // An older archive already stands at the target. Each case must leave it as it is, which shows
  // that new bytes do not reach this name before the rename.
  std::ofstream(file()) << "older";
  const auto before = DirectRecords();
  direct.reset();

  using backup::FileStep;
  FailAt create(FileStep::Create), write(FileStep::Write), sync(FileStep::Sync), rename(FileStep::Rename);
  // Each row archives to the same target and lists the exact boxes expected. A failed create is
  // reported before the question, so that row has no IDS_CONFIRM_ARCHIVE; the other failures come
  // after the user has agreed. The id 999999 stands for a record that is not on the device. The
  // rows with a file fault use selected[0] alone, so the text that cannot be converted does not
  // get in first.
  const struct {
    const char* what;
    std::vector<rapi::CEOID> selected;
    backup::FileFaults* faults;
    std::vector<int> messages;
  } kCases[] = {
      {"a text the code page lacks", selected, nullptr, {IDS_CONFIRM_ARCHIVE, IDS_TEXT_NOT_ARCHIVABLE}},
      {"a record gone", {selected[0], 999999}, nullptr,
       {IDS_CONFIRM_ARCHIVE, IDS_DEVICE_ACCESS_ERROR, IDS_ARCHIVE_ERROR}},
      {"no file", {selected[0]}, &create, {IDS_FILE_NOT_OPENED}},
      {"a write", {selected[0]}, &write, {IDS_CONFIRM_ARCHIVE, IDS_ARCHIVE_ERROR}},
      {"the sync", {selected[0]}, &sync, {IDS_CONFIRM_ARCHIVE, IDS_ARCHIVE_ERROR}},
      {"the rename", {selected[0]}, &rename, {IDS_CONFIRM_ARCHIVE, IDS_ARCHIVE_ERROR}},
  };
  for (const auto& c : kCases) {
    ui.messages.clear();
    EXPECT_FALSE(ArchiveRecords(*db, ui, ArchiveType::kBookings, c.selected, file(), c.faults)) << c.what;
    EXPECT_EQ(ui.MessageIds(), c.messages) << c.what;
    EXPECT_EQ(Contents(file()), "older") << c.what;
    // Compared with the snapshot taken before the first case. No case may delete a booking, so the
    // next one starts from the same device.
    EXPECT_EQ(DirectRecords(), before) << c.what;
    direct.reset();
  }
  ExpectNoTemporaryFiles();
  ui.messages.clear();
  // The result is ignored, since the first case already covers the refusal. This run is only for
  // the wording, which must name the booking at fault.
  ArchiveRecords(*db, ui, ArchiveType::kBookings, selected, file());
  EXPECT_EQ(ui.messages.back().text,
            u"La saisie \"Th\u00e9 \u2615\" contient des caractères qui ne peuvent pas être écrits "
            u"dans le fichier d'archivage.\nAucune saisie n'a été archivée.");
}

TEST_F(ArchiveTest, ADeductibleOnlyTripArchiveLeavesTheTripAndTheOthers) {
  Expense(Trip("Nice"), "hotel", true);  // another trip's, met first by a walk
  const auto lyon = Trip("Lyon");
  const auto train = Expense(lyon, "train", true);
  Expense(lyon, "lunch", false);
  // Only the deductible expense is passed, and `false` says that this is not the whole trip, so
  // the trip record has to stay along with "lunch".
  EXPECT_TRUE(ArchiveTrip(*db, ui, lyon, {train}, false, file()));
  EXPECT_TRUE(ui.messages.empty()) << "no question for a trip";
  EXPECT_EQ(ui.texts, (std::vector<std::u16string>{
                          u"Sauvegarde des frais de voyage (voyage 1/1)... /1",
                          u"Suppression des saisies de la BD de l'ordinateur de poche... /1"}));
  EXPECT_EQ(Names(Kind::Trip, store::trip::Name), (std::vector<std::string>{"Nice", "Lyon"}));
  EXPECT_EQ(Names(Kind::TravelExpense, store::travel_expense::Name),
            (std::vector<std::string>{"hotel", "lunch"}));
  const ArchiveContent content = Read(file());
  EXPECT_EQ(content.type, ArchiveType::kTrip);
  // The archive keeps the trip's object id even when the trip itself is not removed.
  EXPECT_EQ(content.tripObjectId, lyon);
  ASSERT_EQ(content.records.size(), 1u);
  // The fields of a body are found by their position in the layout, so the property is turned into
  // an index first.
  EXPECT_EQ(content.records[0][backup::FieldIndex(Kind::TravelExpense, store::travel_expense::Name)].text,
            "train");
}

TEST_F(ArchiveTest, AWholeTripGoesAndComesBackOnlyOnYes) {
  const auto lyon = Trip("Lyon");
  const std::vector<rapi::CEOID> expenses{Expense(lyon, "train", true), Expense(lyon, "lunch", false)};
  // With `true` the trip record goes together with its expenses, in contrast to the
  // deductible-only archive.
  EXPECT_TRUE(ArchiveTrip(*db, ui, lyon, expenses, true, file()));
  EXPECT_TRUE(Names(Kind::Trip, store::trip::Name).empty());
  EXPECT_TRUE(Names(Kind::TravelExpense, store::travel_expense::Name).empty());

  const auto opened = OpenArchive(file(), ui);
  ASSERT_TRUE(opened);
  // No and Cancel both count as declining and must write nothing. The same opened content is then
  // used for the run that says Yes.
  for (int answer : {ui::kIdNo, ui::kIdCancel}) {
    ui.answer = answer;
    EXPECT_EQ(RestoreArchive(*db, templates, ui, *opened), RestoreOutcome::kDeclined);
    EXPECT_TRUE(Names(Kind::Trip, store::trip::Name).empty());
  }
  ui.answer = ui::kIdYes;
  ui.texts.clear();
  EXPECT_EQ(RestoreArchive(*db, templates, ui, *opened), RestoreOutcome::kRestored);
  EXPECT_EQ(ui.MessageIds(), (std::vector<int>{IDS_CONFIRM_TRIP_RESTORE, IDS_CONFIRM_TRIP_RESTORE,
                                               IDS_CONFIRM_TRIP_RESTORE}));
  // The trip is restored first, as 1 record, and then its 2 expenses. They need the object id of
  // the new trip as their parent.
  EXPECT_EQ(ui.texts, (std::vector<std::u16string>{
                          u"Restauration des saisies... /1",
                          u"Sauvegarde des frais de voyage (voyage 1/1)... /2"}));
  CKindCursor trips(*db, Kind::Trip);
  trips.Begin();
  ASSERT_FALSE(trips.AtEnd());
  const rapi::CEOID restored = trips.Current().ObjectId();
  // The trip is a new record with a new id, so the id stored in the file no longer leads to it.
  EXPECT_NE(restored, lyon);
  std::vector<std::string> under;
  // Walks only the children of the new trip. An expense still attached to the old id would be
  // missing from `under`.
  CKindCursor children(*db, Kind::TravelExpense, restored);
  for (children.Begin(); !children.AtEnd(); children.Advance())
    under.push_back(children.Current().GetString(store::travel_expense::Name));
  EXPECT_EQ(under, (std::vector<std::string>{"train", "lunch"}));
}

TEST_F(ArchiveTest, ARestoreThatFailsLeavesNothingOfTheFile) {
  Booking("Loyer", Day(10));
  const auto before = DirectRecords();
  direct.reset();
  ArchiveContent bookings;
  // Built in memory and handed straight to the restore, so OpenArchive's checks play no part and
  // the failure comes from the device write.
  bookings.records.assign(3, backup::Body(backup::BodyLayout(Kind::Booking).size()));
  // The text is 5 x 1,048,576 = 5,242,880 bytes and sits in the last of three records, so the two
  // good ones before it must not remain either.
  bookings.records[2][1].text.assign(5u << 20, 'x');  // more than one exchange can carry
  EXPECT_EQ(RestoreArchive(*db, templates, ui, bookings), RestoreOutcome::kFailed);
  EXPECT_EQ(ui.MessageIds(), (std::vector<int>{IDS_CONFIRM_BOOKINGS_RESTORE, IDS_DEVICE_WRITE_ERROR,
                                               IDS_RESTORE_ERROR}));
  EXPECT_EQ(DirectRecords(), before);
  direct.reset();

  ArchiveContent trip;
  trip.type = ArchiveType::kTrip;
  trip.trip.assign(backup::BodyLayout(Kind::Trip).size(), {});
  trip.records.assign(2, backup::Body(backup::BodyLayout(Kind::TravelExpense).size()));
  // The trip and its first expense precede the oversized one, so the failure comes with part of
  // the content already dealt with.
  trip.records[1][3].text.assign(5u << 20, 'x');
  ui.messages.clear();
  // The trip question goes on only with Yes, so the answer is set for it here.
  ui.answer = ui::kIdYes;
  EXPECT_EQ(RestoreArchive(*db, templates, ui, trip), RestoreOutcome::kFailed);
  EXPECT_EQ(ui.MessageIds(), (std::vector<int>{IDS_CONFIRM_TRIP_RESTORE, IDS_RESTORE_ERROR}));
  // The same snapshot as for the bookings: neither the trip nor its first expense may be left
  // behind.
  EXPECT_EQ(DirectRecords(), before);
}

TEST_F(ArchiveTest, RefusedFilesLeaveTheDeviceAlone) {
  Booking("Loyer", Day(10));
  const auto before = DirectRecords();
  direct.reset();
  const struct {
    const char* what;
    // Bytes and not a C string, because the last row holds zeros and has to give its length of 4.
    // The truncated row is a valid one-record archive cut to its first 40 bytes.
    std::string bytes;
    int message;
  } kCases[] = {
      {"foreign", "not an archive at all", IDS_BAD_FILE_FORMAT},
      {"truncated", SerializeArchive({ArchiveType::kBookings, {backup::Body(16)}}).substr(0, 40),
       IDS_BAD_FILE_FORMAT},
      {"a backup", std::string("\x41\0\0\0", 4), IDS_BAD_FILE_FORMAT},
  };
  for (const auto& c : kCases) {
    ui.messages.clear();
    std::ofstream(dir / "x.ova", std::ios::binary) << c.bytes;
    EXPECT_FALSE(OpenArchive(dir / "x.ova", ui)) << c.what;
    EXPECT_EQ(ui.MessageIds(), std::vector<int>{c.message}) << c.what;
  }
  // A well-formed archive apart from one byte in a text. It passes the format check and is refused
  // with a message of its own.
  ArchiveContent withText{ArchiveType::kBookings, {backup::Body(16)}};
  withText.records[0][1].text = "Th\x8D";
  std::ofstream(dir / "x.ova", std::ios::binary) << SerializeArchive(withText);
  ui.messages.clear();
  EXPECT_FALSE(OpenArchive(dir / "x.ova", ui));
  // Asserted, not just expected, because the next check indexes messages[0].
  ASSERT_EQ(ui.MessageIds(), std::vector<int>{IDS_TEXT_NOT_RESTORABLE});
  EXPECT_EQ(ui.messages[0].text,
            u"Le fichier d'archivage contient un texte qui ne peut pas être repris dans la BD de "
            u"l'ordinateur de poche.\nAucune saisie n'a été restaurée.");
  ui.messages.clear();
  EXPECT_FALSE(OpenArchive(dir / "missing.ova", ui));
  EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_FILE_NOT_OPENED});
  // One comparison after all the refusals, so it covers each of them.
  EXPECT_EQ(DirectRecords(), before);
}

TEST_F(ArchiveTest, DeletingBookingsAsksAndGoesInOneStep) {
  Booking("Loyer", Day(10));
  Booking("later", Day(25));
  ui.answer = ui::kIdCancel;
  // Cancel must leave both bookings, the selected one included.
  EXPECT_FALSE(DeleteSelection(*db, ui, Selected()));
  EXPECT_EQ(BookingNames().size(), 2u);
  ui.answer = ui::kIdOk;
  EXPECT_TRUE(DeleteSelection(*db, ui, Selected()));
  // The count is 1 because "later" falls outside the range. The last message is taken since the
  // cancelled question is still in the list.
  EXPECT_EQ(ui.messages.back().text, u"Souhaitez-vous réellement supprimer les saisies 1 sélectionnées ?");
  EXPECT_EQ(ui.texts.back(), u"Suppression des saisies... /1");
  EXPECT_EQ(BookingNames(), std::vector<std::string>{"later"});
}

TEST_F(ArchiveTest, DeletingATripsExpensesAsksForTheTripOnlyWithEveryExpense) {
  // `by` picks the expenses and also decides whether the trip itself may go: only kAll leads to
  // the question about the trip. `answers` are used up in order, one per box. In "all, OK then
  // No", OK removes both expenses and No keeps the trip. In "no expense selected, not all",
  // "lunch" is not deductible, so the selection is empty and nothing is asked or deleted.
  struct Case {
    const char* what;
    bool deductible, notDeductible;  // the trip's expenses
    Deductibility by;
    std::vector<int> answers;
    std::vector<int> messages;
    bool tripStays;
    std::vector<std::string> expensesLeft;
  };
  const Case kCases[] = {
      {"no expense, Yes", false, false, Deductibility::kAll, {ui::kIdYes},
       {IDS_CONFIRM_TRIP_DELETE}, false, {}},
      {"no expense, No", false, false, Deductibility::kAll, {ui::kIdNo},
       {IDS_CONFIRM_TRIP_DELETE}, true, {}},
      {"no expense selected, not all", false, true, Deductibility::kDeductible, {}, {}, true, {"lunch"}},
      {"all, OK then Yes", true, true, Deductibility::kAll, {ui::kIdOk, ui::kIdYes},
       {IDS_CONFIRM_DELETE, IDS_CONFIRM_TRIP_DELETE}, false, {}},
      {"all, OK then No", true, true, Deductibility::kAll, {ui::kIdOk, ui::kIdNo},
       {IDS_CONFIRM_DELETE, IDS_CONFIRM_TRIP_DELETE}, true, {}},
      {"all, Cancel", true, true, Deductibility::kAll, {ui::kIdCancel}, {IDS_CONFIRM_DELETE}, true,
       {"train", "lunch"}},
      {"deductible only", true, true, Deductibility::kDeductible, {ui::kIdOk}, {IDS_CONFIRM_DELETE},
       true, {"lunch"}},
  };
  for (const Case& c : kCases) {
    const auto trip = Trip("Lyon");
    if (c.deductible) Expense(trip, "train", true);
    if (c.notDeductible) Expense(trip, "lunch", false);
    std::vector<rapi::CEOID> selected;
    ASSERT_TRUE(SelectTravelExpenses(*db, trip, c.by, ui, selected));
    ui.messages.clear();
    // Replaces the whole list, so an answer left over from one case cannot reach the next.
    ui.answers.assign(c.answers.begin(), c.answers.end());
    // The result is not looked at; the boxes shown and the records left on the device decide.
    DeleteTripSelection(*db, ui, trip, selected, c.by == Deductibility::kAll);
    EXPECT_EQ(ui.MessageIds(), c.messages) << c.what;
    // Counts the trips on the whole device, which is why each case has to clean up after itself.
    EXPECT_EQ(Names(Kind::Trip, store::trip::Name).size(), c.tripStays ? 1u : 0u) << c.what;
    EXPECT_EQ(Names(Kind::TravelExpense, store::travel_expense::Name), c.expensesLeft) << c.what;
    // A clean device for the next case.
    std::vector<rapi::CEOID> all;
    // The ids are gathered first and deleted in one call afterwards, so the cursors do not walk
    // records that are disappearing.
    for (Kind kind : {Kind::Trip, Kind::TravelExpense}) {
      CKindCursor cursor(*db, kind);
      for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) all.push_back(cursor.Current().ObjectId());
    }
    // Nothing is left after a case such as "no expense, Yes", and the delete is then skipped.
    if (!all.empty()) ASSERT_TRUE(db->DeleteMany(all));
  }
}

TEST_F(ArchiveTest, SelectedRecordsComeInTheSelectionsOrderHoweverTheyAreRead) {
  std::vector<rapi::CEOID> all;
  for (int i = 0; i < 40; ++i) all.push_back(Booking("B" + std::to_string(i), Day(10)));
  const std::vector<rapi::CEOID> reversed(all.rbegin(), all.rend());
  const struct {
    const char* what;
    std::vector<rapi::CEOID> selected;
    // An index equal to the size means that all can be read. In {all[1], 999999, all[3]} it is 1:
    // the second call gives null and the third must still give all[3].
    std::size_t unreadable;  // the index of the one that cannot be read, or its size
  } kCases[] = {
      {"every one, walked", all, all.size()},
      {"every other one", {all[0], all[2], all[4], all[30]}, 4},
      {"the last alone, far from the start", {all[39]}, 1},
      {"in reverse, by object id", reversed, reversed.size()},
      {"one gone", {all[1], 999999, all[3]}, 1},
      {"a planned payment's id for a booking", {all[5], Add(Kind::PlannedPayment, [](CRemoteRecord&) {})}, 1},
  };
  for (const auto& c : kCases) {
    SelectedRecords records(*db, Kind::Booking, c.selected);
    for (std::size_t i = 0; i < c.selected.size(); ++i) {
      // One call per selected id. A record that cannot be read uses up its turn, which keeps the
      // index and the reader in step.
      const CRemoteRecord* record = records.Next();
      if (i == c.unreadable) {
        EXPECT_EQ(record, nullptr) << c.what;
        continue;
      }
      ASSERT_NE(record, nullptr) << c.what << " at " << i;
      EXPECT_EQ(record->ObjectId(), c.selected[i]) << c.what << " at " << i;
      // An object id alone does not tell the kind. A planned payment's id exists on the device,
      // yet must give null when bookings are read.
      EXPECT_EQ(record->GetUInt16(store::kKindProperty), static_cast<std::uint16_t>(Kind::Booking)) << c.what;
    }
  }
}

// Ends the server at the `nth` progress step.
class EndingServerUi : public ScriptedUi {
 public:
  EndingServerUi(rapi::testing::RapisrvProcess& server, int nth) : server_(server), nth_(nth) {}
  void Step(int at) override {
    // The base class counts the step first, so `steps` already includes this one when it is
    // compared.
    ScriptedUi::Step(at);
    if (steps == nth_) {
      // The kill is followed by a wait until the process is gone, so the next request after this
      // step is sure to meet a dead server.
      server_.Signal(SIGKILL);
      while (server_.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  // Held by reference to the process running now. Once the test puts a new server in place, this
  // object must not be stepped again.
  rapi::testing::RapisrvProcess& server_;
  int nth_;
};

TEST_F(ArchiveTest, EveryBookingIsOnTheDeviceOrInACompleteArchiveWhereverTheDeviceDies) {
  constexpr int kBookings = 600;
  std::set<std::string> all;
  for (int i = 0; i < kBookings; ++i) {
    all.insert("B" + std::to_string(i));
    Booking("B" + std::to_string(i), Day(10));
  }
  // Steps: one per body (1..600), one per batch of deletes (601..603).
  for (int nth : {1, 300, 599, 600, 601, 602, 603}) {
    const auto selected = Selected();
    // The bookings are not created anew between rounds. All 600 being here again proves that the
    // deletes of an interrupted round, such as 602, were undone.
    ASSERT_EQ(selected.size(), static_cast<std::size_t>(kBookings));
    EndingServerUi ending(*server, nth);
    const bool archived = ArchiveRecords(*db, ending, ArchiveType::kBookings, selected, file());
    // False even at 603, after the last batch of deletes: the server is still needed beyond that
    // step before the archive counts as done.
    EXPECT_FALSE(archived) << nth;
    EXPECT_EQ(ending.MessageIds().back(), IDS_ARCHIVE_ERROR) << nth;

    std::multiset<std::string> found;
    // The server is dead at this point, so the records are read directly and not through the
    // client.
    direct.reset();
    for (const auto& record : DirectRecords())
      for (const auto& prop : record)
        if (objstore::PropNumber(prop.propid) == store::booking::Name) found.insert(sys::ToUtf8(prop.text));
    // No file is a valid outcome when the server died early. If there is one, Read insists that it
    // parses, so a partial archive fails the test.
    if (std::filesystem::exists(file())) {
      const ArchiveContent content = Read(file());
      for (const auto& body : content.records) found.insert(body[1].text);
    }
    // A booking may be in both places, but it must be in at least one.
    for (const std::string& name : all) EXPECT_TRUE(found.contains(name)) << name << " at step " << nth;
    // The direct read is let go before a new server opens the same device.
    direct.reset();
    // A complete archive left from this round would hide bookings lost in the next one.
    std::filesystem::remove(file());
    // The device is attached again.
    server = std::make_unique<rapi::testing::RapisrvProcess>(dir.path(), dir / "rapi.sock",
                                                             dir / "rapisrv.log");
    // The client can only dial once the server listens on the socket.
    ASSERT_TRUE(server->WaitUntilListening());
    client = std::make_unique<rapi::RapiClient>(std::make_unique<rapi::SocketDialer>(dir / "rapi.sock"));
    // The result starts as a failure, so it cannot be mistaken for success. CeRapiInitEx returns
    // before the connection is up and signals the event when it is done, hence the wait of up to
    // 10 seconds.
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    ASSERT_EQ(client->CeRapiInitEx(&init), rapi::S_OK);
    ASSERT_TRUE(init.heRapiInit->Wait(std::chrono::seconds(10)));
    // The database object works through the client it was given, so the new client needs a new
    // one, with the same name, type and sort orders.
    db = std::make_unique<CCeDBDatabase>(*client, store::kDatabaseName, store::kDatabaseType,
                                         store::kSortOnKind | store::kSortOnParentId);
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
  }
}

}  // namespace
}  // namespace connector::archive
