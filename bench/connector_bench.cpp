// The connector beside the remote API it stands on, in the same run, over a
// real socket to a server thread of this process:
// - Connect with its list load (four tables of 1,000 entries each, and the
//   trips), pressed in the headless sheet, against a bare remote walk of the
//   same 4,000 entries;
// - the progress dialog moved and pumped after each of 100,000 records,
//   headless, against a bare remote walk of 100,000 records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "bench/ratio_reporter.h"
#include "connector/app/connector_ids.h"
#include "connector/app/connector_program.h"
#include "connector/app/connector_resources.h"
#include "connector/app/progress_dlg.h"
#include "platform/objstore/object_store.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/rapi_server.h"
#include "platform/rapi/socket_dialer.h"
#include "platform/rapi/socket_listener.h"
#include "platform/ui/automation/automation.h"
#include "platform/ui/headless/headless_backend.h"
#include "store/record_templates.h"
#include "store/schema.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using objstore::PropVal;

// Entries in each list table. The list benchmarks expect 4 * 1,000 = 4,000 items, so the literal 4
// there must keep matching the length of kListTables.
constexpr int kEntriesPerTable = 1'000;
constexpr int kRecords = 100'000;
constexpr std::uint32_t kListTables[] = {store::kExpenseTypesTable, store::kIncomeTypesTable,
                                         store::kAccountsTable, store::kObjectsTable};
// The database is opened sorted on the kind, which is what lets RemoteWalk seek straight to the
// records of one kind.
const objstore::SortOrder kOrders[] = {{store::kKindPropid, 0}, {store::kParentIdPropid, 0}};

// A device store served on a socket by a server thread of this process.
class Device {
 public:
  // Opens the same file twice: direct_ writes records from the benchmark's thread, while served_
  // belongs to the server thread. The listener exists before that thread starts, so a client can
  // dial as soon as the constructor returns.
  Device() {
    std::string error;
    direct_ = objstore::ObjectStore::Open(dir_ / "objectstore.db", error);
    served_ = objstore::ObjectStore::Open(dir_ / "objectstore.db", error);
    listener_ = rapi::SocketListener::Listen(socket(), error);
    if (!direct_ || !served_ || !listener_ || pipe(stop_) != 0) {
      std::cerr << "connector_bench: " << error << "\n";
      std::exit(1);
    }
    server_ = std::make_unique<rapi::RapiServer>(*served_, log_);
    // Run gets the read end of the pipe; the byte the destructor writes to the other end is its
    // signal to return.
    serving_ = std::thread([this] { server_->Run(*listener_, stop_[0]); });
    direct_->CreateDatabase(store::kDatabaseName, 0, kOrders);
    objstore::CEOID oid = 0;
    db_ = direct_->OpenDatabase(oid, store::kDatabaseName, store::kKindPropid);
  }
  // The order matters: the byte wakes the server, join waits until it has stopped using the pipe
  // and the members, and only then are the descriptors closed.
  ~Device() {
    (void)!write(stop_[1], "x", 1);
    serving_.join();
    close(stop_[0]);
    close(stop_[1]);
  }

  objstore::CEOID Write(std::vector<PropVal> record) { return direct_->WriteRecord(db_, 0, record); }
  std::filesystem::path socket() const { return dir_ / "rapi.sock"; }

 private:
  // Declared first and so destroyed last, after the stores and the listener whose files lie in it.
  testing_support::TempDir dir_;
  std::ostringstream log_;
  std::unique_ptr<objstore::ObjectStore> direct_, served_;
  std::unique_ptr<rapi::SocketListener> listener_;
  std::unique_ptr<rapi::RapiServer> server_;
  std::thread serving_;
  int stop_[2] = {-1, -1};
  objstore::DbHandle db_ = 0;
};

const store::RecordTemplates& Templates() {
  static const store::RecordTemplates templates(0x01D9'0000'0000'0000);
  return templates;
}

// The four tables with their entries.
Device& ListsDevice() {
  // Filled on the first call and never deleted, so its server thread keeps serving until the
  // process ends.
  static Device* device = [] {
    auto* made = new Device;
    for (std::uint32_t number : kListTables) {
      auto table = Templates().NewRecord(store::Kind::LookupTable);
      for (PropVal& prop : table)
        if (prop.Number() == store::lookup_table::TableId) prop.number = number;
      // The table goes in before its entries because each of them carries this object id as its
      // parent.
      const objstore::CEOID table_id = made->Write(table);
      for (int i = 0; i < kEntriesPerTable; ++i) {
        auto entry = Templates().NewRecord(store::Kind::LookupEntry);
        for (PropVal& prop : entry) {
          if (prop.Number() == store::kParentIdProperty) prop.number = table_id;
          // Names repeat every 130 entries: i = 27 gives "Entrée B 7", and i = 0 and i = 130 both
          // give "Entrée A 0".
          if (prop.Number() == store::lookup_entry::EntryName)
            prop.text = u"Entr\u00e9e " + std::u16string(1, u'A' + i % 26) + u" " +
                        std::u16string(1, u'0' + i % 10);
        }
        made->Write(entry);
      }
    }
    return made;
  }();
  return *device;
}

// 100,000 bookings.
Device& RecordsDevice() {
  static Device* device = [] {
    auto* made = new Device;
    // One record is built and written over and over, so the bookings differ only in their object
    // ids.
    const auto booking = Templates().NewRecord(store::Kind::Booking);
    for (int i = 0; i < kRecords; ++i) made->Write(booking);
    return made;
  }();
  return *device;
}

// Every record of `kind` read over the remote API, as a walk does.
int RemoteWalk(const std::filesystem::path& socket, store::Kind kind) {
  // Each walk makes its own connection, so the connection's cost is part of the measured time. A
  // failed connection returns -1, which matches no expected count and makes the caller report an
  // error.
  rapi::RapiClient client(std::make_unique<rapi::SocketDialer>(socket));
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
  // CeRapiInitEx returns before the connection is made; the event signals its completion, and the
  // wait is limited to ten seconds.
  if (client.CeRapiInitEx(&init) != rapi::S_OK || !init.heRapiInit->Wait(10s)) return -1;
  objstore::CEOID oid = 0;
  const rapi::HANDLE db = client.CeOpenDatabase(&oid, store::kDatabaseName, store::kKindPropid, 0, nullptr);
  rapi::CEPROPVAL value{};
  // The sought property has to be the one the database was opened sorted on.
  value.propid = store::kKindPropid;
  value.val.uiVal = static_cast<std::uint16_t>(kind);
  std::uint8_t* buffer = nullptr;
  rapi::DWORD size = 0;
  int read = 0;
  // The first seek finds the first record of the kind, and each later one moves to the next with
  // an equal value; object id 0 ends the loop.
  for (auto at = client.CeSeekDatabase(db, rapi::CEDB_SEEK_VALUEFIRSTEQUAL, value, nullptr); at;
       at = client.CeSeekDatabase(db, rapi::CEDB_SEEK_VALUENEXTEQUAL, value, nullptr)) {
    rapi::WORD count = 0;
    // The null property list asks for all properties. With CEDB_ALLOWREALLOC the call allocates
    // the buffer and enlarges it when needed, so one buffer serves the whole walk and is freed
    // once after it. A failed read returns 0 and is not counted.
    read += client.CeReadRecordProps(db, rapi::CEDB_ALLOWREALLOC, &count, nullptr, &buffer, &size) != 0;
  }
  rapi::LocalFree(buffer);
  client.CeCloseHandle(db);
  return read;
}

void WalkListEntries(benchmark::State& state) {
  // Fetched ahead of the loop, so that filling the device is not timed.
  Device& device = ListsDevice();
  for (auto _ : state) {
    if (RemoteWalk(device.socket(), store::Kind::LookupEntry) != 4 * kEntriesPerTable)
      state.SkipWithError("the walk missed entries");
  }
  state.SetItemsProcessed(state.iterations() * 4 * kEntriesPerTable);
}

void ConnectAndLoadLists(benchmark::State& state) {
  Device& device = ListsDevice();
  ui::ResourceChain resources;
  resources.Link(connector::ConnectorResources());
  for (auto _ : state) {
    // Building and starting the program stay outside the measurement; the clock runs from the
    // press on Connect.
    state.PauseTiming();
    ui::Automation run(resources);
    // Copied into the lambda, so the running program does not depend on this local.
    const std::filesystem::path socket = device.socket();
    run.Start([socket](ui::WindowSystem& system) { return connector::RunConnector(system, socket); });
    state.ResumeTiming();
    if (!run.Click(connector::ids::IDC_CONNECT).ok() || !run.ExpectNone().ok())
      state.SkipWithError("Connect did not load the lists");
    state.PauseTiming();
    run.Shutdown();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 4 * kEntriesPerTable);
}

void WalkRecords(benchmark::State& state) {
  Device& device = RecordsDevice();
  for (auto _ : state) {
    if (RemoteWalk(device.socket(), store::Kind::Booking) != kRecords)
      state.SkipWithError("the walk missed records");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void UpdateProgress(benchmark::State& state) {
  ui::ResourceChain resources;
  resources.Link(connector::ConnectorResources());
  ui::HeadlessBackend backend;
  ui::WindowSystem system(backend, resources);
  for (auto _ : state) {
    // Creating the dialog is timed too, but it happens once per 100,000 updates.
    connector::CProgressDlg progress(system);
    progress.SetText(u"Sauvegarde des \u00e9critures...");
    progress.SetRange(0, kRecords);
    progress.Create();
    // Counts from 1, so that the last update reaches the upper end of the range.
    for (int i = 1; i <= kRecords; ++i) {
      progress.SetPosition(i);
      progress.Pump();
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// Real time is needed because the server works on another thread. These settings also become part
// of the benchmark's name, so a changed MinTime or Iterations must be carried over to the names
// given to the reporter in main.
BENCHMARK(WalkListEntries)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ConnectAndLoadLists)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(WalkRecords)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(UpdateProgress)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Targets: the first ratio within 1.5; the second at most 0.05.
  bench::RatioReporter reporter({{"ConnectAndLoadLists/min_time:1.000/real_time",
                                  "WalkListEntries/min_time:1.000/real_time"},
                                 {"UpdateProgress/iterations:3/real_time",
                                  "WalkRecords/iterations:3/real_time"}});
  // Must come before PrintRatios, since the reporter receives the times during this run.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
