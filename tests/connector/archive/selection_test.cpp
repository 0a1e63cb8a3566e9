/*
 * Checks which records an archive takes in. Two tables of cases call Selects and SelectsExpense on
 * bare values, with no database behind them. The fixture tests then put records on a test device
 * and run SelectRecords and SelectTravelExpenses over it, comparing the object ids that come back
 * and their order. The last test takes the server away, so that a broken walk is told apart from
 * one that finds little.
 */
#include "connector/archive/selection.h"

#include <gtest/gtest.h>

#include "connector/lookup_list.h"
#include "tests/connector/archive/archive_device.h"

namespace connector::archive {
namespace {

using testing::Day;
// In a criteria field this means no restriction. It is not the same as 0, which the cases below
// use as a choice of its own that matches no account and no type.
constexpr std::uint32_t kAll = kAllItemData;

// Criteria rows read account, expense type, income type, from, to; record rows read account,
// expense or not, expense type, income type, date. Only the type field of the record's own sort
// counts: with expense type 5 chosen, the income is still selected.
TEST(ArchiveSelection, EveryRuleOfTheCriteria) {
  // From and to are the same day and still select a record at 00:00 of it. Both ends are cut to
  // the start of their day: 15:00 on day 10 as the lower end admits day 10 at 00:00, while a
  // record at 09:00 on the last day is already too late.
  const SelectionCriteria everything{kAll, kAll, kAll, Day(10), Day(10)};
  const RecordFacts expense{7, true, 3, 0, Day(10)};
  const RecordFacts income{7, false, 0, 4, Day(10)};
  const struct {
    const char* what;
    SelectionCriteria criteria;
    RecordFacts record;
    bool selected;
  } kCases[] = {
      {"<Tout> everywhere, one day, 00:00 of it", everything, expense, true},
      {"an income likewise", everything, income, true},
      {"a later hour of the last day is past its start", everything, {7, true, 3, 0, Day(10, 9)}, false},
      {"the day before", everything, {7, true, 3, 0, Day(9, 23)}, false},
      {"the day after", everything, {7, true, 3, 0, Day(11)}, false},
      {"picker times do not count", {kAll, kAll, kAll, Day(10, 15), Day(11, 8)}, {7, true, 3, 0, Day(10)}, true},
      {"both ends included", {kAll, kAll, kAll, Day(1), Day(10)}, {7, true, 3, 0, Day(1)}, true},
      {"between the ends", {kAll, kAll, kAll, Day(1), Day(20)}, {7, true, 3, 0, Day(10, 13)}, true},
      {"to before from selects nothing", {kAll, kAll, kAll, Day(20), Day(1)}, expense, false},
      {"the account chosen", {7, kAll, kAll, Day(10), Day(10)}, expense, true},
      {"another account", {8, kAll, kAll, Day(10), Day(10)}, expense, false},
      {"the expense type chosen", {kAll, 3, kAll, Day(10), Day(10)}, expense, true},
      {"another expense type", {kAll, 5, kAll, Day(10), Day(10)}, expense, false},
      {"\"-\" as expense type: no expense", {kAll, 0, kAll, Day(10), Day(10)}, expense, false},
      {"\"-\" as expense type keeps incomes", {kAll, 0, kAll, Day(10), Day(10)}, income, true},
      {"\"-\" as income type: no income", {kAll, kAll, 0, Day(10), Day(10)}, income, false},
      {"\"-\" as income type keeps expenses", {kAll, kAll, 0, Day(10), Day(10)}, expense, true},
      {"the income type chosen", {kAll, kAll, 4, Day(10), Day(10)}, income, true},
      {"another income type", {kAll, kAll, 9, Day(10), Day(10)}, income, false},
      {"an expense type choice does not touch incomes", {kAll, 5, kAll, Day(10), Day(10)}, income, true},
      {"a list without selection reads 0", {0, kAll, kAll, Day(10), Day(10)}, expense, false},
  };
  // Expectations that do not stop the loop, so one run reports each wrong row by its text.
  for (const auto& c : kCases) EXPECT_EQ(Selects(c.criteria, c.record), c.selected) << c.what;
}

// Flags 1 and 2 both count as deductible, so the flag must be taken as zero or not zero, not
// compared with 1.
TEST(ArchiveSelection, TravelExpensesByDeductibility) {
  const struct {
    Deductibility deductibility;
    std::uint16_t flag;
    bool selected;
  } kCases[] = {
      {Deductibility::kAll, 0, true},           {Deductibility::kAll, 1, true},
      {Deductibility::kDeductible, 1, true},    {Deductibility::kDeductible, 2, true},
      {Deductibility::kDeductible, 0, false},   {Deductibility::kNotDeductible, 0, true},
      {Deductibility::kNotDeductible, 1, false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(SelectsExpense(c.deductibility, c.flag), c.selected)
        << static_cast<int>(c.deductibility) << " " << c.flag;
}

// A suite name of its own is needed: GoogleTest does not let TEST and TEST_F share one.
class ArchiveSelectionWalk : public testing::ArchiveDevice {};

TEST_F(ArchiveSelectionWalk, BookingsAndPlannedPaymentsInDatabaseOrder) {
  const auto first = Booking("first", Day(10));
  // Dropped by its hour alone: 08:00 is later than the start of the last day.
  Booking("late", Day(10, 8));
  const auto income = Booking("income", Day(10), false, 7, 4);
  Booking("other account", Day(10), true, 8);
  const auto planned = Add(store::Kind::PlannedPayment, [](CRemoteRecord& r) {
    r.SetFileTime(store::planned_payment::DueDate, Day(10));
    r.SetUInt16(store::planned_payment::IsExpense, 1);
    r.SetUInt32(store::planned_payment::AccountId, 7);
    r.SetUInt32(store::planned_payment::ExpenseTypeId, 3);
  });
  // Differs from the record before only in expense type 5, so only the type criterion of 3 can
  // keep it out.
  Add(store::Kind::PlannedPayment, [](CRemoteRecord& r) {
    r.SetFileTime(store::planned_payment::DueDate, Day(10));
    r.SetUInt16(store::planned_payment::IsExpense, 1);
    r.SetUInt32(store::planned_payment::AccountId, 7);
    r.SetUInt32(store::planned_payment::ExpenseTypeId, 5);
  });

  // Used for both calls without being cleared here. The second comparison holds only if
  // SelectRecords replaces what the first call left.
  std::vector<rapi::CEOID> selected;
  // The lower end is noon, after the 00:00 of the bookings expected, so the walk has to cut the
  // time off as well.
  ASSERT_TRUE(SelectRecords(*db, store::Kind::Booking, {7, kAll, kAll, Day(10, 12), Day(10)}, ui,
                            selected));
  EXPECT_EQ(selected, (std::vector<rapi::CEOID>{first, income}));
  EXPECT_EQ(ui.texts.front(), u"Recherche des saisies... /0 -");
  ASSERT_TRUE(SelectRecords(*db, store::Kind::PlannedPayment, {7, 3, kAll, Day(10), Day(10)}, ui,
                            selected));
  EXPECT_EQ(selected, std::vector<rapi::CEOID>{planned});
}

TEST_F(ArchiveSelectionWalk, TravelExpensesOfOneTrip) {
  const auto lyon = Trip("Lyon");
  const auto nice = Trip("Nice");
  const auto train = Expense(lyon, "train", true);
  const auto lunch = Expense(lyon, "lunch", false);
  // Deductible like the train, but under the other trip; it must be missing from all three results
  // below.
  Expense(nice, "taxi", true);
  std::vector<rapi::CEOID> selected;
  ASSERT_TRUE(SelectTravelExpenses(*db, lyon, Deductibility::kAll, ui, selected));
  EXPECT_EQ(selected, (std::vector<rapi::CEOID>{train, lunch}));
  ASSERT_TRUE(SelectTravelExpenses(*db, lyon, Deductibility::kDeductible, ui, selected));
  EXPECT_EQ(selected, std::vector<rapi::CEOID>{train});
  ASSERT_TRUE(SelectTravelExpenses(*db, lyon, Deductibility::kNotDeductible, ui, selected));
  EXPECT_EQ(selected, std::vector<rapi::CEOID>{lunch});
}

// The caller must be able to tell a walk cut short from a finished one, or an incomplete list
// would pass as the whole selection. What the list holds after the failure is left open.
TEST_F(ArchiveSelectionWalk, ADeviceGoneIsNoCompleteSelection) {
  Booking("first", Day(10));
  server.reset();
  std::vector<rapi::CEOID> selected;
  EXPECT_FALSE(SelectRecords(*db, store::Kind::Booking, {kAll, kAll, kAll, Day(10), Day(10)}, ui,
                             selected));
}

}  // namespace
}  // namespace connector::archive
