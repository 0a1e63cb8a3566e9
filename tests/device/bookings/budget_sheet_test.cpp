// The figures behind the budget dialog and the alarms, straight from the
// store: what each mode adds up, which limit counts, the comparison in whole
// cents, damaged input, what one display reads, and how limits are written,
// failures included.

#include "device/bookings/budget_sheet.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>

#include "device/bookings/budget_limits.h"
#include "platform/objstore/errors.h"
#include "tests/device/bookings/budget_fixture.h"

namespace budget_test {
namespace {

using bookings::BudgetMode;
using bookings::LimitWrite;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace field = store::budget_limit;

// Helpers that go through the real readers instead of a prepared sheet. Nothing is kept between
// calls, so a test can write records and then ask again.
class BudgetSheetTest : public BudgetTest {
 protected:
  bookings::BudgetSheet Sheet(BudgetMode mode, store::CEOID trip = 0) {
    return bookings::ReadBudgetSheet(*access, mode, trip);
  }
  // Finds the line by the entry's name, so the mode has to pick the right table when two tables
  // hold the same name, as with Loyers.
  double Reached(BudgetMode mode, std::u16string_view text, store::CEOID trip = 0) {
    return LineOf(Sheet(mode, trip).lines, text).reached;
  }
  // A kind without records gets no key, so two results are equal only if the same kinds exist with
  // the same counts. The walks run over the same database whose reads are measured below, so call
  // this outside a measured stretch.
  std::map<store::Kind, int> CountsOfKinds() {
    std::map<store::Kind, int> counts;
    for (const store::KindDef& kind : store::AllKinds())
      for (store::RecordCursor walk(*database, kind.kind); !walk.AtEnd(); walk.Advance())
        ++counts[kind.kind];
    return counts;
  }
  // Counts the records of a kind across the whole store. For lookup entries that means the entries
  // of every table together, not those of one mode.
  int CountOf(store::Kind kind) {
    int count = 0;
    for (store::RecordCursor walk(*database, kind); !walk.AtEnd(); walk.Advance()) ++count;
    return count;
  }
};

// One set of bookings is read in three modes. Compte courant1 gets 500 in and 200 out, which gives
// 300; Salaire collects 500 and 250 from two different accounts, which gives 750. The two Spend
// calls appear as 110 under Loisirs and as -110 on Porte-monnaie, so an expense is positive for
// its type and negative for its account.
TEST_F(BudgetSheetTest, EachModeAddsUpItsOwnBookingsOverTheWholeStore) {
  const store::CEOID current = Account(u"Compte courant1");
  Book(false, 500, IncomeType(u"Salaire"), current);
  Book(true, 200, ExpenseType(u"Loyers"), current);
  Book(false, 250, IncomeType(u"Salaire"), Account(u"Caisse"));
  Spend(60, u"Loisirs");
  Spend(50, u"Loisirs");
  struct Case {
    BudgetMode mode;
    std::u16string entry;
    double reached;
  };
  const Case kCases[] = {
      {BudgetMode::kAccounts, u"Compte courant1", 300},  // incomes minus expenses
      {BudgetMode::kAccounts, u"Caisse", 250},
      {BudgetMode::kAccounts, u"Porte-monnaie", -110},
      {BudgetMode::kIncomeTypes, u"Salaire", 750},
      {BudgetMode::kIncomeTypes, u"Loyers", 0},  // the expense type of that name is another entry
      {BudgetMode::kExpenseTypes, u"Loisirs", 110},
      {BudgetMode::kExpenseTypes, u"Loyers", 200},
  };
  for (const Case& each : kCases) {
    // Copying the name char by char only serves the failure message and works because these names
    // are plain ASCII.
    EXPECT_DOUBLE_EQ(Reached(each.mode, each.entry), each.reached)
        << static_cast<int>(each.mode) << " " << std::string(each.entry.begin(), each.entry.end());
  }
}

TEST_F(BudgetSheetTest, LinesComeInTheReverseOfTheEntriesStoreOrder) {
  for (BudgetMode mode : {BudgetMode::kAccounts, BudgetMode::kIncomeTypes,
                          BudgetMode::kExpenseTypes, BudgetMode::kTravel}) {
    const auto entries = store::EntriesOf(*access, bookings::TableOfMode(mode));
    const auto lines = Sheet(mode, Trip(u"Lyon")).lines;
    ASSERT_EQ(lines.size(), entries.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].entry, entries[entries.size() - 1 - i].id);
  }
}

// Travel amounts are stored as text, and both the point and the comma are read as decimal signs:
// 25.50 plus 4,5 gives 30 for Genève. Lyon's 100 stays with Lyon, and trip 0 matches no expense,
// so its line shows 0.
TEST_F(BudgetSheetTest, TheTravelModeAddsTheTripsExpenseTextsByType) {
  const store::CEOID geneva = Trip(u"Genève"), lyon = Trip(u"Lyon");
  TravelExpense(geneva, u"25.50", u"Nourriture");
  TravelExpense(geneva, u"4,5", u"Nourriture");
  TravelExpense(geneva, u"1e999", u"Nourriture");  // unreadable: counts 0
  TravelExpense(geneva, u"abc", u"Nourriture");
  TravelExpense(lyon, u"100", u"Nourriture");
  Spend(70, u"Nourriture");  // a booking is no travel expense
  EXPECT_DOUBLE_EQ(Reached(BudgetMode::kTravel, u"Nourriture", geneva), 30);
  EXPECT_DOUBLE_EQ(Reached(BudgetMode::kTravel, u"Nourriture", lyon), 100);
  EXPECT_DOUBLE_EQ(Reached(BudgetMode::kTravel, u"Nourriture", 0), 0);
}

// The three bookings are broken in different ways: a type id from the wrong table, two unknown
// ids, and an infinite amount. The first still has a valid account, so its 80 lowers the account
// sum to -80 while no expense type receives it.
TEST_F(BudgetSheetTest, DamagedRecordsCountNowhere) {
  Book(true, 80, Account(u"Caisse"), Account(u"Caisse"));  // an account as expense type
  Book(true, 15, 999'999, 888'888);
  Book(true, std::numeric_limits<double>::infinity(), ExpenseType(u"Loisirs"), Account(u"Caisse"));
  for (BudgetMode mode : {BudgetMode::kAccounts, BudgetMode::kExpenseTypes}) {
    // Summing all lines finds an amount that landed on any entry, not just on an expected one. A
    // single infinite amount let through would spoil the whole sum.
    double sum = 0;
    for (const bookings::BudgetLine& line : Sheet(mode).lines) sum += line.reached;
    EXPECT_DOUBLE_EQ(sum, mode == BudgetMode::kAccounts ? -80 : 0);
  }
}

// Duplicates are neither added nor replaced by the later one: 100 and 500 give 100, so the order
// of the Limit calls matters here. The trip's 40 does not show outside the trip, and a limit that
// is not a number reads as 0, the same as no limit.
TEST_F(BudgetSheetTest, TheFirstLimitRecordOfAnEntryCountsAndOnlyInItsScope) {
  const store::CEOID leisure = ExpenseType(u"Loisirs");
  Limit(store::kExpenseTypesTable, leisure, 100);
  Limit(store::kExpenseTypesTable, leisure, 500);  // a duplicate, as a restore brings
  Limit(store::kExpenseTypesTable, leisure, 40, Trip(u"Lyon"));  // the trip's own
  Limit(store::kExpenseTypesTable, ExpenseType(u"Sport"), std::nan(""));
  const auto lines = Sheet(BudgetMode::kExpenseTypes).lines;
  EXPECT_DOUBLE_EQ(LineOf(lines, u"Loisirs").limit, 100);
  EXPECT_DOUBLE_EQ(LineOf(lines, u"Sport").limit, 0);
  EXPECT_DOUBLE_EQ(LineOf(Sheet(BudgetMode::kAccounts).lines, u"Caisse").limit, 0);
}

// Sport has no limit, so its 30 stays out of the reached total; with it the sum would be 140
// against a limit of 100 that never covered it.
TEST_F(BudgetSheetTest, TotalsCoverOnlyEntriesWithALimit) {
  Limit(store::kExpenseTypesTable, ExpenseType(u"Loisirs"), 100);
  Spend(110, u"Loisirs");
  Spend(30, u"Sport");
  const bookings::BudgetTotals totals = bookings::TotalsOf(Sheet(BudgetMode::kExpenseTypes).lines);
  EXPECT_DOUBLE_EQ(totals.limits, 100);
  EXPECT_DOUBLE_EQ(totals.reached, 110);
}

// Over means at least one cent over, in whole cents, on the final totals.
TEST_F(BudgetSheetTest, AnEntryIsOverItsLimitByAtLeastOneCent) {
  // The lines are built by hand, so only the comparison is tested and no store is read. In cents,
  // 17.404 becomes 1740 and equals the limit of 17.40, while 17.41 becomes 1741 and is one cent
  // over.
  struct Case {
    std::vector<double> amounts;
    double limit;
    std::vector<std::u16string> lines;
  };
  const Case kCases[] = {
      {{60, 50}, 100, {u"Loisirs (10.00)"}},
      {{1.10, 16.30}, 17.40, {}},  // exactly reached, whatever the doubles say
      {{17.41}, 17.40, {u"Loisirs (0.01)"}},
      {{17.404}, 17.40, {}},
      {{30, -5}, 26, {}},  // over on the way, not at the end
      {{500}, 0, {}},      // no limit
  };
  for (const Case& each : kCases) {
    std::vector<bookings::BudgetLine> lines = {{1, u"Loisirs", each.limit, 0}};
    // The amounts are summed before the check sees them: 30 and then -5 arrive as 25, which is
    // below 26.
    for (double amount : each.amounts) lines[0].reached += amount;
    EXPECT_EQ(bookings::ExcessLines(lines), each.lines) << each.limit;
  }
}

// Each trip is measured against its own limit of 50. Genève reaches 60 and is 10.00 over, Lyon
// reaches 51 through two amounts that are each below the limit, Paris falls back from 70 to 45,
// and Nice stops one cent short.
TEST_F(BudgetSheetTest, TheTravelCheckWarnsForEachTripOverALimitOnItsFinalTotals) {
  const store::CEOID geneva = Trip(u"Genève"), lyon = Trip(u"Lyon"), paris = Trip(u"Paris");
  const store::CEOID nice = Trip(u"Nice");
  const store::CEOID food = ExpenseType(u"Nourriture");
  for (store::CEOID trip : {geneva, lyon, paris, nice})
    Limit(store::kExpenseTypesTable, food, 50, trip);
  TravelExpense(geneva, u"60", u"Nourriture");
  TravelExpense(lyon, u"30", u"Nourriture");
  TravelExpense(lyon, u"21", u"Nourriture");
  TravelExpense(paris, u"70", u"Nourriture");  // a negative amount as a form keeps it
  TravelExpense(paris, u"-25", u"Nourriture");
  TravelExpense(nice, u"49.99", u"Nourriture");
  const bookings::TravelAlarm alarm = bookings::CheckEveryTrip(*access);
  // The size is asserted before the elements are read, since a missing trip would otherwise make
  // the index run past the end.
  ASSERT_EQ(alarm.over.size(), 2u);
  EXPECT_EQ(alarm.over[0].name, u"Genève");
  EXPECT_THAT(alarm.over[0].lines, ElementsAre(u"Nourriture (10.00)"));
  EXPECT_EQ(alarm.over[1].trip, lyon);
  EXPECT_THAT(alarm.over[1].lines, ElementsAre(u"Nourriture (1.00)"));
  // The last trip is reported whether or not it is over: Nice is within its limit and is still
  // named.
  EXPECT_EQ(alarm.last_trip, nice);
}

TEST_F(BudgetSheetTest, WithoutTripsTheTravelCheckHasNoLastTrip) {
  const bookings::TravelAlarm alarm = bookings::CheckEveryTrip(*access);
  EXPECT_THAT(alarm.over, IsEmpty());
  EXPECT_EQ(alarm.last_trip, 0u);
}

// A display reads the entries, the limits and the bookings once each, and
// the travel check the trips, entries, limits and travel expenses once.
TEST_F(BudgetSheetTest, ADisplayReadsEachRecordItNeedsOnceAndWritesNothing) {
  for (int i = 0; i < 40; ++i) Spend(1 + i, i % 2 ? u"Loisirs" : u"Sport");
  // Five limits for the same entry: only the first counts, but all five are read, hence the 5 in
  // both sums.
  for (int i = 0; i < 5; ++i) Limit(store::kExpenseTypesTable, ExpenseType(u"Sport"), 10 + i);
  const store::CEOID trips[] = {Trip(u"Genève"), Trip(u"Lyon"), Trip(u"Paris")};
  for (int i = 0; i < 30; ++i) TravelExpense(trips[i % 3], u"12.50", u"Nourriture");
  // Taken before the measurement, because this walk reads records too.
  const int entries = CountOf(store::Kind::LookupEntry);
  Sheet(BudgetMode::kExpenseTypes);  // the table records are cached from here on
  const auto before = CountsOfKinds();

  std::uint64_t start = database->RecordsRead();
  Sheet(BudgetMode::kAccounts);
  EXPECT_EQ(database->RecordsRead() - start, 40u + 5u + entries);
  start = database->RecordsRead();
  bookings::CheckEveryTrip(*access);
  EXPECT_EQ(database->RecordsRead() - start, 3u + 5u + 30u + entries);
  EXPECT_EQ(CountsOfKinds(), before);
}

// Writes through WriteLimit and reads back through a fresh LimitMap, so the amount checked is the
// one that counts in the store and not merely the one handed in.
class LimitWriteTest : public BudgetSheetTest {
 protected:
  // For limits outside a trip the scope and the table are the same id, which the first test below
  // checks in the stored record.
  bookings::LimitKey Key(store::CEOID entry) {
    const store::CEOID table = Table(store::kExpenseTypesTable);
    return {table, table, entry};
  }
  // Record 0 means that the entry has no limit record yet and one is to be created; otherwise it
  // names the record to change. An amount of 0 asks for deletion.
  LimitWrite Write(store::CEOID entry, store::CEOID record, double amount) {
    return bookings::WriteLimit(*access, Key(entry), record, amount);
  }
  // Reads the limits from the database on each call, so no earlier map can hide a write. An entry
  // without a limit gives 0.
  double LimitOf(store::CEOID entry) {
    return bookings::LimitMap::Read(*database).AmountOf(Key(entry));
  }
};

// The kind comes first, then scope, table, entry and amount. The test compares the exact sequence,
// so an extra, missing or moved property fails it.
TEST_F(LimitWriteTest, ANewLimitIsOneCompleteRecordInTemplateOrder) {
  const store::CEOID leisure = ExpenseType(u"Loisirs");
  ASSERT_EQ(Write(leisure, 0, 75.5), LimitWrite::kDone);
  const auto limits = Limits();
  ASSERT_EQ(limits.size(), 1u);
  std::vector<store::PropertyId> order;
  for (const objstore::PropVal& value : limits[0].Properties())
    order.push_back(objstore::PropNumber(value.propid));
  EXPECT_THAT(order, ElementsAre(store::kKindProperty, field::LimitScopeId, field::LimitTableId,
                                 field::LimitEntryId, field::LimitAmount));
  EXPECT_EQ(limits[0].GetUInt32(field::LimitScopeId), Table(store::kExpenseTypesTable));
  EXPECT_EQ(limits[0].GetUInt32(field::LimitEntryId), leisure);
  EXPECT_DOUBLE_EQ(LimitOf(leisure), 75.5);
}

// Since the first record counts, the change has to go there: written to the second, the limit
// would still read 100. Deleting only the first would let the duplicate's 500 take effect, so zero
// must remove both, and Sport's record has to survive.
TEST_F(LimitWriteTest, AChangeGoesToTheFirstRecordAndZeroDeletesEveryDuplicate) {
  const store::CEOID leisure = ExpenseType(u"Loisirs");
  const store::CEOID first = Limit(store::kExpenseTypesTable, leisure, 100);
  Limit(store::kExpenseTypesTable, leisure, 500);
  const store::CEOID other = Limit(store::kExpenseTypesTable, ExpenseType(u"Sport"), 20);
  ASSERT_EQ(Write(leisure, first, 120), LimitWrite::kDone);
  EXPECT_DOUBLE_EQ(LimitOf(leisure), 120);
  ASSERT_EQ(Write(leisure, first, 0), LimitWrite::kDone);
  EXPECT_DOUBLE_EQ(LimitOf(leisure), 0);  // the old duplicate did not come back
  ASSERT_EQ(Limits().size(), 1u);
  EXPECT_EQ(Limits()[0].ObjectId(), other);
  EXPECT_EQ(Write(leisure, 0, 0), LimitWrite::kDone);  // nothing to delete
}

// Lets creating, writing and deleting fail in turn and checks afterwards that the two records and
// the amount of 100 are still there.
TEST_F(LimitWriteTest, AFailedWriteLeavesTheLimitsAsTheyWere) {
  const store::CEOID leisure = ExpenseType(u"Loisirs"), sport = ExpenseType(u"Sport");
  const store::CEOID first = Limit(store::kExpenseTypesTable, leisure, 100);
  Limit(store::kExpenseTypesTable, leisure, 500);
  // Set only after the two limits are stored, so that the counted faults hit the writes under test
  // and not the preparation.
  objects->SetFaultInjector(&faults);

  faults.FailNth(objstore::StoreCall::kCreate, 1, objstore::ERROR_DISK_FULL);
  EXPECT_EQ(Write(sport, 0, 30), LimitWrite::kCreateFailed);
  faults.FailNth(objstore::StoreCall::kWrite, 1, objstore::ERROR_DISK_FULL);
  EXPECT_EQ(Write(leisure, first, 120), LimitWrite::kChangeFailed);
  // Two duplicates need two deletions. The first succeeds and the second fails, so the first one
  // must be taken back for both records to remain.
  faults.FailNth(objstore::StoreCall::kDelete, 2, objstore::ERROR_DISK_FULL);
  EXPECT_EQ(Write(leisure, first, 0), LimitWrite::kChangeFailed);
  // Removed before the state is read back and before the deletion below, which has to succeed.
  objects->SetFaultInjector(nullptr);
  EXPECT_EQ(Limits().size(), 2u);
  EXPECT_DOUBLE_EQ(LimitOf(leisure), 100);
  EXPECT_DOUBLE_EQ(LimitOf(sport), 0);

  // A record deleted meanwhile (by the connector) is not written again.
  ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::BudgetLimit, first));
  // The caller still holds the id of the deleted record. The write must report the failure and
  // must not create a new record, so only the duplicate remains.
  EXPECT_EQ(Write(leisure, first, 120), LimitWrite::kChangeFailed);
  EXPECT_EQ(Limits().size(), 1u);
}

}  // namespace
}  // namespace budget_test
