// Posting a new booking from the booking editor against adding one record to
// the object store, in the same run and on the same database file on disk.
// A posting is what the editor does on "Comptabiliser" in new-entry mode: a
// new record from the template, then its lists and kind, then its texts,
// amount and date, each save reading the record afresh. Target: a posting
// costs at most 4 record adds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "device/bookings/booking_writer.h"
#include "platform/objstore/transaction_scope.h"
#include "platform/objstore/object_store.h"
#include "store/budget_database.h"
#include "store/record_ops.h"
#include "tests/support/temp_dir.h"

namespace {

// The program's database, opened as the handheld program opens it.
struct Device {
  Device() {
    std::string error;
    objects = objstore::ObjectStore::Open(folder / "objectstore.db", error);
    database = std::make_unique<store::BudgetDatabase>(
        objects.get(), store::kDatabaseName, store::kSortOnKind | store::kSortOnParentId,
        store::kDatabaseType);
    database->OpenOrCreate(store::kSortOnKind);
  }
  testing_support::TempDir folder;
  std::unique_ptr<objstore::ObjectStore> objects;
  std::unique_ptr<store::BudgetDatabase> database;
  store::RecordTemplates templates = store::RecordTemplates::AtProgramStart();
};

Device& TheDevice() {
  static Device device;
  return device;
}

// The reference: one new record of the template, one write.
void AddRecord(benchmark::State& state) {
  Device& device = TheDevice();
  for (auto _ : state) {
    if (store::NewRecord(*device.database, device.templates, store::Kind::Booking) == 0) {
      state.SkipWithError("the record could not be added");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// A new expense with what a user fills in: name, amount, receipt number,
// date, account and type, posted as the editor posts it: in one transaction.
void PostBooking(benchmark::State& state) {
  Device& device = TheDevice();
  const bookings::BookingLists lists{.account = 3, .object = 0, .category = 7, .income = false};
  bookings::BookingTexts texts;
  texts.name = u"Boulangerie du marché";
  texts.document_number = u"A-17";
  texts.amount = 12.5;
  texts.date = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
  bookings::BookingMarks marks;
  marks.name = marks.document_number = marks.amount = marks.date = true;
  marks.account = marks.category = true;
  for (auto _ : state) {
    objstore::TransactionScope transaction(*device.database);
    if (bookings::WriteBooking(*device.database, device.templates, 0, lists, texts, marks) == 0 ||
        !transaction.Commit()) {
      state.SkipWithError("the booking could not be posted");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

// Wall-clock time: writes wait on the file, not on the processor. The median
// of repetitions run in random order, so that other work on the machine
// weighs on both alike.
BENCHMARK(AddRecord)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PostBooking)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);  // the caller's flags come later and win
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"PostBooking/repeats:5/real_time_median", "AddRecord/repeats:5/real_time_median"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
