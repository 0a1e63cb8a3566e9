// The QIF import beside what it stands on, in the same run:
// - the reader alone beside a bare read of the same file that only counts
//   its line ends (MB/s shown for both); target: within 5x;
// - the import of a generated 100,000-transaction statement to a device
//   served by rapisrv over its socket, beside the object store adding the
//   same bookings in one transaction in this process; target: at least half
//   its rate (ratio at most 2);
// - the cost per transaction at 100,000 beside 10,000, with the generated
//   memos and with every memo different; target: within 1.5x.
// Generated statement (seed 42): 8 accounts, 25 categories, 200 memos, 70%
// expenses, dates from 2020 to 2024, month first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "bench/quiet_ui.h"
#include "bench/ratio_reporter.h"
#include "connector/app/connector_resources.h"
#include "connector/ce_db_database.h"
#include "connector/lookup_table_cache.h"
#include "connector/qif/qif_import.h"
#include "connector/remote_record.h"
#include "platform/objstore/object_store.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/socket_dialer.h"
#include "platform/ui/format_text.h"
#include "platform/ui/resource_chain.h"
#include "store/record_templates.h"
#include "store/schema.h"
#include "tests/platform/rapi/rapisrv_process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using connector::qif::DayOrder;
using connector::qif::Statement;

constexpr int kLarge = 100'000;
constexpr int kSmall = 10'000;

// The static folder is built at the first call and lives until the program exits, so a statement
// written for one benchmark is still there for the next.
testing_support::TempDir& Folder() {
  static testing_support::TempDir dir;
  return dir;
}

// The generated statement of `transactions` transactions, written once.
std::filesystem::path Generated(int transactions, bool distinct_memos) {
  // Both parameters are part of the name, so the variants never share a file: 10,000 transactions
  // with distinct memos give statement-10000-distinct.qif.
  const auto path = Folder() / ("statement-" + std::to_string(transactions) +
                                (distinct_memos ? "-distinct" : "") + ".qif");
  if (std::filesystem::exists(path)) return path;
  // The standard fixes the engine's sequence for a seed but leaves uniform_int_distribution to the
  // library, so the statement repeats with one library and may differ with another.
  std::mt19937 random(42);
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  std::ofstream out(path, std::ios::binary);
  int account = -1;
  for (int i = 0; i < transactions; ++i) {
    const int next = pick(8);
    // The header is written only when the account changes, and -1 forces one before the first
    // transaction. With 8 accounts about 7 draws in 8 change it, so the large statement has
    // roughly 87,500 headers.
    if (next != account) {
      account = next;
      out << "!Account\r\nNCompte " << account << "\r\nTBank\r\n^\r\n!Type:Bank\r\n";
    }
    const bool expense = pick(100) < 70;
    // Expenses run from 100 to 30,099 cents and receipts from 100 to 300,099, so no amount is
    // zero.
    const int cents = 100 + pick(expense ? 30'000 : 300'000);
    char amount[32];
    // The sign is printed apart from the digits, which keeps the division and remainder on a
    // positive number: an expense of 1205 cents becomes -12.05.
    std::snprintf(amount, sizeof amount, "%s%d.%02d", expense ? "-" : "", cents / 100, cents % 100);
    // Days stop at 28 so that each date exists in every month. Since C++17 the operands of << are
    // evaluated left to right, which fixes the order of the draws. A distinct memo makes no draw,
    // so after the first memo the two variants differ in their other fields too.
    out << "D" << 1 + pick(12) << "/" << 1 + pick(28) << "/" << 2020 + pick(5) << "\r\n"
        << "T" << amount << "\r\n"
        << "PB\u00e9n\u00e9ficiaire " << pick(500) << "\r\n"
        << "M"
        << (distinct_memos ? "Note " + std::to_string(i) : "M\u00e9mo " + std::to_string(pick(200)))
        << "\r\n"
        << "L" << (expense ? "D\u00e9pense " : "Recette ") << pick(25) << "\r\n^\r\n";
  }
  // The stream is closed and flushed as it goes out of scope here, before the caller can open the
  // path.
  return path;
}

// The day order must match Generated, which writes the month first; a date such as 3/14/2022 has
// no meaning the other way round.
Statement Parsed(int transactions, bool distinct_memos) {
  return connector::qif::ReadStatementFile(Generated(transactions, distinct_memos),
                                           DayOrder::kMonthFirst);
}

void BareRead(benchmark::State& state) {
  const auto path = Generated(kLarge, false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Opening, sizing and allocating are repeated in every iteration, because ParseStatement also
    // starts from the path each time.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string content(std::filesystem::file_size(path), '\0');
    bytes = std::fread(content.data(), 1, content.size(), file);
    std::fclose(file);
    std::size_t ends = 0;
    // Each CR, LF and NUL counts by itself, so a CRLF pair adds two; the sum only has to force a
    // look at every byte.
    for (char c : content) ends += c == '\r' || c == '\n' || c == '\0';
    // Without this the compiler could drop the counting loop, as nothing else uses its result.
    benchmark::DoNotOptimize(ends);
  }
  state.SetBytesProcessed(state.iterations() * bytes);
  // Bytes are also reported as items because RatioReporter reads only the item rate; its ns/item
  // is then nanoseconds per byte.
  state.SetItemsProcessed(state.iterations() * bytes);
}

void ParseStatement(benchmark::State& state) {
  const auto path = Generated(kLarge, false);
  for (auto _ : state) {
    const Statement statement = connector::qif::ReadStatementFile(path, DayOrder::kMonthFirst);
    // A read that stops early would otherwise pass for a fast one.
    if (statement.bookings.size() != kLarge) state.SkipWithError("the statement did not read");
  }
  // This is the same file and the same unit as in BareRead, so the ratio compares the cost per
  // byte.
  const auto bytes = std::filesystem::file_size(path);
  state.SetBytesProcessed(state.iterations() * bytes);
  state.SetItemsProcessed(state.iterations() * bytes);
}

// The import to a fresh device over rapisrv's socket; the statement is read
// beforehand (the reader has its own measure).
void Import(benchmark::State& state, int transactions, bool distinct_memos) {
  const Statement statement = Parsed(transactions, distinct_memos);
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto device =
        Folder() / ("device-" + std::to_string(transactions) + "-" + std::to_string(++round));
    rapi::testing::RapisrvProcess server(device, device.string() + ".sock",
                                         device.string() + ".log");
    // The server must be listening before the client dials the same socket path.
    if (!server.WaitUntilListening()) state.SkipWithError("rapisrv did not start");
    rapi::RapiClient client(std::make_unique<rapi::SocketDialer>(device.string() + ".sock"));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    // CeRapiInitEx only starts the connection and hands back an event. The || makes sure the event
    // is waited on only after S_OK, for at most 10 seconds.
    if (client.CeRapiInitEx(&init) != rapi::S_OK || !init.heRapiInit->Wait(10s))
      state.SkipWithError("no connection");
    connector::CCeDBDatabase db(client, std::u16string(store::kDatabaseName), store::kDatabaseType,
                                store::kSortOnKind | store::kSortOnParentId);
    db.Open(true, store::kSortOnKind);
    const connector::CRemoteTemplates templates(0x01DA'0000'0000'0000);
    // The cache is built anew in each round, next to the new database, so it holds nothing from an
    // earlier import.
    connector::CLookupTableCache tables(db, templates);
    bench::QuietUi ui("qif_bench");
    state.ResumeTiming();
    if (connector::qif::ImportStatement(db, tables, templates, ui, statement, {}, false) !=
        connector::qif::ImportOutcome::kImported)
      state.SkipWithError("the import failed");
    state.PauseTiming();
    db.Close();
    client.CeRapiUninit();
    std::filesystem::remove_all(device);
    // PauseTiming and the library's own stop at the end of the loop both need a running timer, so
    // each round must resume before it ends.
    state.ResumeTiming();
  }
  // Counting transactions rather than rounds makes the 100,000 and 10,000 sizes comparable per
  // item.
  state.SetItemsProcessed(state.iterations() * transactions);
}

// The same bookings added by the object store in this process, in one
// transaction: the records built beforehand, only the writes measured.
void StoreAdds(benchmark::State& state) {
  const Statement statement = Parsed(kLarge, false);
  const store::RecordTemplates templates(0x01DA'0000'0000'0000);
  std::vector<std::vector<objstore::PropVal>> records;
  for (const connector::qif::Booking& booking : statement.bookings) {
    auto& record = records.emplace_back(templates.NewRecord(store::Kind::Booking));
    // The template supplies the full set of booking properties; only those matched by number below
    // are replaced.
    for (objstore::PropVal& prop : record) {
      namespace b = store::booking;
      // The amount is stored without its sign, which goes to IsExpense: -1205 hundredths become
      // 12.05 with IsExpense 1.
      if (prop.Number() == b::Amount)
        prop.blob = store::EncodeDouble(std::abs(booking.hundredths) / 100.0);
      if (prop.Number() == b::Name) prop.text = statement.Text(booking.name);
      if (prop.Number() == b::Date) prop.number = booking.date;
      if (prop.Number() == b::IsExpense) prop.number = booking.hundredths < 0;
      if (prop.Number() == b::ObjectId || prop.Number() == b::AccountId) prop.number = 1000;
    }
  }
  // The import's database is also sorted on kind and parent id, so both sides keep the same orders
  // up to date while adding.
  const objstore::SortOrder orders[] = {{store::kKindPropid, 0}, {store::kParentIdPropid, 0}};
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto file = Folder() / ("store-" + std::to_string(++round) + ".db");
    std::string error;
    auto store = objstore::ObjectStore::Open(file, error);
    store->CreateDatabase(store::kDatabaseName, 0, orders);
    objstore::CEOID oid = 0;
    const auto db = store->OpenDatabase(oid, store::kDatabaseName, store::kKindPropid);
    state.ResumeTiming();
    {
      // The inner block ends the transaction scope before the handle and the store are closed
      // below.
      objstore::TransactionScope transaction(*store);
      for (const auto& record : records) store->WriteRecord(db, 0, record);
      // The commit is timed too, since the adds are not complete without it.
      if (!transaction.Commit()) state.SkipWithError("the store's commit failed");
    }
    state.PauseTiming();
    // The handle goes first, then the store, and only then is its file removed.
    store->CloseHandle(db);
    store.reset();
    std::filesystem::remove(file);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLarge);
}

void ImportLarge(benchmark::State& state) { Import(state, kLarge, false); }
void ImportSmall(benchmark::State& state) { Import(state, kSmall, false); }
void ImportLargeDistinctMemos(benchmark::State& state) { Import(state, kLarge, true); }
void ImportSmallDistinctMemos(benchmark::State& state) { Import(state, kSmall, true); }

// These settings become part of the reported names, such as BareRead/min_time:1.000/real_time, and
// main looks the results up by those strings, so both must change together. Real time is used
// because the import's server works in another process, whose CPU time is not counted here.
BENCHMARK(BareRead)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ParseStatement)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(StoreAdds)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportLarge)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportSmall)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ImportLargeDistinctMemos)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportSmallDistinctMemos)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Targets: the first ratio within 5; the second at most 2; the last two within 1.5.
  bench::RatioReporter reporter({
      {"ParseStatement/min_time:1.000/real_time", "BareRead/min_time:1.000/real_time"},
      {"ImportLarge/iterations:3/real_time", "StoreAdds/iterations:3/real_time"},
      {"ImportLarge/iterations:3/real_time", "ImportSmall/iterations:10/real_time"},
      {"ImportLargeDistinctMemos/iterations:3/real_time",
       "ImportSmallDistinctMemos/iterations:10/real_time"},
  });
  // The reporter takes the place of the default console one and must see all the runs before
  // PrintRatios can divide them.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
