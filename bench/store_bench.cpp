// The record layer over the object store against the same work done directly
// on SQLite (same file settings: WAL, synchronous=NORMAL), on 100,000 bookings:
// adding them one transaction each, walking the kind reading every record,
// loading the first, middle and last by object id, deleting them all.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <memory>

#include "bench/ratio_reporter.h"
#include "platform/objstore/object_store.h"
#include "platform/objstore/prop_codec.h"
#include "store/budget_database.h"
#include "store/budget_record.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"

namespace {

// --records=N after the benchmark flags changes the count (for a quick run).
int kRecords = 100'000;

// Makes the directory on the first call and returns the same one afterwards, so both databases lie
// on the same file system. main removes it at the end.
std::filesystem::path BenchDir() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "talvero-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X characters, so it needs the mutable buffer of a
    // string.
    return std::filesystem::path(mkdtemp(pattern.data()));
  }();
  return dir;
}

// Only the amount depends on i, from 12.5 for the first booking to 100,011.5 for number 99,999;
// the other fields are the same throughout.
store::BudgetRecord SampleBooking(const store::RecordTemplates& templates, int i) {
  auto booking = store::BudgetRecord::New(templates, store::Kind::Booking);
  booking.SetDouble(store::booking::Amount, 12.5 + i);
  booking.SetString(store::booking::Name, u"Boulangerie du marché");
  booking.SetString(store::booking::Notes, u"pain, croissants");
  booking.SetUInt32(store::booking::AccountId, 3);
  booking.SetUInt16(store::booking::IsExpense, 1);
  return booking;
}

// The record layer's side: one store, the program's database, the ids written.
struct StoreSide {
  StoreSide() {
    std::string error;
    objects = objstore::ObjectStore::Open(BenchDir() / "objectstore.db", error);
    database = std::make_unique<store::BudgetDatabase>(objects.get(), store::kDatabaseName, 3, 0);
    database->OpenOrCreate(store::kSortOnKind);
  }
  std::unique_ptr<objstore::ObjectStore> objects;
  std::unique_ptr<store::BudgetDatabase> database;
  store::RecordTemplates templates{0};
  // Filled by StoreAddAll in the order of adding; StoreLoadById and StoreDeleteAll depend on it.
  std::vector<store::CEOID> oids;
};

StoreSide& Store() {
  static StoreSide side;
  return side;
}

// The reference: one table of (id, kind, props) with an index on (kind, id).
struct SqliteSide {
  // Opens a new database file and creates the table and its index. The index on (kind, id) lets
  // the walk find one kind already in id order.
  SqliteSide() {
    sqlite3_open((BenchDir() / "reference.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE t(id INTEGER PRIMARY KEY, kind INTEGER, props BLOB);"
                 "CREATE INDEX t_kind ON t(kind, id);",
                 nullptr, nullptr, nullptr);
    // Encoded once and bound for every row, so the reference's inserts do not include building or
    // encoding a record. Calling Store() here also makes that side exist first.
    const auto props = SampleBooking(Store().templates, 0).Properties();
    blob = objstore::EncodeProps(props);
  }
  // sqlite3_close refuses while prepared statements remain, so the benchmarks finalize theirs
  // before they return.
  ~SqliteSide() { sqlite3_close(db); }
  // The caller owns the statement and has to finalize it. The -1 makes SQLite read the text up to
  // its terminating zero.
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return stmt;
  }
  sqlite3* db = nullptr;
  std::string blob;
  std::vector<sqlite3_int64> ids;
};

SqliteSide& Sqlite() {
  static SqliteSide side;
  return side;
}

// Appends to oids on each pass, so it is registered with a single iteration; a second would store
// another full set. For the same reason the item count is not multiplied by the iterations.
void StoreAddAll(benchmark::State& state) {
  auto& s = Store();
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      auto booking = SampleBooking(s.templates, i);
      s.oids.push_back(s.database->AddRecord(booking));
    }
  }
  state.SetItemsProcessed(kRecords);
}

void SqliteAddAll(benchmark::State& state) {
  auto& s = Sqlite();
  // The kind is fixed at 10, the value SqliteWalk selects on; change both together.
  sqlite3_stmt* insert = s.Prepare("INSERT INTO t(kind, props) VALUES(10, ?)");
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) {
      // An explicit transaction around each row gives one commit per booking. IMMEDIATE takes the
      // write lock at the start rather than at the insert.
      sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      // SQLITE_STATIC means SQLite makes no copy, so the blob has to stay unchanged while it is
      // bound.
      sqlite3_bind_blob(insert, 1, s.blob.data(), static_cast<int>(s.blob.size()), SQLITE_STATIC);
      sqlite3_step(insert);
      // A statement that has been stepped needs a reset before it can be bound and run again.
      sqlite3_reset(insert);
      sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
      // The id column is an INTEGER PRIMARY KEY, so the last rowid is the new row's id.
      s.ids.push_back(sqlite3_last_insert_rowid(s.db));
    }
  }
  sqlite3_finalize(insert);
  state.SetItemsProcessed(kRecords);
}

void StoreWalkKind(benchmark::State& state) {
  auto& s = Store();
  for (auto _ : state) {
    double sum = 0;
    for (store::RecordCursor cursor(*s.database, store::Kind::Booking); !cursor.AtEnd(); cursor.Advance())
      sum += cursor.Current().GetDouble(store::booking::Amount);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void SqliteWalk(benchmark::State& state) {
  auto& s = Sqlite();
  sqlite3_stmt* walk = s.Prepare("SELECT id, props FROM t WHERE kind = 10 ORDER BY id");
  for (auto _ : state) {
    std::size_t bytes = 0;
    while (sqlite3_step(walk) == SQLITE_ROW) {
      std::vector<objstore::PropVal> props;
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(walk, 1));
      // Decoded before the next step, because the pointer from sqlite3_column_blob is valid only
      // until the statement moves on or is reset.
      objstore::DecodeProps({data, static_cast<std::size_t>(sqlite3_column_bytes(walk, 1))}, props);
      // Adds the number of decoded properties, which ties the result to the decoding.
      bytes += props.size();
    }
    // Rewinds the statement, so the next iteration starts at the first row again.
    sqlite3_reset(walk);
    benchmark::DoNotOptimize(bytes);
  }
  sqlite3_finalize(walk);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void StoreLoadById(benchmark::State& state) {
  auto& s = Store();
  // Maps the argument 0, 1 or 2 to the first, middle or last id. With 100,000 records the indexes
  // are 0, 49,999 and 99,999. The list must already be filled by StoreAddAll.
  const store::CEOID oid = s.oids[static_cast<std::size_t>(state.range(0)) * (kRecords - 1) / 2];
  for (auto _ : state) {
    // A fresh record per iteration, so nothing carries over from the previous load.
    store::BudgetRecord record;
    benchmark::DoNotOptimize(record.LoadRecord(oid, store::LoadBy::ObjectId, *s.database, store::Kind::Booking));
  }
  state.SetItemsProcessed(state.iterations());
}

void SqlitePointLookup(benchmark::State& state) {
  auto& s = Sqlite();
  sqlite3_stmt* read = s.Prepare("SELECT props FROM t WHERE id = ?");
  // One lookup in the middle, index 50,000 of 100,000, serves as the reference for the three
  // positions on the store's side.
  const sqlite3_int64 id = s.ids[s.ids.size() / 2];
  for (auto _ : state) {
    sqlite3_bind_int64(read, 1, id);
    std::vector<objstore::PropVal> props;
    if (sqlite3_step(read) == SQLITE_ROW) {
      const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(read, 0));
      objstore::DecodeProps({data, static_cast<std::size_t>(sqlite3_column_bytes(read, 0))}, props);
    }
    sqlite3_reset(read);
    benchmark::DoNotOptimize(props);
  }
  sqlite3_finalize(read);
  state.SetItemsProcessed(state.iterations());
}

// Empties the store but keeps the oids, so a second pass would go over ids already deleted. It
// runs as a single iteration.
void StoreDeleteAll(benchmark::State& state) {
  auto& s = Store();
  for (auto _ : state)
    for (store::CEOID oid : s.oids) store::DeleteRecordOfKind(*s.database, store::Kind::Booking, oid);
  state.SetItemsProcessed(kRecords);
}

void SqliteDeleteAll(benchmark::State& state) {
  auto& s = Sqlite();
  sqlite3_stmt* remove = s.Prepare("DELETE FROM t WHERE id = ?");
  for (auto _ : state) {
    // One transaction per row, matching the way SqliteAddAll wrote them.
    for (sqlite3_int64 id : s.ids) {
      sqlite3_exec(s.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      sqlite3_bind_int64(remove, 1, id);
      sqlite3_step(remove);
      sqlite3_reset(remove);
      sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    }
  }
  sqlite3_finalize(remove);
  state.SetItemsProcessed(kRecords);
}

}  // namespace

// Wall-clock time throughout: writes wait on the file, not on the processor.
BENCHMARK(StoreAddAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteAddAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
// Benchmarks run in the order they are registered. Reading has to follow the adding, which fills
// oids and ids, and come before the deleting. A filter that leaves out the adding also leaves
// these without their data.
BENCHMARK(StoreWalkKind)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteWalk)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
// The arguments choose the first, middle and last record and appear in the names as /0, /1 and /2.
BENCHMARK(StoreLoadById)->Arg(0)->Arg(1)->Arg(2)->UseRealTime();
BENCHMARK(SqlitePointLookup)->UseRealTime();
BENCHMARK(StoreDeleteAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteDeleteAll)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken the library's own flags out of argv, so what is left is searched
  // for the record count. The prefix is 10 characters long: "--records=500" sets 500. This must
  // come before the run, since the benchmarks read kRecords.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with("--records=")) kRecords = std::atoi(argv[i] + 10);
  // These names have to match the library's spelling, including the iteration counts and arguments
  // given at registration.
  bench::RatioReporter reporter({
      {"StoreAddAll/iterations:1/real_time", "SqliteAddAll/iterations:1/real_time"},
      {"StoreWalkKind/iterations:5/real_time", "SqliteWalk/iterations:5/real_time"},
      {"StoreLoadById/0/real_time", "SqlitePointLookup/real_time"},
      {"StoreLoadById/1/real_time", "SqlitePointLookup/real_time"},
      {"StoreLoadById/2/real_time", "SqlitePointLookup/real_time"},
      {"StoreDeleteAll/iterations:1/real_time", "SqliteDeleteAll/iterations:1/real_time"},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  std::error_code ec;
  // With the error code, a failed removal does not throw.
  std::filesystem::remove_all(BenchDir(), ec);
  return 0;
}
