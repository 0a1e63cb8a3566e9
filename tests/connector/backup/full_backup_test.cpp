/*
 * Runs FullBackup against a test device and reads the file it writes back through ParseBackup. The
 * fixture opens the database and builds the table cache; each test adds records, calls Backup and
 * then looks at three things: the file, the progress texts and the messages kept by RecordingUi.
 * The later tests make the backup fail, at a file step, in a folder without write rights or with
 * the device gone, and check the message and that no wrong file is left behind.
 */
#include "connector/backup/full_backup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "connector/app/connector_ids.h"
#include "connector/backup/backup_file.h"
#include "connector/kind_cursor.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_record.h"
#include "platform/sys/text.h"
#include "tests/connector/backup/recording_ui.h"
#include "tests/connector/connector_device.h"

namespace connector::backup {
namespace {

using namespace ids;
using store::Kind;

// Gives an empty string for a file that cannot be opened, so a missing file and an empty one look
// the same here.
std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class FullBackupTest : public connector::testing::ConnectorDevice {
 protected:
  // The database is opened, sorted on kind, before the cache is built on it.
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    tables = std::make_unique<CLookupTableCache>(*db, templates);
  }

  // Adds an entry to the table with this number. IndexOf turns the number into the cache's index,
  // and the table record's object id becomes the entry's parent, which is what ties the two
  // together. The id returned is the one the backup file carries beside the name.
  rapi::CEOID Entry(std::uint32_t table, const std::u16string& name) {
    CRemoteRecord entry;
    entry.Create(templates, Kind::LookupEntry);
    entry.SetParentId(tables->TableObjectId(CLookupTableCache::IndexOf(table)));
    entry.SetString(store::lookup_entry::EntryName, sys::ToAnsi(name));
    EXPECT_TRUE(entry.Add(*db));
    return entry.ObjectId();
  }

  // The fill function runs after Create has set up the kind's properties and before the record is
  // stored, so it can also set the parent. A failure is only noted with EXPECT, because
  // GoogleTest's ASSERT cannot be used in a function that returns a value.
  rapi::CEOID Add(Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }

  bool Backup(FileFaults* faults = nullptr) {
    return FullBackup(*db, *tables, ui, path, faults);
  }

  // Counts on the device itself, through a cursor of its own, and not in the backup file.
  int Count(Kind kind) {
    int n = 0;
    CKindCursor cursor(*db, kind);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) ++n;
    return n;
  }

  std::unique_ptr<CLookupTableCache> tables;
  connector::testing::RecordingUi ui;
  // The base class is built first, so its folder already exists here. No file is there until a
  // test or a backup writes one.
  std::filesystem::path path = dir / "talvero.ovb";
};

TEST_F(FullBackupTest, AnEmptyDeviceGivesTheSixtyFourByteFileAndItsTables) {
  ASSERT_TRUE(Backup());
  EXPECT_EQ(Contents(path), SerializeBackup(BackupContent{}));
  EXPECT_EQ(Contents(path).size(), 64u);
  // The ten table records must be on the device after the backup, even though the file holds no
  // entry for them.
  EXPECT_EQ(Count(Kind::LookupTable), 10);
  // Kinds without records announce nothing; only the tables do.
  EXPECT_EQ(ui.texts, std::vector<std::u16string>{u"Sauvegarde des tables... /11"});
  EXPECT_EQ(ui.position, 10);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FullBackupTest, EveryKindGoesIntoTheFileWithItsProgress) {
  const rapi::CEOID food = Entry(store::kExpenseTypesTable, u"Alimentation");
  const rapi::CEOID euro = Entry(store::kCurrenciesTable, u"EUR");
  Add(Kind::Booking, [&](CRemoteRecord& r) {
    r.SetString(store::booking::Name, "March\xe9");
    r.SetDouble(store::booking::Amount, 12.5);
    r.SetUInt32(store::booking::ExpenseTypeId, food);
    r.SetUInt16(store::booking::IsExpense, 1);
  });
  Add(Kind::PlannedPayment, [&](CRemoteRecord& r) { r.SetString(store::planned_payment::Name, "Loyer"); });
  Add(Kind::CurrencySettings, [&](CRemoteRecord& r) { r.SetUInt32(store::currency_settings::BaseCurrencyId, euro); });
  // A second settings record, which must not reach the file: it holds room for one, and the first
  // is expected.
  Add(Kind::CurrencySettings, [&](CRemoteRecord& r) { r.SetUInt32(store::currency_settings::BaseCurrencyId, 7); });
  Add(Kind::CurrencyFactor, [&](CRemoteRecord& r) { r.SetUInt32(store::currency_factor::CurrencyId, euro); });
  // The id is kept because the travel expenses below name this trip as their parent. Nice gets
  // none, which covers a trip with an empty list.
  const rapi::CEOID trip = Add(Kind::Trip, [&](CRemoteRecord& r) {
    r.SetString(store::trip::Name, "Lyon");
    r.SetInt32(store::trip::DepartureKm, -5);
  });
  Add(Kind::Trip, [&](CRemoteRecord& r) { r.SetString(store::trip::Name, "Nice"); });
  for (const char* name : {"Taxi", "H\xf4tel"})
    Add(Kind::TravelExpense, [&](CRemoteRecord& r) {
      r.SetParentId(trip);
      r.SetString(store::travel_expense::Name, name);
      r.SetString(store::travel_expense::DocumentNumber, "N1");
    });

  ASSERT_TRUE(Backup());
  const auto content = ParseBackup(Contents(path));
  ASSERT_TRUE(content);
  EXPECT_EQ(content->tables[0], (std::vector<TableEntry>{{food, "Alimentation"}}));
  ASSERT_EQ(content->bookings.size(), 1u);
  // Fields are reached by their place in the kind's body layout, not by property id: place 1 is
  // the name, place 5 the expense type.
  EXPECT_EQ(content->bookings[0][1].text, "March\xe9");
  EXPECT_EQ(content->bookings[0][5].bits, food);
  EXPECT_EQ(content->plannedPayments.size(), 1u);
  ASSERT_TRUE(content->currencySettings);  // the first one only
  EXPECT_EQ((*content->currencySettings)[0].bits, euro);
  EXPECT_EQ(content->currencyFactors.size(), 1u);
  ASSERT_EQ(content->trips.size(), 2u);
  // The signed -5 is kept as its 32-bit pattern: 2^32 - 5 is 0xFFFFFFFB.
  EXPECT_EQ(content->trips[0].trip[6].bits, 0xFFFFFFFBu);
  ASSERT_EQ(content->trips[0].expenses.size(), 2u);
  EXPECT_EQ(content->trips[0].expenses[0][3].text, "N1");    // 424 before
  EXPECT_EQ(content->trips[0].expenses[1][4].text, "H\xf4tel");  // 425
  EXPECT_TRUE(content->trips[1].expenses.empty());
  // Trips and their expenses alternate, so the trips' text comes back after the first trip's
  // expenses. Unlike an empty kind, a trip without expenses is still announced, with a total of 0.
  EXPECT_EQ(ui.texts, (std::vector<std::u16string>{
                          u"Sauvegarde des tables... /11",
                          u"Sauvegarde des écritures... /1",
                          u"Sauvegarde des paiements... /1",
                          u"Sauvegarde des paramètres... /1",
                          u"Sauvegarde des facteurs des devises... /1",
                          u"Sauvegarde des voyages... /2",
                          u"Sauvegarde des frais de voyage (voyage 1/2)... /2",
                          u"Sauvegarde des voyages... /2",
                          u"Sauvegarde des frais de voyage (voyage 2/2)... /0",
                      }));
}

TEST_F(FullBackupTest, EachTableHoldsItsOwnEntriesInTheirOrder) {
  const rapi::CEOID food = Entry(store::kExpenseTypesTable, u"Alimentation");
  const rapi::CEOID bank = Entry(store::kAccountsTable, u"Banque");
  // Added after an entry of another table, so the backup has to group entries by parent and still
  // keep Alimentation before Loyer.
  const rapi::CEOID rent = Entry(store::kExpenseTypesTable, u"Loyer");
  const rapi::CEOID car = Entry(store::kObjectsTable, u"Voiture");
  // Its parent 999 is meant to be no table's id, so the entry has no place in the file.
  Add(Kind::LookupEntry, [](CRemoteRecord& r) {  // under no table
    r.SetParentId(999);
    r.SetString(store::lookup_entry::EntryName, "Orpheline");
  });
  ASSERT_TRUE(Backup());
  const auto content = ParseBackup(Contents(path));
  ASSERT_TRUE(content);
  auto table = [&](std::uint32_t number) { return content->tables[CLookupTableCache::IndexOf(number)]; };
  EXPECT_EQ(table(store::kExpenseTypesTable),
            (std::vector<TableEntry>{{food, "Alimentation"}, {rent, "Loyer"}}));
  EXPECT_EQ(table(store::kAccountsTable), (std::vector<TableEntry>{{bank, "Banque"}}));
  EXPECT_EQ(table(store::kObjectsTable), (std::vector<TableEntry>{{car, "Voiture"}}));
  // Five entries were added and four may be in the file; the sum shows that the orphan did not
  // slip into a table not compared above.
  std::size_t entries = 0;
  for (const auto& entriesOfTable : content->tables) entries += entriesOfTable.size();
  EXPECT_EQ(entries, 4u);
  EXPECT_EQ(ui.position, 10);
}

TEST_F(FullBackupTest, TextsTheCodePageCannotHoldAreWrittenAsQuestionMarksAndCounted) {
  Add(Kind::Booking, [&](CRemoteRecord& r) {
    // Set through the wide text: "€" is in Windows-1252, "Ω" and "→" are not.
    for (const CRemoteProp& prop : r.Props()) {
      // The wide text is needed because the byte strings used elsewhere could not carry these
      // characters in the first place. The cast is there because the loop sees the properties as
      // const.
      if (prop.Id() == store::booking::Name) const_cast<CRemoteProp&>(prop).SetText(u"Ω €");
      if (prop.Id() == store::booking::Notes) const_cast<CRemoteProp&>(prop).SetText(u"a→b");
      if (prop.Id() == store::booking::Folder) const_cast<CRemoteProp&>(prop).SetText(u"café");
    }
  });
  ASSERT_TRUE(Backup());
  const auto content = ParseBackup(Contents(path));
  ASSERT_TRUE(content);
  // The euro sign has a place in Windows-1252, 0x80, and is kept; only the omega turns into a
  // question mark.
  EXPECT_EQ(content->bookings[0][1].text, "? \x80");
  EXPECT_EQ(content->bookings[0][11].text, "a?b");
  EXPECT_EQ(content->bookings[0][8].text, "caf\xe9");
  // A loss of characters is told once for the whole backup and does not make it fail. The name and
  // the notes count, the folder does not, as its accent fits the code page: 2 texts.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].id, IDS_LOSSY_TEXTS);
  EXPECT_EQ(ui.messages[0].text,
            u"2 textes contiennent des caractères que le fichier de sauvegarde ne peut pas "
            u"conserver ; ils y figurent avec « ? ».");
}

// Makes one chosen file step fail and lets the others through.
class FailAt : public FileFaults {
 public:
  explicit FailAt(FileStep step) : step_(step) {}
  bool Fails(FileStep step) override { return step == step_; }

 private:
  FileStep step_;
};

// Only a failure at Create is told as a file that could not be opened; from Write on it is a
// backup error. In each case exactly one message is expected.
TEST_F(FullBackupTest, AFileThatCannotBeWrittenKeepsTheOlderBackup) {
  std::ofstream(path) << "older";
  const struct {
    FileStep step;
    std::vector<int> messages;
  } kCases[] = {
      {FileStep::Create, {IDS_FILE_NOT_OPENED}},
      {FileStep::Write, {IDS_BACKUP_ERROR}},
      {FileStep::Sync, {IDS_BACKUP_ERROR}},
      {FileStep::Rename, {IDS_BACKUP_ERROR}},
  };
  for (const auto& c : kCases) {
    // The recorder is shared by all rounds, so messages of the round before must go first.
    ui.messages.clear();
    FailAt faults(c.step);
    EXPECT_FALSE(Backup(&faults));
    EXPECT_EQ(ui.MessageIds(), c.messages) << static_cast<int>(c.step);
    EXPECT_EQ(Contents(path), "older");
  }
  // Looked at once after the four rounds, so a temporary file left by any of them would show.
  for (const auto& file : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(file.path().string().find(".tmp"), std::string::npos) << file.path();
}

TEST_F(FullBackupTest, AFolderWithoutRightsIsTold) {
  const auto folder = dir / "locked";
  std::filesystem::create_directory(folder);
  chmod(folder.c_str(), 0500);
  // Permission bits do not hold back a process with root's rights; the backup would then succeed
  // and the test would prove nothing.
  if (access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "running with every right";
  EXPECT_FALSE(FullBackup(*db, *tables, ui, folder / "talvero.ovb"));
  EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_FILE_NOT_OPENED});
  chmod(folder.c_str(), 0700);
}

TEST_F(FullBackupTest, ADeviceGoneMidwayIsToldAndLeavesNoFile) {
  Add(Kind::Booking, [](CRemoteRecord&) {});
  // Asked for while the server still answers, before the connection is lost.
  tables->TableObjectId(0);
  server.reset();  // the device goes away
  EXPECT_FALSE(Backup());
  EXPECT_FALSE(std::filesystem::exists(path));
  ASSERT_FALSE(ui.messages.empty());
  // Only the last message is fixed; others may come before it.
  EXPECT_EQ(ui.messages.back().id, IDS_BACKUP_ERROR);
}

}  // namespace
}  // namespace connector::backup
