// Archiving every booking of a device served by rapisrv over its socket
// (the selection's walk, the selected bookings read again, the file written,
// synced and renamed, the deletes in one transaction), beside a bare remote
// walk of the bookings (kind 10) reading every record with CKindCursor, in
// the same run. Targets: the archive within 4x of the walk; its cost per
// booking at 100,000 within 1.5x of that at 10,000.
// Each measure runs on a device of its own, seeded beforehand (untimed): the
// lookup tables as Orvendal makes them, then the bookings in one transaction,
// naming accounts, types and objects in turn, over a year of dates.
#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <string>

#include "bench/quiet_ui.h"
#include "bench/ratio_reporter.h"
#include "bench/seeded_device.h"
#include "connector/app/connector_resources.h"
#include "connector/archive/archive.h"
#include "connector/archive/selection.h"
#include "connector/ce_db_database.h"
#include "connector/kind_cursor.h"
#include "connector/lookup_list.h"
#include "device/shell/orvendal_resources.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/socket_dialer.h"
#include "platform/sys/text.h"
#include "platform/ui/resource_chain.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "tests/platform/rapi/rapisrv_process.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
constexpr sys::FileTime kDay = 864'000'000'000ull;

shell::OrvendalResources& Resources() {
  static shell::OrvendalResources resources;
  std::string error;
  if (!resources.EnsureLoaded(&error)) {
    std::cerr << "archive_bench: " << error << "\n";
    std::exit(1);
  }
  return resources;
}

// A device folder holding `bookings` bookings, served by rapisrv on a
// socket, with the connector's database open on it.
class Device {
 public:
  explicit Device(int bookings) : bookings_(bookings) {
    Seed();
    server_ = std::make_unique<rapi::testing::RapisrvProcess>(dir_.path(), dir_ / "rapi.sock",
                                                              dir_ / "rapisrv.log");
    if (!server_->WaitUntilListening()) Fail("rapisrv did not start");
    client_ = std::make_unique<rapi::RapiClient>(std::make_unique<rapi::SocketDialer>(dir_ / "rapi.sock"));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    if (client_->CeRapiInitEx(&init) != rapi::S_OK || !init.heRapiInit->Wait(10s)) Fail("no connection");
    db_ = std::make_unique<connector::CCeDBDatabase>(*client_, store::kDatabaseName, store::kDatabaseType,
                                                     store::kSortOnKind | store::kSortOnParentId);
    if (!db_->Open(true, store::kSortOnKind)) Fail("the database did not open");
  }
  ~Device() {
    db_.reset();
    client_.reset();
  }

  int bookings() const { return bookings_; }
  connector::CCeDBDatabase& db() { return *db_; }
  std::filesystem::path file() const { return dir_ / "archive.ova"; }

 private:
  [[noreturn]] static void Fail(const std::string& why) {
    std::cerr << "archive_bench: " << why << "\n";
    std::exit(1);
  }

  void Seed() {
    bench::SeededDevice seeded(dir_.path(), Resources().chain());
    if (!seeded.ok()) Fail("the device cannot be seeded");
    auto& access = seeded.access();
    const auto ids = [&](std::uint32_t table) {
      std::vector<store::CEOID> ids;
      for (const auto& entry : store::EntriesOf(access, table)) ids.push_back(entry.id);
      if (ids.empty()) Fail("an empty lookup table");
      return ids;
    };
    const auto accounts = ids(store::kAccountsTable), expenseTypes = ids(store::kExpenseTypesTable),
               incomeTypes = ids(store::kIncomeTypesTable), objects = ids(store::kObjectsTable);
    namespace field = store::booking;
    auto& database = seeded.database();
    if (!database.BeginTransaction()) Fail("no transaction for the seed");
    for (int i = 0; i < bookings_; ++i) {
      auto booking = store::BudgetRecord::New(seeded.templates(), store::Kind::Booking);
      booking.SetString(field::Name, sys::FromUtf8("Boulangerie du marché " + std::to_string(i)));
      booking.SetString(field::Notes, u"pain, croissants");
      booking.SetDouble(field::Amount, 12.5 + i % 100);
      const bool expense = i % 3 != 0;
      booking.SetUInt16(field::IsExpense, expense ? 1 : 0);
      booking.SetUInt32(field::AccountId, accounts[i % accounts.size()]);
      booking.SetUInt32(expense ? field::ExpenseTypeId : field::IncomeTypeId,
                        expense ? expenseTypes[i % expenseTypes.size()] : incomeTypes[i % incomeTypes.size()]);
      booking.SetUInt32(field::ObjectId, objects[i % objects.size()]);
      booking.SetFileTime(field::Date, kFirstDay + (i % 365) * kDay);
      if (database.AddRecord(booking) == 0) Fail("a booking was not written");
    }
    if (!database.CommitTransaction()) Fail("the seed was not committed");
  }

  testing_support::TempDir dir_;
  int bookings_;
  std::unique_ptr<rapi::testing::RapisrvProcess> server_;
  std::unique_ptr<rapi::RapiClient> client_;
  std::unique_ptr<connector::CCeDBDatabase> db_;
};

// Runs `measured` once per iteration on a device of its own, seeded and
// served beforehand: the archive empties its device, and the reference then
// starts from a server as fresh as the archive's.
template <class Measured>
void OnFreshDevices(benchmark::State& state, Measured measured) {
  const int bookings = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto device = std::make_unique<Device>(bookings);
    state.ResumeTiming();
    measured(*device);
    state.PauseTiming();
    device.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * bookings);
}

// The reference: every booking walked and read over the socket.
void BareWalk(benchmark::State& state) {
  OnFreshDevices(state, [&state](Device& device) {
    int read = 0;
    connector::CKindCursor cursor(device.db(), store::Kind::Booking);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) ++read;
    if (read != device.bookings() || cursor.error() != 0) state.SkipWithError("the walk missed bookings");
  });
}

// Every booking selected (every account and type, the whole year) and
// archived; the device is left without bookings.
void Archive(benchmark::State& state) {
  OnFreshDevices(state, [&state](Device& device) {
    bench::QuietUi ui("archive_bench");
    std::vector<rapi::CEOID> selected;
    const connector::archive::SelectionCriteria all{connector::kAllItemData, connector::kAllItemData,
                                                    connector::kAllItemData, kFirstDay,
                                                    kFirstDay + 365 * kDay};
    if (!connector::archive::SelectRecords(device.db(), store::Kind::Booking, all, ui, selected) ||
        static_cast<int>(selected.size()) != device.bookings())
      state.SkipWithError("the selection missed bookings");
    else if (!connector::archive::ArchiveRecords(device.db(), ui, connector::archive::ArchiveType::kBookings,
                                                 selected, device.file()) ||
             ui.failed)
      state.SkipWithError("the archive failed");
  });
}

BENCHMARK(BareWalk)->Arg(kSmall)->Arg(kLarge)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Archive)->Arg(kSmall)->Arg(kLarge)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

std::string Name(const char* bench, int bookings) {
  return std::string(bench) + "/" + std::to_string(bookings) + "/iterations:3/real_time";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Targets: the first two ratios within 4; the third within 1.5.
  bench::RatioReporter reporter({
      {Name("Archive", kSmall), Name("BareWalk", kSmall)},
      {Name("Archive", kLarge), Name("BareWalk", kLarge)},
      {Name("Archive", kLarge), Name("Archive", kSmall)},
      {Name("BareWalk", kLarge), Name("BareWalk", kSmall)},
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
