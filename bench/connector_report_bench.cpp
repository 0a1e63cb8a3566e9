// The desktop's bookings report over rapisrv's socket beside the bare walk
// of the same bookings, in the same run; target: within 2x.
// - BareWalk: every booking read once by the kind cursor.
// - Report: what 10018 does for bookings: the page's selection (every
//   booking of the period), whose walk hands the report its rows, then the
//   document written (the object names from the objects list, the sum, the
//   file named and handed to the opener, here its log).
// - ReadByObjectId: the selected bookings read again one seek by object id
//   at a time, as the report would without the rows from the selection
//   walk: one exchange with the device per booking.
// 10,000 bookings, 50 objects in the objects table that they name in turn.
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench/quiet_ui.h"
#include "bench/ratio_reporter.h"
#include "connector/app/connector_ids.h"
#include "connector/app/connector_resources.h"
#include "connector/archive/selection.h"
#include "connector/batch_writer.h"
#include "connector/kind_cursor.h"
#include "connector/lookup_list_fill.h"
#include "connector/report/desktop_reports.h"
#include "platform/rapi/rapi_client.h"
#include "platform/rapi/socket_dialer.h"
#include "platform/ui/resource_chain.h"
#include "store/schema.h"
#include "tests/connector/fake_lookup_list.h"
#include "tests/platform/rapi/rapisrv_process.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace std::chrono_literals;

constexpr int kBookings = 10'000;
constexpr int kObjects = 50;
constexpr sys::FileTime kDate = 0x01DA'0000'0000'0000;

[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "connector_report_bench: " << why << "\n";
  std::exit(1);
}

// A device served by rapisrv holding the bookings, the connector's database
// open on it, and the objects list filled as Connect fills it.
class Device {
 public:
  Device()
      : server_(dir_ / "device", dir_ / "rapi.sock", dir_ / "rapisrv.log"),
        client_(std::make_unique<rapi::SocketDialer>(dir_ / "rapi.sock")),
        db_(client_, store::kDatabaseName, store::kDatabaseType,
            store::kSortOnKind | store::kSortOnParentId),
        tables_(db_, templates_) {
    if (!server_.WaitUntilListening()) Fail("rapisrv did not start");
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
    if (client_.CeRapiInitEx(&init) != rapi::S_OK || !init.heRapiInit->Wait(10s)) Fail("no connection");
    if (!db_.Open(true, store::kSortOnKind)) Fail("the database did not open");
    Seed();
  }

  connector::CCeDBDatabase& db() { return db_; }
  connector::LookupList& objects() { return objects_; }
  std::filesystem::path folder() const { return dir_ / "tmp"; }

 private:
  void Seed() {
    const rapi::CEOID table =
        tables_.TableObjectId(connector::CLookupTableCache::IndexOf(store::kObjectsTable));
    connector::BatchWriter entries(db_);
    for (int i = 0; i < kObjects; ++i) {
      connector::CRemoteRecord entry;
      entry.Create(templates_, store::Kind::LookupEntry);
      entry.SetParentId(table);
      entry.SetString(store::lookup_entry::EntryName, "Objet " + std::to_string(i));
      entries.Add(entry.ToPropVals());
    }
    if (table == 0 || !entries.Flush()) Fail("the objects were not written");
    connector::BatchWriter bookings(db_);
    for (int i = 0; i < kBookings; ++i) {
      connector::CRemoteRecord booking;
      booking.Create(templates_, store::Kind::Booking);
      booking.SetString(store::booking::Name, "Boulangerie du march\xe9");
      booking.SetString(store::booking::Notes, "pain, croissants");
      booking.SetDouble(store::booking::Amount, 12.5 + i);
      booking.SetUInt16(store::booking::IsExpense, i % 3 == 0 ? 0 : 1);
      booking.SetFileTime(store::booking::Date, kDate);
      booking.SetUInt32(store::booking::ObjectId, entries.oids()[i % kObjects]);
      bookings.Add(booking.ToPropVals());
    }
    if (!bookings.Flush()) Fail("the bookings were not written");
    const connector::LookupListTexts texts{"-", "<Tout>"};
    if (!connector::FillLookupList(objects_, store::kObjectsTable, true, false, texts, tables_, db_))
      Fail("the objects list did not fill");
  }

  testing_support::TempDir dir_;
  rapi::testing::RapisrvProcess server_;
  rapi::RapiClient client_;
  const connector::CRemoteTemplates templates_{kDate};
  connector::CCeDBDatabase db_;
  connector::CLookupTableCache tables_;
  connector::testing::FakeLookupList objects_{false};
};

Device& TheDevice() {
  static Device device;
  return device;
}

std::vector<rapi::CEOID> Selection(connector::OperationUi& ui,
                                   const connector::archive::PickedRecord& picked = {}) {
  const connector::archive::SelectionCriteria period{connector::kAllItemData, connector::kAllItemData,
                                                     connector::kAllItemData, kDate,
                                                     kDate + 864'000'000'000ull};
  std::vector<rapi::CEOID> selected;
  connector::archive::SelectRecords(TheDevice().db(), store::Kind::Booking, period, ui, selected,
                                    picked);
  return selected;
}

void BareWalk(benchmark::State& state) {
  Device& device = TheDevice();
  for (auto _ : state) {
    int read = 0;
    connector::CKindCursor cursor(device.db(), store::Kind::Booking);
    for (cursor.Begin(); !cursor.AtEnd(); cursor.Advance()) read += cursor.Current().ObjectId() != 0;
    if (read != kBookings) state.SkipWithError("the walk missed bookings");
  }
  state.SetItemsProcessed(state.iterations() * kBookings);
}

void Report(benchmark::State& state) {
  Device& device = TheDevice();
  ScopedEnv opener("TALVERO_SHELL_LOG", (device.folder() / "opened.log").string());
  for (auto _ : state) {
    sys::ReportFileList files(device.folder());
    bench::QuietUi ui("connector_report_bench", connector::ids::IDS_LIST_IS_TEMPORARY);
    std::vector<connector::report::RecordRow> rows;
    Selection(ui, [&rows](const connector::CRemoteRecord& record) {
      rows.push_back(connector::report::RowOf(record, store::Kind::Booking));
    });
    connector::report::EntryNames objects(&device.objects());
    connector::report::WriteRecordsReport(ui, files, rows,
                                          {u"Opérations comptabilisées", u"période", {u"Tous"}},
                                          objects);
    if (ui.failed || rows.size() != kBookings || files.files().size() != 1)
      state.SkipWithError("the report was not written");
  }
  state.SetItemsProcessed(state.iterations() * kBookings);
}

void ReadByObjectId(benchmark::State& state) {
  Device& device = TheDevice();
  bench::QuietUi ui("connector_report_bench", connector::ids::IDS_LIST_IS_TEMPORARY);
  const std::vector<rapi::CEOID> selected = Selection(ui);
  for (auto _ : state) {
    int read = 0;
    for (rapi::CEOID oid : selected) {
      connector::CRemoteRecord record;
      read += record.ReadByObjectId(oid, store::Kind::Booking, device.db());
    }
    if (read != kBookings) state.SkipWithError("a booking was not read");
  }
  state.SetItemsProcessed(state.iterations() * kBookings);
}

BENCHMARK(BareWalk)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Report)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReadByObjectId)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto name = [](const char* bench) { return std::string(bench) + "/real_time"; };
  bench::RatioReporter reporter({{name("Report"), name("BareWalk")},
                                 {name("ReadByObjectId"), name("BareWalk")}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
