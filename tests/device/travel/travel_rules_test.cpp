// The rules of trips without a screen: the days and kilometres of the trip
// report, the trip totals in whole cents, odometer readings, the expense
// filter and the records a trip owns.

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "device/travel/expense_filter.h"
#include "device/travel/odometer.h"
#include "device/travel/trip_report_rows.h"
#include "device/travel/trip_totals.h"
#include "platform/sys/text.h"
#include "tests/device/travel/travel_fixture.h"

namespace travel_test {
namespace {

namespace field = store::trip;

// The 0 between month and day stands where the Windows SYSTEMTIME layout keeps the weekday. The
// result is dereferenced without a check, so a case has to name a real calendar date.
sys::FileTime At(int year, int month, int day, int hour = 0, int minute = 0) {
  return *sys::ToFileTime({year, month, 0, day, hour, minute, 0, 0});
}

// Both end days count and the time of day does not: 30 January to 2 February is 30, 31, 1 and 2,
// so 4 days, and 22:00 to 01:00 the next morning is 2. A return on an earlier date gives 0 days.
// Kilometres are arrival minus departure, held at 0 when the difference is negative.
TEST(TripReportRows, DaysCountCalendarDaysAndKilometresNeverGoBelowZero) {
  struct Case {
    const char* what;
    sys::FileTime departure, arrival;
    std::int32_t departure_km, arrival_km;
    std::int64_t days, km;
  };
  // The leap-day row expects 28 February, 29 February and 1 March 2028, where an ordinary year
  // would give 2. A return reading of 0 or 48,000 against a departure at 48,210 would be negative
  // and so counts 0.
  const Case kCases[] = {
      {"one day", At(2024, 3, 15), At(2024, 3, 15), 1000, 1250, 1, 250},
      {"22:00 to 01:00 the next day", At(2024, 3, 15, 22), At(2024, 3, 16, 1), 0, 0, 2, 0},
      {"times of day the wrong way round on one day", At(2024, 3, 15, 18), At(2024, 3, 15, 8), 5,
       5, 1, 0},
      {"over a month's end", At(2024, 1, 30), At(2024, 2, 2), 0, 0, 4, 0},
      {"over a leap day", At(2028, 2, 28), At(2028, 3, 1), 0, 0, 3, 0},
      {"return before departure", At(2024, 3, 15), At(2024, 3, 14, 23, 59), 0, 0, 0, 0},
      {"return reading not typed", At(2024, 3, 15), At(2024, 3, 16), 48'210, 0, 2, 0},
      {"return reading below departure", At(2024, 3, 15), At(2024, 3, 16), 48'210, 48'000, 2, 0},
      {"the widest readings", At(2024, 3, 15), At(2024, 3, 16), 0, 2'147'483'647, 2,
       2'147'483'647},
  };
  const store::RecordTemplates templates(kStartDate);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    store::BudgetRecord trip = store::BudgetRecord::New(templates, store::Kind::Trip);
    trip.SetFileTime(field::DepartureDate, c.departure);
    trip.SetFileTime(field::ArrivalDate, c.arrival);
    trip.SetInt32(field::DepartureKm, c.departure_km);
    trip.SetInt32(field::ArrivalKm, c.arrival_km);
    // Allowances are stored as text, and a decimal comma must read as a decimal point: "0,70" has
    // to come back as 0.70, not as 0.
    trip.SetString(field::LodgingAllowance, u"120");
    trip.SetString(field::MileageAllowance, u"0,70");
    const travel::TripAllowanceRows rows = travel::AllowanceRowsOf(trip);
    EXPECT_EQ(rows.days, c.days);
    EXPECT_EQ(rows.km, c.km);
    // The raw values pass through unchanged even where the derived ones are held at 0: with 48,210
    // and 48,000 the row still carries the arrival reading 48,000 beside 0 km.
    EXPECT_EQ(rows.departure, c.departure);
    EXPECT_EQ(rows.arrival_km, c.arrival_km);
    EXPECT_DOUBLE_EQ(rows.lodging_rate, 120.0);
    EXPECT_DOUBLE_EQ(rows.mileage_rate, 0.70);
  }
}

// Leading digits are taken and reading stops at the first other character, so "12a" gives 12,
// while a leading blank is skipped. What does not fit a signed 32-bit integer becomes 0 rather
// than the nearest limit.
TEST(Odometer, AReadingIsNeverNegativeNorWrapped) {
  struct Case {
    std::u16string text;
    std::int32_t km;
  };
  // 2147483647 is the largest reading kept. One more would turn negative if cut to 32 bits, and
  // 4294967296 is 2^32; the last text is too long even for a 64-bit integer.
  const Case kCases[] = {
      {u"48210", 48'210},     {u"", 0},           {u" 12", 12},
      {u"12a", 12},           {u"-5", 0},         {u"2147483647", 2'147'483'647},
      {u"2147483648", 0},     {u"4294967296", 0}, {u"99999999999999999999999", 0},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(travel::ReadOdometer(c.text), c.km) << sys::ToUtf8(c.text);
}

TEST(ExpenseFilter, AccountChoiceAndTypeEachNarrowTheList) {
  // All bits set means "do not narrow by this field". It differs from 0, which is a choice that
  // matches nothing here, as the "no account chosen" and "no type chosen" rows show.
  constexpr std::uint32_t kAll = 0xFFFFFFFF;
  const store::RecordTemplates templates(kStartDate);
  store::BudgetRecord expense = store::BudgetRecord::New(templates, store::Kind::TravelExpense);
  expense.SetUInt32(store::travel_expense::AccountId, 7);
  expense.SetUInt32(store::travel_expense::ExpenseTypeId, 9);
  expense.SetUInt16(store::travel_expense::IsDeductible, 1);
  using Choice = shell::DeductibleChoice;
  struct Case {
    const char* what;
    shell::TravelExpenseFilter filter;
    bool passes;
  };
  // The expense has account 7, type 9 and is deductible. Fields a row leaves out keep their
  // defaults, which the first row shows to let the expense through, so each refusal comes from the
  // one field the row sets.
  const Case kCases[] = {
      {"everything", {.active = true}, true},
      {"its account", {.active = true, .account = 7}, true},
      {"another account", {.active = true, .account = 8}, false},
      {"no account chosen", {.active = true, .account = 0}, false},
      {"only deductible", {.active = true, .choice = Choice::kDeductibleOnly}, true},
      {"only non-deductible", {.active = true, .choice = Choice::kNonDeductibleOnly}, false},
      {"its type", {.active = true, .account = kAll, .expense_type = 9}, true},
      {"another type", {.active = true, .expense_type = 10}, false},
      {"no type chosen", {.active = true, .expense_type = 0}, false},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(travel::PassesExpenseFilter(c.filter, expense), c.passes) << c.what;
  // The same expense turned non-deductible must swap the two answers, which shows that the choice
  // reads the record's flag.
  expense.SetUInt16(store::travel_expense::IsDeductible, 0);
  EXPECT_TRUE(travel::PassesExpenseFilter({.choice = Choice::kNonDeductibleOnly}, expense));
  EXPECT_FALSE(travel::PassesExpenseFilter({.choice = Choice::kDeductibleOnly}, expense));
}

class TripTotalsTest : public TravelTest {};

TEST_F(TripTotalsTest, TotalsAddWholeCentsOfTheTripsOwnExpenses) {
  struct Case {
    const char* what;
    std::vector<Expense> expenses;
    std::u16string total, deductible;
  };
  // An amount that is not a finite number adds nothing and does not spoil the rest: of the five
  // damaged-row texts only "12,30" counts, giving 12.30. In the large sum, doubles near
  // 31,411,456,541,313 lie 1/256 apart, so repeated rounding can shift the last cent; whole cents
  // add exactly.
  const Case kCases[] = {
      {"a deductible and a private expense",
       {{u"Hôtel", u"40.00", true}, {u"Musée", u"25.50", false}},
       u"65.50",
       u"40.00"},
      {"damaged amounts count nothing",
       {{u"a", u"abc"}, {u"b", u"nan"}, {u"c", u"1e999"}, {u"d", u"-inf"}, {u"e", u"12,30"}},
       u"12.30",
       u"12.30"},
      {"cents that doubles would lose", {{u"x", u"0.10"}, {u"y", u"0.20"}}, u"0.30", u"0.30"},
      {"a sum whose double is a cent off",
       {{u"a", u"9957653203441.22"},
        {u"b", u"6720471943200.11"},
        {u"c", u"8456327945615.76"},
        {u"d", u"6277003449056.78"}},
       u"31411456541313.87",
       u"31411456541313.87"},
      {"no expense", {}, u"0.00", u"0.00"},
  };
  // This expense belongs to another trip, so 99.99 appearing in a total would mean that the sum
  // ignores the parent. The trips of earlier cases stay in the database too and test the same
  // thing.
  const store::CEOID other = WriteTrip(u"Autre");
  WriteExpense(other, {u"Taxi", u"99.99"});
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const store::CEOID trip = WriteTrip(u"Genève");
    for (const Expense& expense : c.expenses) WriteExpense(trip, expense);
    ASSERT_TRUE(travel::WriteTripTotals(*database, trip));
    // The totals are read back from the database, because WriteTripTotals returns only whether it
    // succeeded and stores its result in the trip record.
    const store::BudgetRecord written = ReadRecord(trip, store::Kind::Trip);
    EXPECT_EQ(written.GetString(field::TotalExpenses), c.total);
    EXPECT_EQ(written.GetString(field::DeductibleExpenses), c.deductible);
  }
}

TEST_F(TripTotalsTest, AThousandTimesTenCentsMakeExactlyAHundredInAnyOrder) {
  std::vector<std::u16string> amounts(1000, u"0.10");
  // Every tenth amount is replaced, 50 of them by 0.13 and 50 by 0.07. Those make 6.50 + 3.50 =
  // 10.00, as 100 times 0.10 would, and the other 900 make 90.00.
  for (int i = 0; i < 100; ++i) amounts[i * 10] = i % 2 ? u"0.07" : u"0.13";  // same sum
  // The seed is fixed so that a failing order can be met again on the next run.
  std::mt19937 shuffle(15);
  for (int round = 0; round < 3; ++round) {
    std::shuffle(amounts.begin(), amounts.end(), shuffle);
    const store::CEOID trip = WriteTrip(u"Tournée");
    for (const std::u16string& amount : amounts) WriteExpense(trip, {u"Café", amount});
    ASSERT_TRUE(travel::WriteTripTotals(*database, trip));
    EXPECT_EQ(ReadRecord(trip, store::Kind::Trip).GetString(field::TotalExpenses), u"100.00");
  }
}

// Id 0 and the id of a deleted trip both have to be reported as failure, so a caller can tell that
// no totals were stored.
TEST_F(TripTotalsTest, TotalsOfATripGoneAreNotWritten) {
  EXPECT_FALSE(travel::WriteTripTotals(*database, 0));
  const store::CEOID trip = WriteTrip(u"Genève");
  ASSERT_TRUE(store::DeleteTrip(*database, trip));
  EXPECT_FALSE(travel::WriteTripTotals(*database, trip));
}

// A new expense needs a parent that exists and is a trip. The booking's id covers the case of a
// live record of the wrong kind, and 0 is the answer for each refusal.
TEST_F(TripTotalsTest, AnExpenseOfNoTripIsNotCreated) {
  const store::CEOID trip = WriteTrip(u"Genève");
  const store::CEOID booking = store::NewRecord(*database, templates, store::Kind::Booking);
  EXPECT_EQ(store::NewTravelExpense(*database, templates, 0), 0u);
  EXPECT_EQ(store::NewTravelExpense(*database, templates, booking), 0u);
  ASSERT_TRUE(store::DeleteTrip(*database, trip));
  EXPECT_EQ(store::NewTravelExpense(*database, templates, trip), 0u);
  EXPECT_TRUE(All(store::Kind::TravelExpense).empty());
}

// Deleting a trip takes its expenses along but must leave those of other trips, so exactly the one
// expense of the second trip survives.
TEST_F(TripTotalsTest, DeletingATripWithThreeExpensesLeavesNoRecordOfIt) {
  const store::CEOID trip = WriteTrip(u"Genève");
  const store::CEOID other = WriteTrip(u"Lyon");
  for (const char16_t* name : {u"Hôtel", u"Repas", u"Train"}) WriteExpense(trip, {name, u"10"});
  const store::CEOID kept = WriteExpense(other, {u"Péage", u"8.40"});
  ASSERT_TRUE(store::DeleteTrip(*database, trip));
  // ReadRecord ignores whether the load succeeded, so a missing record shows only by its object id
  // staying 0.
  EXPECT_FALSE(ReadRecord(trip, store::Kind::Trip).ObjectId());
  const auto expenses = All(store::Kind::TravelExpense);
  ASSERT_EQ(expenses.size(), 1u);
  EXPECT_EQ(expenses[0].ObjectId(), kept);
}

}  // namespace
}  // namespace travel_test
