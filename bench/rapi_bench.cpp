// The remote API over its Unix socket against the same work done in-process
// on the object store, in the same run: adding bookings, walking the
// bookings (kind 10) reading every record, and reading each booking by object
// id (one seek and one read). Each at 10,000 and 100,000 records: the ratio
// of the two sizes' cost per record shows whether it stays flat.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include "bench/ratio_reporter.h"
#include "platform/objstore/object_store.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/rapi_server.h"
#include "platform/rapi/socket_dialer.h"
#include "platform/rapi/socket_listener.h"
#include "store/record_templates.h"
#include "store/schema.h"
#include "tests/support/temp_dir.h"

namespace {

using objstore::PropVal;
using namespace std::chrono_literals;

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
const objstore::SortOrder kOrders[] = {{store::kKindPropid, 0}, {store::kParentIdPropid, 0}};

// Only the amount depends on i, so SampleBooking(4) holds 16.5 and the texts and account stay the
// same. The templates are built once, at the first call.
std::vector<PropVal> SampleBooking(int i) {
  static const store::RecordTemplates templates(0x01D9'0000'0000'0000);
  auto booking = templates.NewRecord(store::Kind::Booking);
  for (PropVal& prop : booking) {
    if (prop.Number() == store::booking::Amount) prop.blob = store::EncodeDouble(12.5 + i);
    if (prop.Number() == store::booking::Name) prop.text = u"Boulangerie du march\u00e9";
    if (prop.Number() == store::booking::Notes) prop.text = u"pain, croissants";
    if (prop.Number() == store::booking::AccountId) prop.number = 3;
  }
  return booking;
}

// A device holding `records` bookings, opened directly and served on a socket
// by a server thread of this process.
class Device {
 public:
  explicit Device(int records) {
    std::string error;
    // The same file is opened twice: the benchmark's thread works through direct_ and the server's
    // thread through served_, so the two threads share no store object.
    direct_ = objstore::ObjectStore::Open(dir_ / "objectstore.db", error);
    served_ = objstore::ObjectStore::Open(dir_ / "objectstore.db", error);
    listener_ = rapi::SocketListener::Listen(dir_ / "rapi.sock", error);
    // The pipe is made only when both stores and the listener are there, as || stops at the first
    // failure. Its read end tells the server when to stop.
    if (!direct_ || !served_ || !listener_ || pipe(stop_) != 0) {
      std::cerr << "rapi_bench: " << error << "\n";
      std::exit(1);
    }
    server_ = std::make_unique<rapi::RapiServer>(*served_, log_);
    // Run blocks, so it gets its own thread, which must be started before the client connects
    // below.
    serving_ = std::thread([this] { server_->Run(*listener_, stop_[0]); });
    client_ = std::make_unique<rapi::RapiClient>(std::make_unique<rapi::SocketDialer>(dir_ / "rapi.sock"));
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    if (client_->CeRapiInitEx(&init) != rapi::S_OK || !init.heRapiInit->Wait(10s)) std::exit(1);

    // The database has to exist before either side can open it by name.
    direct_->CreateDatabase(store::kDatabaseName, 0, kOrders);
    directDb_ = OpenDirect(store::kDatabaseName);
    remoteDb_ = OpenRemote(store::kDatabaseName);
    // The bookings are added through the direct store, outside any timed loop, and their ids are
    // kept in the order of writing for the reads by id.
    for (int i = 0; i < records; ++i) oids_.push_back(direct_->WriteRecord(directDb_, 0, SampleBooking(i)));
  }
  ~Device() {
    // The client goes first, so its connection ends before the server is told to stop. The byte
    // written to the pipe then wakes Run, and the thread is joined before the pipe it reads from
    // is closed; a thread still joinable at its destruction would end the program.
    client_.reset();
    (void)!write(stop_[1], "x", 1);
    serving_.join();
    close(stop_[0]);
    close(stop_[1]);
  }

  objstore::DbHandle OpenDirect(const char16_t* name) {
    objstore::CEOID oid = 0;
    // An id of 0 asks for the database by name. The sort on kind is what the walk's seeks by kind
    // rely on.
    return direct_->OpenDatabase(oid, name, store::kKindPropid);
  }
  rapi::HANDLE OpenRemote(const char16_t* name) {
    objstore::CEOID oid = 0;
    // Flags of 0 leave out CEDB_AUTOINCREMENT, so reading a record does not move the position; the
    // benchmarks move it with their own seeks.
    return client_->CeOpenDatabase(&oid, name, store::kKindPropid, 0, nullptr);
  }

  objstore::ObjectStore& direct() { return *direct_; }
  rapi::RapiClient& client() { return *client_; }
  objstore::DbHandle directDb() const { return directDb_; }
  rapi::HANDLE remoteDb() const { return remoteDb_; }
  const std::vector<objstore::CEOID>& oids() const { return oids_; }

 private:
  // Members are destroyed in reverse order, so the folder, declared first, outlasts the stores and
  // the listener whose files lie in it, and the log outlasts the server that was given it.
  testing_support::TempDir dir_;
  std::ostringstream log_;
  std::unique_ptr<objstore::ObjectStore> direct_, served_;
  std::unique_ptr<rapi::SocketListener> listener_;
  std::unique_ptr<rapi::RapiServer> server_;
  std::thread serving_;
  int stop_[2] = {-1, -1};
  std::unique_ptr<rapi::RapiClient> client_;
  objstore::DbHandle directDb_ = 0;
  rapi::HANDLE remoteDb_ = 0;
  std::vector<objstore::CEOID> oids_;
};

Device& DeviceWith(int records) {
  static std::map<int, std::unique_ptr<Device>> devices;
  // A size not seen before gets an empty pointer here and its device below. Later benchmarks of
  // that size reuse the device, and the setup stays out of the timing because they ask for it
  // before their loop.
  auto& device = devices[records];
  if (!device) device = std::make_unique<Device>(records);
  return *device;
}

// The remote side reads into one buffer it keeps, as the connector does.
struct ReadBuffer {
  ~ReadBuffer() { rapi::LocalFree(bytes); }
  std::uint8_t* bytes = nullptr;
  rapi::DWORD size = 0;
};

objstore::CEOID ReadRemote(rapi::RapiClient& client, rapi::HANDLE db, ReadBuffer& buffer) {
  rapi::WORD count = 0;
  // A null property list asks for all the properties. With CEDB_ALLOWREALLOC the call may replace
  // the buffer by a larger one, so the pointer and the size are passed by address and kept for the
  // next read. The result is the record's id, or 0 on failure.
  return client.CeReadRecordProps(db, rapi::CEDB_ALLOWREALLOC, &count, nullptr, &buffer.bytes, &buffer.size);
}

void WalkInProcess(benchmark::State& state) {
  Device& device = DeviceWith(static_cast<int>(state.range(0)));
  const PropVal kind = PropVal::UI2(store::kKindProperty, 10);
  auto& store = device.direct();
  for (auto _ : state) {
    // The vector is declared outside the walk so that its storage can be reused from record to
    // record.
    std::vector<PropVal> props;
    std::int64_t read = 0;
    // The first seek finds the first booking and each later one the next of the same kind; an id
    // of 0 ends the walk.
    for (auto oid = store.SeekValue(device.directDb(), objstore::CEDB_SEEK_VALUEFIRSTEQUAL, kind); oid;
         oid = store.SeekValue(device.directDb(), objstore::CEDB_SEEK_VALUENEXTEQUAL, kind))
      read += store.ReadRecord(device.directDb(), props) != 0;
    // The device's database holds bookings only, so a full walk reads exactly as many records as
    // the size asked for.
    if (read != state.range(0)) state.SkipWithError("the walk missed records");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void WalkOverSocket(benchmark::State& state) {
  Device& device = DeviceWith(static_cast<int>(state.range(0)));
  PropVal kindValue = PropVal::UI2(store::kKindProperty, 10);
  rapi::CEPROPVAL kind{};
  kind.propid = store::kKindPropid;
  kind.val.uiVal = 10;
  auto& client = device.client();
  for (auto _ : state) {
    // One buffer serves the whole walk and is freed at the end of the iteration.
    ReadBuffer buffer;
    std::int64_t read = 0;
    for (auto oid = client.CeSeekDatabase(device.remoteDb(), rapi::CEDB_SEEK_VALUEFIRSTEQUAL, kind, nullptr);
         oid; oid = client.CeSeekDatabase(device.remoteDb(), rapi::CEDB_SEEK_VALUENEXTEQUAL, kind, nullptr))
      read += ReadRemote(client, device.remoteDb(), buffer) != 0;
    if (read != state.range(0)) state.SkipWithError("the walk missed records");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadByIdInProcess(benchmark::State& state) {
  Device& device = DeviceWith(static_cast<int>(state.range(0)));
  auto& store = device.direct();
  for (auto _ : state) {
    std::vector<PropVal> props;
    for (objstore::CEOID oid : device.oids()) {
      store.Seek(device.directDb(), objstore::CEDB_SEEK_CEOID, oid);
      // Comparing the id, not just testing for nonzero, also catches a read from the wrong
      // position.
      if (store.ReadRecord(device.directDb(), props) != oid) state.SkipWithError("a record was not read");
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ReadByIdOverSocket(benchmark::State& state) {
  Device& device = DeviceWith(static_cast<int>(state.range(0)));
  auto& client = device.client();
  for (auto _ : state) {
    ReadBuffer buffer;
    for (objstore::CEOID oid : device.oids()) {
      // For this seek type the third argument is the object id itself, where the walk passes a
      // property value.
      client.CeSeekDatabase(device.remoteDb(), rapi::CEDB_SEEK_CEOID, oid, nullptr);
      if (ReadRemote(client, device.remoteDb(), buffer) != oid) state.SkipWithError("a record was not read");
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Adds into a database of its own, new for each run.
void AddInProcess(benchmark::State& state) {
  Device& device = DeviceWith(static_cast<int>(state.range(0)));
  auto& store = device.direct();
  static int runs = 0;
  // The counter runs on across the sizes, so the runs use AddDirecta, AddDirectb and so on.
  // Keeping the adds out of the device's main database leaves its count as the walks check it.
  const std::u16string name = u"AddDirect" + std::u16string(1, char16_t(u'a' + runs++));
  store.CreateDatabase(name, 0, kOrders);
  const auto db = device.OpenDirect(name.c_str());
  const auto booking = SampleBooking(1);
  for (auto _ : state)
    for (int i = 0; i < state.range(0); ++i)
      if (!store.WriteRecord(db, 0, booking)) state.SkipWithError("an add failed");
  store.CloseHandle(db);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void AddOverSocket(benchmark::State& state) {
  Device& device = DeviceWith(static_cast<int>(state.range(0)));
  auto& client = device.client();
  static int runs = 0;
  const std::u16string name = u"AddRemote" + std::u16string(1, char16_t(u'a' + runs++));
  // The temporary vector lives until the end of the full expression, so its data is valid during
  // the call. The two orders repeat kOrders, which gives both sides the same sorting work.
  client.CeCreateDatabase(name.c_str(), 0, 2,
                          std::vector<rapi::SORTORDERSPEC>{{store::kKindPropid, 0}, {store::kParentIdPropid, 0}}.data());
  const auto db = device.OpenRemote(name.c_str());
  const auto booking = SampleBooking(1);
  std::vector<rapi::CEPROPVAL> values;
  // The conversion is done once, before the loop. Texts and blobs are not copied: the values point
  // into booking, which must stay alive and unchanged while they are used. The casts are needed
  // because the structure's pointers are not const.
  for (const PropVal& prop : booking) {
    rapi::CEPROPVAL value{};
    value.propid = prop.propid;
    switch (prop.Type()) {
      case objstore::CEVT_LPWSTR: value.val.lpwstr = const_cast<char16_t*>(prop.text.c_str()); break;
      case objstore::CEVT_BLOB:
        value.val.blob = {static_cast<rapi::DWORD>(prop.blob.size()), const_cast<std::uint8_t*>(prop.blob.data())};
        break;
      case objstore::CEVT_FILETIME: value.val.filetime = prop.number; break;
      default: value.val.ulVal = prop.AsUI4(); break;
    }
    values.push_back(value);
  }
  // An id of 0 makes each write add a new record, so one iteration adds range(0) copies of the
  // same booking.
  for (auto _ : state)
    for (int i = 0; i < state.range(0); ++i)
      if (!client.CeWriteRecordProps(db, 0, static_cast<rapi::WORD>(values.size()), values.data()))
        state.SkipWithError("an add failed");
  client.CeCloseHandle(db);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One iteration already handles 10,000 or 100,000 records. Real time is needed because the server
// works in another thread, whose CPU time would not count for the benchmark's thread.
#define TALVERO_SIZES(bench) \
  BENCHMARK(bench)->Arg(kSmall)->Arg(kLarge)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond)
TALVERO_SIZES(WalkInProcess);
TALVERO_SIZES(WalkOverSocket);
TALVERO_SIZES(ReadByIdInProcess);
TALVERO_SIZES(ReadByIdOverSocket);
TALVERO_SIZES(AddInProcess);
TALVERO_SIZES(AddOverSocket);

// This rebuilds the name the library derives from the settings in TALVERO_SIZES, such as
// WalkOverSocket/10000/iterations:1/real_time. If the two disagree, PrintRatios finds no entry and
// leaves the pair out.
std::string Name(const char* bench, int records) {
  return std::string(bench) + "/" + std::to_string(records) + "/iterations:1/real_time";
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<bench::RatioReporter::Pair> pairs;
  // The first six pairs set the socket against the direct work at equal size.
  for (const char* work : {"Walk", "ReadById", "Add"}) {
    for (int records : {kSmall, kLarge})
      pairs.push_back({Name((std::string(work) + "OverSocket").c_str(), records),
                       Name((std::string(work) + "InProcess").c_str(), records)});
  }
  // Six more pairs set 100,000 records against 10,000 for the same benchmark; a ratio near 1 means
  // the cost per record stays flat.
  for (const char* bench : {"WalkOverSocket", "ReadByIdOverSocket", "AddOverSocket", "WalkInProcess",
                            "ReadByIdInProcess", "AddInProcess"})
    pairs.push_back({Name(bench, kLarge), Name(bench, kSmall)});
  bench::RatioReporter reporter(std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
