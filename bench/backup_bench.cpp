// The full backup and restore over a real socket to a server thread of this
// process, each beside a reference in the same run:
// - the backup of a device's bookings against the bare remote walk reading
//   every one of them;
// - the restore of those bookings (emptying the device first, as a restore
//   does) against SQLite inserting the same records (the bookings and the
//   table entries they name) into a file with the store's own schema and
//   indexes, in one transaction with one prepared statement.
// Each at 10,000 and 100,000 bookings, with the lookup tables empty and with
// 20,000 entries in the objects table (1052) that the bookings refer to: the
// ratio of the two sizes' cost per booking shows whether it stays flat.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "bench/quiet_ui.h"
#include "bench/ratio_reporter.h"
#include "connector/app/connector_resources.h"
#include "connector/backup/full_backup.h"
#include "connector/backup/full_restore.h"
#include "connector/lookup_table_cache.h"
#include "connector/remote_record.h"
#include "platform/objstore/object_store.h"
#include "platform/objstore/prop_codec.h"
#include "platform/objstore/sort_key.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/rapi_server.h"
#include "platform/rapi/socket_dialer.h"
#include "platform/rapi/socket_listener.h"
#include "platform/ui/resource_chain.h"
#include "store/schema.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using objstore::PropVal;

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kEntries = 20'000;
constexpr sys::FileTime kDate = 0x01DA'0000'0000'0000;

// A device holding `bookings` bookings (and `entries` entries of the
// objects table, the bookings naming them in turn), served on a socket by
// a server thread of this process, with the connector's database on it.
class Device {
 public:
  Device(int bookings, int entries) : bookings_(bookings) {
    std::string error;
    served_ = objstore::ObjectStore::Open(dir_ / "objectstore.db", error);
    listener_ = rapi::SocketListener::Listen(dir_ / "rapi.sock", error);
    if (!served_ || !listener_ || pipe(stop_) != 0) Fail(error);
    server_ = std::make_unique<rapi::RapiServer>(*served_, log_);
    serving_ = std::thread([this] { server_->Run(*listener_, stop_[0]); });
    client_ = std::make_unique<rapi::RapiClient>(std::make_unique<rapi::SocketDialer>(dir_ / "rapi.sock"));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    if (client_->CeRapiInitEx(&init) != rapi::S_OK || !init.heRapiInit->Wait(10s)) Fail("no connection");
    db_ = std::make_unique<connector::CCeDBDatabase>(*client_, store::kDatabaseName, store::kDatabaseType,
                                                     store::kSortOnKind | store::kSortOnParentId);
    if (!db_->Open(true, store::kSortOnKind)) Fail("the database did not open");
    tables_ = std::make_unique<connector::CLookupTableCache>(*db_, templates_);
    Seed(entries);
  }
  ~Device() {
    tables_.reset();
    db_.reset();
    client_.reset();
    (void)!write(stop_[1], "x", 1);
    serving_.join();
    close(stop_[0]);
    close(stop_[1]);
  }

  int bookings() const { return bookings_; }
  rapi::RapiClient& client() { return *client_; }
  connector::CCeDBDatabase& db() { return *db_; }
  connector::CLookupTableCache& tables() { return *tables_; }
  const connector::CRemoteTemplates& templates() const { return templates_; }
  std::filesystem::path file() const { return dir_ / "backup.ovb"; }
  std::filesystem::path store() const { return dir_ / "objectstore.db"; }
  std::filesystem::path reference() const { return dir_ / "reference.db"; }

  // Every record a restore of the device writes (the tables' records and
  // entries, the bookings) as the device stores them, read once, directly.
  const std::vector<std::vector<PropVal>>& records() {
    if (records_.empty()) {
      std::string error;
      auto direct = objstore::ObjectStore::Open(store(), error);
      objstore::CEOID oid = 0;
      const auto handle = direct->OpenDatabase(oid, store::kDatabaseName, store::kKindPropid);
      for (auto at = direct->Seek(handle, objstore::CEDB_SEEK_BEGINNING, 0); at;
           at = direct->Seek(handle, objstore::CEDB_SEEK_CURRENT, 1))
        direct->ReadRecord(handle, records_.emplace_back());
      direct->CloseHandle(handle);
    }
    return records_;
  }

  // The file's content, backed up once.
  const connector::backup::BackupContent& content() {
    if (!content_) {
      bench::QuietUi ui("backup_bench");
      if (!connector::backup::FullBackup(*db_, *tables_, ui, file()) || ui.failed) Fail("no backup");
      content_ = connector::backup::OpenBackup(file(), ui);
      if (!content_) Fail("the backup does not read");
    }
    return *content_;
  }

 private:
  [[noreturn]] static void Fail(const std::string& why) {
    std::cerr << "backup_bench: " << why << "\n";
    std::exit(1);
  }

  // Writes the entries and bookings directly into the store, in one transaction.
  void Seed(int entries) {
    const rapi::CEOID table = tables_->TableObjectId(connector::CLookupTableCache::IndexOf(store::kObjectsTable));
    std::string error;
    auto direct = objstore::ObjectStore::Open(store(), error);
    objstore::CEOID oid = 0;
    const auto handle = direct->OpenDatabase(oid, store::kDatabaseName, store::kKindPropid);
    if (!direct || table == 0 || handle == objstore::kInvalidHandle) Fail("the device cannot be seeded");
    objstore::TransactionScope transaction(*direct);
    std::vector<rapi::CEOID> objects;
    for (int i = 0; i < entries; ++i) {
      connector::CRemoteRecord entry;
      entry.Create(templates_, store::Kind::LookupEntry);
      entry.SetParentId(table);
      entry.SetString(store::lookup_entry::EntryName, "Objet " + std::to_string(i));
      objects.push_back(direct->WriteRecord(handle, 0, entry.ToPropVals()));
    }
    for (int i = 0; i < bookings_; ++i) {
      connector::CRemoteRecord booking;
      booking.Create(templates_, store::Kind::Booking);
      booking.SetString(store::booking::Name, "Boulangerie du march\xe9");
      booking.SetString(store::booking::Notes, "pain, croissants");
      booking.SetDouble(store::booking::Amount, 12.5 + i);
      booking.SetUInt16(store::booking::IsExpense, 1);
      if (!objects.empty()) booking.SetUInt32(store::booking::ObjectId, objects[i % objects.size()]);
      direct->WriteRecord(handle, 0, booking.ToPropVals());
    }
    if (!transaction.Commit()) Fail("the seed was not written");
    direct->CloseHandle(handle);
  }

  testing_support::TempDir dir_;
  int bookings_;
  std::ostringstream log_;
  std::unique_ptr<objstore::ObjectStore> served_;
  std::unique_ptr<rapi::SocketListener> listener_;
  std::unique_ptr<rapi::RapiServer> server_;
  std::thread serving_;
  int stop_[2] = {-1, -1};
  std::unique_ptr<rapi::RapiClient> client_;
  const connector::CRemoteTemplates templates_{kDate};
  std::unique_ptr<connector::CCeDBDatabase> db_;
  std::unique_ptr<connector::CLookupTableCache> tables_;
  std::vector<std::vector<PropVal>> records_;
  std::optional<connector::backup::BackupContent> content_;
};

Device& DeviceFor(const benchmark::State& state) {
  static std::map<std::pair<int, int>, std::unique_ptr<Device>> devices;
  const std::pair<int, int> key{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  auto& device = devices[key];
  if (!device) device = std::make_unique<Device>(key.first, key.second);
  return *device;
}

// The reference for the backup: every booking sought and read, one after
// the other, over the client alone.
void BareWalk(benchmark::State& state) {
  Device& device = DeviceFor(state);
  auto& client = device.client();
  rapi::CEPROPVAL kind{};
  kind.propid = store::kKindPropid;
  kind.val.uiVal = static_cast<std::uint16_t>(store::Kind::Booking);
  for (auto _ : state) {
    objstore::CEOID oid = 0;
    const rapi::HANDLE db = client.CeOpenDatabase(&oid, store::kDatabaseName, store::kKindPropid, 0, nullptr);
    std::uint8_t* bytes = nullptr;
    rapi::DWORD size = 0;
    std::int64_t read = 0;
    for (auto at = client.CeSeekDatabase(db, rapi::CEDB_SEEK_VALUEFIRSTEQUAL, kind, nullptr); at;
         at = client.CeSeekDatabase(db, rapi::CEDB_SEEK_VALUENEXTEQUAL, kind, nullptr)) {
      rapi::WORD count = 0;
      read += client.CeReadRecordProps(db, rapi::CEDB_ALLOWREALLOC, &count, nullptr, &bytes, &size) != 0;
    }
    rapi::LocalFree(bytes);
    client.CeCloseHandle(db);
    if (read != device.bookings()) state.SkipWithError("the walk missed bookings");
  }
  state.SetItemsProcessed(state.iterations() * device.bookings());
}

void Backup(benchmark::State& state) {
  Device& device = DeviceFor(state);
  for (auto _ : state) {
    bench::QuietUi ui("backup_bench");
    if (!connector::backup::FullBackup(device.db(), device.tables(), ui, device.file()) || ui.failed)
      state.SkipWithError("the backup failed");
  }
  state.SetItemsProcessed(state.iterations() * device.bookings());
}

// The reference for the restore: the device's records inserted into a new
// SQLite file made with the store's own tables and indexes, as the store
// sets its files up, in one transaction with one prepared statement.
void SqliteInsert(benchmark::State& state) {
  Device& device = DeviceFor(state);
  const auto& records = device.records();
  std::vector<std::string> schema;
  {
    sqlite3* from = nullptr;
    sqlite3_open(device.store().c_str(), &from);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(from, "SELECT sql FROM sqlite_master WHERE sql NOT NULL AND name != 'databases'"
                             " AND tbl_name = 'records'", -1, &query, nullptr);
    while (sqlite3_step(query) == SQLITE_ROW)
      schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
    sqlite3_close(from);
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    for (const char* end : {"", "-wal", "-shm"})
      std::filesystem::remove(device.reference().string() + end, ignored);
    sqlite3* db = nullptr;
    sqlite3_open(device.reference().c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    for (const std::string& sql : schema) sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    state.ResumeTiming();

    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO records(oid, db, m0, k0, m1, k1, props) VALUES(?, 1, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    std::int64_t oid = 1'000'000;
    bool ok = true;
    for (const auto& record : records) {
      sqlite3_bind_int64(insert, 1, ++oid);
      int column = 2;
      for (objstore::CEPROPID propid : {store::kKindPropid, store::kParentIdPropid}) {
        const objstore::SortKey key = objstore::SortKey::Find(record, propid);
        sqlite3_bind_int(insert, column++, key.present ? 0 : 1);
        if (key.present) sqlite3_bind_int64(insert, column++, key.number);
        else sqlite3_bind_null(insert, column++);
      }
      const std::string props = objstore::EncodeProps(record);
      sqlite3_bind_blob(insert, 6, props.data(), static_cast<int>(props.size()), SQLITE_TRANSIENT);
      ok = ok && sqlite3_step(insert) == SQLITE_DONE;
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    if (!ok) state.SkipWithError("an insert failed");
  }
  state.SetItemsProcessed(state.iterations() * device.bookings());
}

// The device emptied and rebuilt from its own backup: afterwards it holds
// the same bookings again.
void Restore(benchmark::State& state) {
  Device& device = DeviceFor(state);
  const auto& content = device.content();
  for (auto _ : state) {
    bench::QuietUi ui("backup_bench");
    if (!connector::backup::FullRestore(device.db(), device.tables(), device.templates(), ui, content) ||
        ui.failed)
      state.SkipWithError("the restore failed");
  }
  state.SetItemsProcessed(state.iterations() * device.bookings());
}

#define TALVERO_SIZES(bench)                                                             \
  BENCHMARK(bench)                                                                       \
      ->ArgsProduct({{kSmall, kLarge}, {0, kEntries}})                                   \
      ->Iterations(1)                                                                    \
      ->UseRealTime()                                                                    \
      ->Unit(benchmark::kMillisecond)
TALVERO_SIZES(BareWalk);
TALVERO_SIZES(Backup);
TALVERO_SIZES(SqliteInsert);
TALVERO_SIZES(Restore);

std::string Name(const char* bench, int bookings, int entries) {
  return std::string(bench) + "/" + std::to_string(bookings) + "/" + std::to_string(entries) +
         "/iterations:1/real_time";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<bench::RatioReporter::Pair> pairs;
  for (int entries : {0, kEntries})
    for (int bookings : {kSmall, kLarge}) {
      pairs.push_back({Name("Backup", bookings, entries), Name("BareWalk", bookings, entries)});
      pairs.push_back({Name("Restore", bookings, entries), Name("SqliteInsert", bookings, entries)});
    }
  for (int entries : {0, kEntries})
    for (const char* bench : {"Backup", "Restore", "BareWalk", "SqliteInsert"})
      pairs.push_back({Name(bench, kLarge, entries), Name(bench, kSmall, entries)});
  bench::RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
