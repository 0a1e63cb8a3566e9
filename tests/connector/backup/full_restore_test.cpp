/*
 * Restores backups onto a device served by a real server process and checks what is on the device
 * afterwards. A test puts records there through the connector's database or builds a BackupContent
 * by hand, passes the content to FullRestore, and then reads the result through a cursor or
 * straight from the store. Object ids change in a restore, so references are checked by the name
 * of the entry they lead to. A recording UI answers the message boxes and keeps the messages in
 * order. The failure tests compare the device's records from before and after, property by
 * property.
 */
#include "connector/backup/full_restore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

#include <csignal>

#include "connector/app/connector_ids.h"
#include "connector/backup/full_backup.h"
#include "connector/kind_cursor.h"
#include "connector/remote_record.h"
#include "tests/connector/backup/recording_ui.h"
#include "tests/connector/connector_device.h"

namespace connector::backup {
namespace {

using namespace ids;
using store::Kind;

class FullRestoreTest : public connector::testing::ConnectorDevice {
 protected:
  void SetUp() override {
    ConnectorDevice::SetUp();
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    // Held by pointer, because the test that ends the server has to drop the cache and build a new
    // one on a new database object.
    tables = std::make_unique<CLookupTableCache>(*db, templates);
  }

  // Adds a lookup entry by making it a child of its table's own record, which the cache finds from
  // the table constant. The object id returned is what other records store to refer to the entry.
  rapi::CEOID Entry(std::uint32_t table, const std::string& name) {
    CRemoteRecord entry;
    entry.Create(templates, Kind::LookupEntry);
    entry.SetParentId(tables->TableObjectId(CLookupTableCache::IndexOf(table)));
    entry.SetString(store::lookup_entry::EntryName, name);
    EXPECT_TRUE(entry.Add(*db));
    return entry.ObjectId();
  }

  // Runs fill between Create and Add, so the values it sets are part of the record as first
  // written. A failed Add marks the test as failed but does not stop it.
  rapi::CEOID Add(Kind kind, const std::function<void(CRemoteRecord&)>& fill) {
    CRemoteRecord record;
    record.Create(templates, kind);
    fill(record);
    EXPECT_TRUE(record.Add(*db));
    return record.ObjectId();
  }

  // The name of the entry `oid` of any table; "" for 0 or none.
  std::string EntryName(rapi::CEOID oid) {
    CRemoteRecord entry;
    // The test for 0 comes first, so an empty reference is never looked up on the device.
    return oid && entry.ReadByObjectId(oid, Kind::LookupEntry, *db)
               ? entry.GetString(store::lookup_entry::EntryName)
               : std::string();
  }

  // One row per record of the kind, in cursor order: the object id first, then the requested
  // properties in the order given. With {201, 202} a row is {object id, value of 201, value of
  // 202}, so row[1] is property 201. Values are read as 32-bit integers, so ask for ids here, not
  // for texts or amounts.
  std::vector<std::vector<std::uint32_t>> All(Kind kind, std::initializer_list<store::PropertyId> ids) {
    std::vector<std::vector<std::uint32_t>> rows;
    CKindCursor cursor(*db, kind);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) {
      auto& row = rows.emplace_back();
      row.push_back(cursor.Current().ObjectId());
      for (store::PropertyId id : ids) row.push_back(cursor.Current().GetUInt32(id));
    }
    return rows;
  }

  bool Restore(const BackupContent& content) {
    return FullRestore(*db, *tables, templates, ui, content);
  }

  // Writes the device to a file and parses that file. Both steps have a UI of their own, so the
  // fixture's ui holds only what the restore shows. An unreadable file gives an empty content.
  BackupContent BackUp() {
    connector::testing::RecordingUi quiet;
    EXPECT_TRUE(FullBackup(*db, *tables, quiet, dir / "b.ovb"));
    connector::testing::RecordingUi reader;
    return OpenBackup(dir / "b.ovb", reader).value_or(BackupContent{});
  }

  std::unique_ptr<CLookupTableCache> tables;
  connector::testing::RecordingUi ui;
};

TEST_F(FullRestoreTest, ARoundTripNamesTheSameEntriesEverywhere) {
  const rapi::CEOID food = Entry(store::kExpenseTypesTable, "Alimentation");
  const rapi::CEOID salary = Entry(store::kIncomeTypesTable, "Salaire");
  const rapi::CEOID bank = Entry(store::kAccountsTable, "Banque");
  const rapi::CEOID car = Entry(store::kObjectsTable, "Voiture");
  const rapi::CEOID euro = Entry(store::kCurrenciesTable, "EUR");
  const rapi::CEOID dollar = Entry(store::kCurrenciesTable, "USD");
  Add(Kind::Booking, [&](CRemoteRecord& r) {
    // The byte E9 is a Windows-1252 character outside ASCII, so the name also tests that text
    // bytes come through unchanged.
    r.SetString(store::booking::Name, "March\xe9");
    r.SetDouble(store::booking::Amount, 12.5);
    r.SetUInt32(store::booking::ExpenseTypeId, food);
    r.SetUInt32(store::booking::AccountId, bank);
    r.SetUInt32(store::booking::ObjectId, car);
    r.SetUInt16(store::booking::IsExpense, 1);
  });
  Add(Kind::PlannedPayment, [&](CRemoteRecord& r) { r.SetUInt32(store::planned_payment::IncomeTypeId, salary); });
  Add(Kind::CurrencySettings, [&](CRemoteRecord& r) { r.SetUInt32(store::currency_settings::BaseCurrencyId, euro); });
  // A factor refers to currencies twice, through its parent and through a property, and the
  // restore has to translate both to the new object ids.
  Add(Kind::CurrencyFactor, [&](CRemoteRecord& r) {
    r.SetParentId(euro);
    r.SetUInt32(store::currency_factor::CurrencyId, dollar);
    r.SetDouble(store::currency_factor::Factor, 1.1);
  });
  // Two trips with one expense each: with a single trip, an expense attached to the wrong parent
  // could not show.
  for (const char* name : {"Lyon", "Nice"}) {
    const rapi::CEOID trip = Add(Kind::Trip, [&](CRemoteRecord& r) { r.SetString(store::trip::Name, name); });
    Add(Kind::TravelExpense, [&](CRemoteRecord& r) {
      r.SetParentId(trip);
      r.SetString(store::travel_expense::Name, std::string("Taxi ") + name);
      r.SetUInt32(store::travel_expense::AccountId, bank);
    });
  }
  // No record of this kind may be left after the restore, which is checked below.
  Add(Kind::BudgetLimit, [](CRemoteRecord&) {});
  const BackupContent before = BackUp();

  ASSERT_TRUE(Restore(before));
  // The whole list is compared, so one further message, such as a write error, fails the test.
  EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_CONFIRM_RESTORE});
  EXPECT_TRUE(ui.unresolved.empty());
  EXPECT_TRUE(All(Kind::BudgetLimit, {}).empty());
  // The checks below show which reference is which: 201 is the object, 202 the account and 204 the
  // expense type.
  const auto booking = All(Kind::Booking, {201, 202, 204});
  ASSERT_EQ(booking.size(), 1u);
  EXPECT_NE(booking[0][0], 0u);
  EXPECT_EQ(EntryName(booking[0][1]), "Voiture");
  EXPECT_EQ(EntryName(booking[0][2]), "Banque");
  EXPECT_EQ(EntryName(booking[0][3]), "Alimentation");
  EXPECT_EQ(EntryName(All(Kind::PlannedPayment, {312})[0][1]), "Salaire");
  const auto settings = All(Kind::CurrencySettings, {350});
  ASSERT_EQ(settings.size(), 1u);
  EXPECT_EQ(EntryName(settings[0][1]), "EUR");
  const auto factors = All(Kind::CurrencyFactor, {store::kParentIdProperty, 370});
  ASSERT_EQ(factors.size(), 1u);
  EXPECT_EQ(factors[0][1], settings[0][1]);  // under the restored base currency
  EXPECT_EQ(EntryName(factors[0][2]), "USD");
  const auto trips = All(Kind::Trip, {});
  const auto expenses = All(Kind::TravelExpense, {store::kParentIdProperty});
  ASSERT_EQ(trips.size(), 2u);
  ASSERT_EQ(expenses.size(), 2u);
  // Trips and expenses are paired by position, which relies on both kinds coming back in the order
  // they were added.
  EXPECT_EQ(expenses[0][1], trips[0][0]);
  EXPECT_EQ(expenses[1][1], trips[1][0]);

  // Backed up again, the file says the same but for the object ids.
  BackupContent after = BackUp();
  ASSERT_EQ(after.bookings.size(), 1u);
  // Field 1 of a booking's body is its name.
  EXPECT_EQ(after.bookings[0][1], before.bookings[0][1]);
  EXPECT_EQ(after.trips.size(), before.trips.size());
  EXPECT_EQ(after.trips[1].expenses[0][4].text, "Taxi Nice");
  // Only the names are compared, since each entry got a new object id in the restore.
  for (int i = 0; i < kTableCount; ++i) {
    ASSERT_EQ(after.tables[i].size(), before.tables[i].size()) << i;
    for (std::size_t k = 0; k < after.tables[i].size(); ++k)
      EXPECT_EQ(after.tables[i][k].name, before.tables[i][k].name);
  }
}

TEST_F(FullRestoreTest, ReferencesTheFileCannotResolveAreToldFirstAndBecomeZero) {
  BackupContent content;
  // The id 50 counts only within the file. A reference holding 50 leads to this entry, whatever
  // object id the entry gets on the device.
  content.tables[9] = {{50, "Voiture"}};
  // A body has one value per field of the kind's layout and is addressed by position, so the
  // indexes below depend on the order of that layout.
  Body booking(BodyLayout(Kind::Booking).size());
  booking[1].text = "Loyer";
  // Floating-point values are kept as their raw 64-bit pattern, hence the bit cast instead of a
  // conversion to integer.
  booking[0].bits = std::bit_cast<std::uint64_t>(12.5);
  booking[13].bits = 1;   // an expense
  booking[2].bits = 0;    // no object: no message
  booking[3].bits = 77;   // an account the file lacks
  content.bookings = {booking};
  // The first booking was copied into the content, so the same body can be changed into a second
  // one: its object resolves and its account is empty, so it adds no message.
  booking[2].bits = 50;
  booking[3].bits = 0;
  content.bookings.push_back(booking);
  Body expense(BodyLayout(Kind::TravelExpense).size());
  expense[9].bits = 78;  // account
  content.trips = {{Body(BodyLayout(Kind::Trip).size()), {expense}}};

  ASSERT_TRUE(Restore(content));
  // Two messages for three records. Account 77 is told with the booking's name and its amount,
  // negative because it is an expense; account 78 belongs to a travel expense without a name, so
  // the record part is empty. References that are 0 are not told.
  EXPECT_EQ(ui.unresolved,
            (std::vector<std::u16string>{u"Compte | Loyer  -12.50", u"Comptes | "}));
  const auto bookings = All(Kind::Booking, {201, 202});
  ASSERT_EQ(bookings.size(), 2u);
  // Two ways to the same 0: the object was empty in the file, the account was 77 and could not be
  // resolved.
  EXPECT_EQ(bookings[0][1], 0u);
  EXPECT_EQ(bookings[0][2], 0u);
  EXPECT_EQ(EntryName(bookings[1][1]), "Voiture");
  EXPECT_EQ(All(Kind::TravelExpense, {430})[0][1], 0u);
}

TEST_F(FullRestoreTest, TheEmptyingLeavesNoRecordOfAnyKindNorOneWithoutAKind) {
  Entry(store::kAccountsTable, "Banque");
  // Booking is listed twice, so the emptying also meets a kind with more than one record.
  for (Kind kind : {Kind::Booking, Kind::PlannedPayment, Kind::Trip, Kind::BudgetLimit, Kind::Booking})
    Add(kind, [](CRemoteRecord&) {});
  {
    objstore::CEOID oid = 0;
    const auto handle = Direct().OpenDatabase(oid, store::kDatabaseName, 0);
    // The record holds property 500 and nothing else. Having no Kind, it cannot be found by a
    // search for one, so emptying the database kind by kind would miss it.
    ASSERT_NE(Direct().WriteRecord(handle, 0, std::vector{objstore::PropVal::UI4(500, 7)}), 0u);
    Direct().CloseHandle(handle);
    // Closes the direct view of the store before the server works on it; the next direct look
    // opens it afresh.
    direct.reset();
  }
  ASSERT_TRUE(Restore(BackupContent{}));
  EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_CONFIRM_RESTORE});
  // What is left: the tables' records the restore made again.
  const auto left = DirectRecords();
  // The content is empty, yet each lookup table has its own record again, and nothing else
  // remains.
  EXPECT_EQ(left.size(), static_cast<std::size_t>(kTableCount));
  for (const auto& record : left)
    EXPECT_EQ(record.front().AsUI4(), static_cast<std::uint32_t>(Kind::LookupTable));
}

TEST_F(FullRestoreTest, CancelLeavesTheDeviceAlone) {
  Add(Kind::Booking, [](CRemoteRecord&) {});
  const auto before = DirectRecords();
  // The answer must be set before the restore, which asks for confirmation first.
  ui.answer = ui::kIdCancel;
  EXPECT_FALSE(Restore(BackupContent{}));
  EXPECT_EQ(DirectRecords(), before);
}

TEST_F(FullRestoreTest, ARefusedWriteLeavesTheDeviceExactlyAsBefore) {
  Entry(store::kAccountsTable, "Banque");
  Add(Kind::Booking, [](CRemoteRecord& r) { r.SetString(store::booking::Name, "Loyer"); });
  const auto before = DirectRecords();
  BackupContent content;
  // This entry is small enough to be written. If part of a failed restore were kept, it would show
  // in the comparison at the end.
  content.tables[0] = {{1, "Courses"}};
  Body booking(BodyLayout(Kind::Booking).size());
  booking[1].text.assign(5u << 20, 'x');  // more than one exchange can carry
  content.bookings = {booking};
  // True although the restore failed: false is what a cancelled confirmation gives. Success or
  // failure has to be read from the messages.
  EXPECT_TRUE(Restore(content));
  EXPECT_EQ(ui.MessageIds(),
            (std::vector<int>{IDS_CONFIRM_RESTORE, IDS_DEVICE_WRITE_ERROR, IDS_RESTORE_ERROR}));
  // Reopens the store, so the comparison reads what is on the device now.
  direct.reset();
  EXPECT_EQ(DirectRecords(), before);
}

// Ends the server at the `nth` progress step of the restore.
class EndingServerUi : public connector::testing::RecordingUi {
 public:
  EndingServerUi(rapi::testing::RapisrvProcess& server, int signal, int nth)
      : server_(server), signal_(signal), nth_(nth) {}
  void Step(int at) override {
    // The base class counts the step first, so nth is counted from 1.
    RecordingUi::Step(at);
    if (steps == nth_) {
      // Waits until the process is really gone, so the restore's next call meets a dead server and
      // not one still shutting down. The count only grows, so the signal is sent once per object.
      server_.Signal(signal_);
      while (server_.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  rapi::testing::RapisrvProcess& server_;
  int signal_;
  int nth_;
};

TEST_F(FullRestoreTest, TheServerEndingMidwayLeavesTheDeviceExactlyAsBefore) {
  Entry(store::kAccountsTable, "Banque");
  for (int i = 0; i < 20; ++i)
    Add(Kind::Booking, [&](CRemoteRecord& r) { r.SetString(store::booking::Name, "B" + std::to_string(i)); });
  BackupContent content = BackUp();
  // The 20 bookings backed up are filled up to 2000 with copies of the first.
  content.bookings.resize(2000, content.bookings.front());  // several batches
  const auto before = DirectRecords();
  direct.reset();
  // SIGKILL gives the server no chance to clean up, while SIGTERM can be handled. Both must leave
  // the same records.
  for (int signal : {SIGKILL, SIGTERM}) {
    EndingServerUi ending(*server, signal, 600);  // among the bookings
    EXPECT_TRUE(FullRestore(*db, *tables, templates, ending, content));
    EXPECT_EQ(ending.MessageIds(),
              (std::vector<int>{IDS_CONFIRM_RESTORE, IDS_DEVICE_WRITE_ERROR, IDS_RESTORE_ERROR}));
    // The expected records were read once, before the first round, so the second round also starts
    // from a device the first left unchanged.
    EXPECT_EQ(DirectRecords(), before) << signal;
    direct.reset();
    // The device is attached again for the next round.
    server = std::make_unique<rapi::testing::RapisrvProcess>(dir.path(), dir / "rapi.sock",
                                                             dir / "rapisrv.log");
    ASSERT_TRUE(server->WaitUntilListening());
    client = std::make_unique<rapi::RapiClient>(std::make_unique<rapi::SocketDialer>(dir / "rapi.sock"));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    ASSERT_EQ(client->CeRapiInitEx(&init), rapi::S_OK);
    // The connection is made in the background, and the event tells when it is finished; the
    // database is opened only after that.
    ASSERT_TRUE(init.heRapiInit->Wait(std::chrono::seconds(10)));
    // The cache was built on the old database object, so it goes before that object is replaced.
    tables.reset();
    db = std::make_unique<CCeDBDatabase>(*client, store::kDatabaseName, store::kDatabaseType,
                                         store::kSortOnKind | store::kSortOnParentId);
    ASSERT_TRUE(db->Open(true, store::kSortOnKind));
    tables = std::make_unique<CLookupTableCache>(*db, templates);
  }
}

TEST_F(FullRestoreTest, DamagedOrForeignFilesAreRefusedBeforeAnything) {
  // The archive case gives its length explicitly, as the zero bytes would otherwise end the string
  // early. An empty backup takes 64 bytes, so 63 of them are a file that lacks just its last byte.
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"an archive", std::string("\x42\0\0\0", 4)},
      {"empty", ""},
      {"cut off", SerializeBackup(BackupContent{}).substr(0, 63)},
  };
  for (const auto& c : kCases) {
    // The ui is shared by the cases, and each must give exactly one message.
    ui.messages.clear();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is opened for reading.
    std::ofstream(dir / "x.ovb", std::ios::binary) << c.bytes;
    EXPECT_FALSE(OpenBackup(dir / "x.ovb", ui)) << c.what;
    EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_BAD_FILE_FORMAT}) << c.what;
  }
  ui.messages.clear();
  // A file that cannot be opened has its own message, different from one with bad contents.
  EXPECT_FALSE(OpenBackup(dir / "missing.ovb", ui));
  EXPECT_EQ(ui.MessageIds(), std::vector<int>{IDS_FILE_NOT_OPENED});
}

}  // namespace
}  // namespace connector::backup
