// The bookings list report on a database file on disk holding 10,000
// bookings: selecting them with the filter dialog's test, writing every row
// into the document and finishing it (named, listed, handed to the opener's
// log), set against a bare RecordCursor walk over the same bookings in the
// same run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "bench/seeded_device.h"
#include "device/reports/list_report.h"
#include "device/reports/report_texts.h"
#include "device/reports/selections.h"
#include "device/shell/orvendal_resources.h"
#include "platform/sys/text.h"
#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kBookings = 10'000;
// FileTime counts 100 ns steps from 1601-01-01, so this is 13,354,934,400 seconds times
// 10,000,000.
constexpr sys::FileTime kFirstDay = 133'549'344'000'000'000ull;  // 2024-03-15 00:00
// 86,400 seconds times 10,000,000 steps, so adding kDay to a FileTime moves it on by one day.
constexpr sys::FileTime kDay = 864'000'000'000ull;

// Holds the filled device that both benchmarks read. Check ok() before using database() or
// access(), because seeded_ is still null when the resources did not load.
class Fixture {
 public:
  // The first call builds and fills the device and later calls return the same one, so both
  // benchmarks work on identical bookings. A failed fill is kept too, and ok() then stays false
  // for the rest of the run.
  static Fixture& Get() {
    static Fixture fixture;
    return fixture;
  }
  bool ok() const { return ok_; }
  store::BudgetDatabase& database() { return seeded_->database(); }
  store::StoreAccess& access() { return seeded_->access(); }
  const ui::ResourceChain& strings() { return resources_.chain(); }
  const std::filesystem::path& folder() const { return device_.path(); }

 private:
  // Each early return leaves ok_ false; it turns true only after the last booking is stored.
  Fixture() {
    std::string error;
    ::setenv("TALVERO_SHELL_LOG", (device_ / "opened.log").c_str(), 1);
    // The strings have to be there first, since SeededDevice seeds the lookup tables from this
    // chain.
    if (!resources_.EnsureLoaded(&error)) return;
    seeded_ = std::make_unique<bench::SeededDevice>(device_.path(), resources_.chain());
    if (!seeded_->ok()) return;
    namespace field = store::booking;
    // Looks up the first entry's id once per table, ahead of the loop, so that the bookings share
    // one account, one object and one type per side.
    const auto first = [&](std::uint32_t table) { return store::EntriesOf(access(), table)[0].id; };
    const store::CEOID account = first(store::kAccountsTable);
    const store::CEOID expense_type = first(store::kExpenseTypesTable);
    const store::CEOID income_type = first(store::kIncomeTypesTable);
    const store::CEOID object = first(store::kObjectsTable);
    for (int i = 0; i < kBookings; ++i) {
      auto booking = store::BudgetRecord::New(seeded_->templates(), store::Kind::Booking);
      // The number makes each name different, for example "Écriture {7}", and the accent makes the
      // text non-ASCII, hence the conversion from UTF-8.
      const std::string name = "Écriture {" + std::to_string(i) + "}";
      booking.SetString(field::Name, sys::FromUtf8(name));
      // Amounts run from 12.5 to 111.5 and repeat after 100 bookings: i = 250 gives 62.5.
      booking.SetDouble(field::Amount, 12.5 + i % 100);
      // Multiples of three are income, which makes 3,334 income bookings and 6,666 expenses.
      const bool expense = i % 3 != 0;
      booking.SetUInt16(field::IsExpense, expense ? 1 : 0);
      booking.SetUInt32(field::AccountId, account);
      // Sets the type field of the booking's own side and leaves the other one as the template has
      // it.
      booking.SetUInt32(expense ? field::ExpenseTypeId : field::IncomeTypeId,
                        expense ? expense_type : income_type);
      booking.SetUInt32(field::ObjectId, object);
      // Dates cover 365 days and then start over, so booking 365 falls on kFirstDay again.
      booking.SetFileTime(field::Date, kFirstDay + (i % 365) * kDay);
      if (database().AddRecord(booking) == 0) return;
    }
    ok_ = true;
  }

  // Declared first and therefore destroyed last: the store in seeded_ is closed before the folder
  // object goes.
  testing_support::TempDir device_;
  shell::OrvendalResources resources_;
  std::unique_ptr<bench::SeededDevice> seeded_;
  bool ok_ = false;
};

// The reference: reading every booking's name and amount.
void BareWalk(benchmark::State& state) {
  // Fetched ahead of the timing loop, so the fill does not count as part of the walk.
  Fixture& fixture = Fixture::Get();
  if (!fixture.ok()) return state.SkipWithError("the device could not be filled");
  for (auto _ : state) {
    double sum = 0.0;
    std::size_t names = 0;
    for (store::RecordCursor walk(fixture.database(), store::Kind::Booking); !walk.AtEnd();
         walk.Advance()) {
      // Both values are accumulated and handed to DoNotOptimize, so the compiler cannot drop the
      // reads.
      names += walk.Current().GetString(store::booking::Name).size();
      sum += walk.Current().GetDouble(store::booking::Amount);
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(names);
  }
  // One item is a whole walk here, not one booking; ListReport counts its reports the same way.
  state.SetItemsProcessed(state.iterations());
}

// What "Afficher rapport" does for all bookings, without its message box.
void ListReport(benchmark::State& state) {
  Fixture& fixture = Fixture::Get();
  if (!fixture.ok()) return state.SkipWithError("the device could not be filled");
  const ui::ResourceChain& strings = fixture.strings();
  for (auto _ : state) {
    // Created inside the loop, so setting up the list and cleaning up after the report are part of
    // the measured time.
    sys::ReportFileList files(fixture.folder() / "temp");  // its end deletes the report
    const reports::EntryNames objects = reports::NamesOfTable(fixture.access(), store::kObjectsTable);
    bookings::BookingsFilter filter;
    // The selection has to be complete before the head is built, because the head carries its
    // balance.
    const reports::MoneySelection selection =
        reports::SelectMoney(fixture.database(), store::Kind::Booking, filter);
    reports::ListReportHead head{strings.LoadString(res::IDS_STATUS_BOOKED), u"période",
                                 {strings.LoadString(res::IDS_ALL_ACCOUNTS)}, selection.balance()};
    reports::CListReport report(files, [&strings](int id) { return strings.LoadString(id); }, head);
    // One format object serves the rows of a whole report.
    const sys::ShortDateFormat dates;
    for (const reports::SelectedMoney& record : selection.records) {
      report.Row(reports::DateText(dates, record.date), record.name,
                 reports::NameIn(objects, record.object), record.amount);
    }
    // The count check stops a report over fewer bookings from passing as a fast result.
    if (!report.Finish() || selection.records.size() != kBookings)
      return state.SkipWithError("the report was not written");
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

// The repeat count and the real-time setting become part of the reported name, so the pair in main
// has to change along with them.
BENCHMARK(BareWalk)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(ListReport)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
  // A copy of the arguments, because argv itself has no room for one more flag.
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);  // the caller's flags come later and win
  // Counted before the closing null pointer is added, as argc leaves that out.
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  bench::RatioReporter reporter(std::vector<bench::RatioReporter::Pair>{
      {"ListReport/repeats:5/real_time_median", "BareWalk/repeats:5/real_time_median"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  return 0;
}
