// The list of a trip's travel expenses driven as a user drives it: what it
// lists and how, the totals after each change, the filter, deleting, and the
// transfer of an expense into a booking.

#include "device/travel/travel_expense_list_dlg.h"

#include <gmock/gmock.h>

#include "device/shell/grid_list_ctrl.h"
#include "platform/ui/list_view.h"
#include "store/currency.h"
#include "tests/device/travel/travel_fixture.h"

namespace travel_test {
namespace {

using namespace res::travel_expense_list;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::travel_expense;

// Midnight of a day in March 2024: Day(14) is 14 March. The day is the fourth value, and the third
// is left at 0. The result is dereferenced unchecked, so `day` must exist in March.
sys::FileTime Day(int day) { return *sys::ToFileTime({2024, 3, 0, day, 0, 0, 0, 0}); }

// Opens the expense list for a trip named Genève and follows each action through three places: the
// rows on the screen, the shared `state` and the stored records. The editors for expenses and
// bookings open on top of the list, and the test steers them with the same `run`.
class TravelExpenseListTest : public TravelTest {
 protected:
  void SetUp() override {
    TravelTest::SetUp();
    trip = WriteTrip(u"Genève");
    state.current_trip_id = trip;
  }
  // The list takes its trip from `state.current_trip_id`, so a test that wants another trip, or
  // none, changes it before this call.
  void OpenList(ui::Automation* on = nullptr) {
    Show([](shell::ShellContext& context) {
      travel::CTravelExpenseListDlg dialog(context);
      return dialog.DoModal();
    }, on);
    ASSERT_EQ((on ? *on : run).ExpectDialog(res::IDD_TRAVEL_EXPENSE_LIST), Status::Ok());
  }
  // Looks in the topmost window, so the list dialog must be in front with no editor or message
  // over it. Call it within `Code`, as the windows belong to the program's thread.
  const ui::ListView& List() {
    return *dynamic_cast<ui::ListView*>(run.system().TopWindow()->Item(IDC_LIST));
  }
  // The total and the deductible part as they stand in the trip's record. Nothing is added up
  // here, so a total the dialog failed to write again shows up as a difference.
  std::pair<std::u16string, std::u16string> Totals() {
    const store::BudgetRecord record = ReadRecord(trip, store::Kind::Trip);
    return {record.GetString(store::trip::TotalExpenses),
            record.GetString(store::trip::DeductibleExpenses)};
  }
  // Enters an expense in the editor now open.
  void Enter(std::u16string name, std::u16string amount, bool deductible) {
    using namespace res::travel_expense;
    // The control ids in this helper are those of the expense editor. Apply leaves the editor open
    // with an empty form, so `Enter` can be called several times in a row, and the caller closes
    // the editor.
    ASSERT_EQ(run.Set(IDC_NAME, std::move(name)), Status::Ok());
    ASSERT_EQ(run.Set(IDC_AMOUNT, std::move(amount)), Status::Ok());
    ASSERT_EQ(run.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
    ASSERT_EQ(run.Select(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
    if (!deductible) {
      ASSERT_EQ(run.Click(IDC_NOT_DEDUCTIBLE), Status::Ok());
    }
    ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
  }
  std::vector<store::BudgetRecord> Bookings() { return All(store::Kind::Booking); }

  store::CEOID trip = 0;
};

TEST_F(TravelExpenseListTest, TheTripsExpensesAreListedByDateWithPostedRowsMarked) {
  // The expenses are written in the order 15, 14 and 16 March, so a list that kept the order of
  // writing would fail the row checks below.
  const store::CEOID meal = WriteExpense(trip, {u"Repas", u"25.50", true, Day(15)});
  const store::CEOID hotel = WriteExpense(trip, {u"Hôtel", u"40.00", false, Day(14), true});
  // An amount that is no usable number must not keep the expense off the list; its text is shown
  // as stored.
  const store::CEOID damaged = WriteExpense(trip, {u"Reçu abîmé", u"1e999", true, Day(16)});
  // An expense of another trip, which must not appear among the three rows.
  WriteExpense(WriteTrip(u"Lyon"), {u"Péage", u"8.40"});
  OpenList();
  EXPECT_EQ(run.ExpectText(IDC_TRIP, u"Genève"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_SHOW_ALL, Cond::kChecked), Status::Ok());
  Code([&] {
    const auto& columns = List().columns();
    ASSERT_EQ(columns.size(), 11u);  // the grid's empty column first
    const int kHeadings[] = {res::IDS_COLUMN_NAME,     res::IDS_COLUMN_AMOUNT,
                             res::IDS_COLUMN_DATE,     res::IDS_COLUMN_OBJECT,
                             res::IDS_COLUMN_CATEGORY, res::IDS_COLUMN_ACCOUNT,
                             res::IDS_COLUMN_DEDUCTIBLE, res::IDS_COLUMN_DOCUMENT_NUMBER,
                             res::IDS_COLUMN_CHECKED,  res::IDS_COLUMN_POSTED};
    const int kWidths[] = {70, 60, 60, 80, 90, 90, 60, 60, 60, 60};
    // Column 0 is the grid's empty one, so heading i belongs to column i + 1.
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(columns[i + 1].heading, chain.LoadString(kHeadings[i]));
      EXPECT_EQ(columns[i + 1].width, kWidths[i]);
    }
    EXPECT_EQ(columns[2].align, ui::Align::kRight);
    const auto& rows = List().rows();
    ASSERT_EQ(rows.size(), 3u);
    // Row 0 is the hotel, the only posted expense, and only it carries the mark.
    EXPECT_EQ(rows[0].background, shell::kLightMarkColour);
    EXPECT_NE(rows[1].background, shell::kLightMarkColour);
  });
  const std::u16string yes = chain.LoadString(res::IDS_YES), no = chain.LoadString(res::IDS_NO);
  struct Cell {
    int row, column;
    std::u16string text;
  };
  // Columns count from the empty column 0, so 1 is the name, 2 the amount, 7 deductible, 9 checked
  // and 10 posted.
  const Cell kCells[] = {
      {0, 1, u"Hôtel"},  {0, 2, u"40.00"}, {0, 5, First(store::kExpenseTypesTable)},
      {0, 6, First(store::kAccountsTable)}, {0, 4, u""}, {0, 7, no}, {0, 9, no}, {0, 10, yes},
      {1, 1, u"Repas"},  {1, 7, yes},      {1, 10, no},
      {2, 1, u"Reçu abîmé"}, {2, 2, u"1e999"},
  };
  for (const Cell& cell : kCells)
    EXPECT_EQ(run.ExpectCell(IDC_LIST, cell.row, cell.column, cell.text), Status::Ok());
  // The list selects its first row on opening, which is the earliest expense and not the one
  // written first.
  EXPECT_EQ(state.current_travel_expense_id, hotel);
  // The ids stand in the order of writing while the rows are sorted by date: the hotel is row 0
  // but entry 1 here. A row number must therefore not be used as an index into this list.
  EXPECT_THAT(state.travel_expense_id_list, ElementsAre(meal, hotel, damaged));
  ASSERT_EQ(run.Row(IDC_LIST, 1), Status::Ok());
  EXPECT_EQ(state.current_travel_expense_id, meal);
}

TEST_F(TravelExpenseListTest, NewEditAndDeleteWriteTheTripTotalsAgain) {
  OpenList();
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 0), Status::Ok());
  EXPECT_EQ(state.current_travel_expense_id, 0u);
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_TRAVEL_EXPENSE), Status::Ok());
  Enter(u"Hôtel", u"40", true);
  Enter(u"Musée", u"25,5", false);
  ASSERT_EQ(run.Click(res::travel_expense::IDC_CLOSE), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 2), Status::Ok());
  // 40.00 and 25.50 make 65.50; the museum is not deductible, so the second total stays at 40.00.
  EXPECT_EQ(Totals(), std::make_pair(std::u16string(u"65.50"), std::u16string(u"40.00")));

  // "Traiter" on the museum: made deductible.
  ASSERT_EQ(run.Row(IDC_LIST, u"Musée"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_EDIT), Status::Ok());
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_EDIT_TRAVEL_EXPENSE_CAPTION)), Status::Ok());
  ASSERT_EQ(run.Click(res::travel_expense::IDC_DEDUCTIBLE), Status::Ok());
  ASSERT_EQ(run.Click(res::travel_expense::IDC_APPLY), Status::Ok());
  // Apply has turned the editor to a new expense, so it still has to be closed before the list is
  // in front again.
  ASSERT_EQ(run.Click(res::travel_expense::IDC_CLOSE), Status::Ok());
  EXPECT_TRUE(state.new_record_mode);
  // The sum is unchanged, but with the museum now deductible both totals are equal.
  EXPECT_EQ(Totals(), std::make_pair(std::u16string(u"65.50"), std::u16string(u"65.50")));

  // Deleting asks first; Cancel keeps the expense, OK (or the Delete key) removes it.
  ASSERT_EQ(run.Row(IDC_LIST, u"Hôtel"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 2), Status::Ok());
  ASSERT_EQ(run.Key(IDC_LIST, ui::Key::kDelete), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
  EXPECT_EQ(run.ExpectCell(IDC_LIST, 0, 1, u"Musée"), Status::Ok());
  // Taking the hotel's 40.00 from 65.50 leaves 25.50, all of it deductible.
  EXPECT_EQ(Totals(), std::make_pair(std::u16string(u"25.50"), std::u16string(u"25.50")));
  EXPECT_EQ(state.travel_expense_id_list.size(), 1u);
  // The selection moves to the expense that is left, so `state` does not keep the id of the
  // deleted one.
  EXPECT_EQ(state.current_travel_expense_id, state.travel_expense_id_list[0]);
}

TEST_F(TravelExpenseListTest, TheDeductibleFilterNarrowsTheListButNotTheTotals) {
  WriteExpense(trip, {u"Hôtel", u"40.00", true, Day(14)});
  WriteExpense(trip, {u"Musée", u"25.50", false, Day(15)});
  // No filter dialog is worked here: `operations` hands this prepared answer to the list when
  // Filter is clicked.
  operations.filter_answer =
      shell::TravelExpenseFilter{.choice = shell::DeductibleChoice::kDeductibleOnly};
  OpenList();
  ASSERT_EQ(run.Click(IDC_FILTER), Status::Ok());
  EXPECT_EQ(operations.filter_runs, 1);
  EXPECT_TRUE(state.travel_expense_filter.active);
  EXPECT_EQ(run.Expect(IDC_SHOW_ALL, Cond::kUnchecked), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
  // This expense does not pass the filter in force, so it must reach the store and the totals
  // without adding a row.
  Enter(u"Souvenirs", u"10", false);
  ASSERT_EQ(run.Click(res::travel_expense::IDC_CLOSE), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
  // 40.00, 25.50 and 10.00 make 75.50, though only the hotel is listed. Totals taken from the
  // visible rows would give 40.00 for both.
  EXPECT_EQ(Totals(), std::make_pair(std::u16string(u"75.50"), std::u16string(u"40.00")));
  ASSERT_EQ(run.Click(IDC_SHOW_ALL), Status::Ok());
  EXPECT_FALSE(state.travel_expense_filter.active);
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 3), Status::Ok());
  ASSERT_EQ(run.Click(IDC_SHOW_ALL), Status::Ok());  // the last filter again
  EXPECT_EQ(run.ExpectRows(IDC_LIST, 1), Status::Ok());
}

TEST_F(TravelExpenseListTest, ANewExpenseNeedsATrip) {
  // Undoes the choice made in SetUp; the list still opens without a trip.
  state.current_trip_id = 0;
  OpenList();
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
  // The message comes in place of the editor, as a new expense would have no trip to belong to.
  EXPECT_EQ(run.ExpectMessage(res::IDS_NOTHING_SELECTED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_TRAVEL_EXPENSE_LIST), Status::Ok());
}

TEST_F(TravelExpenseListTest, TransferBooksTheExpenseOnceAndAsksBeforeBookingAgain) {
  const store::CEOID id = WriteExpense(trip, {u"Train CFF", u"89.00", true, Day(14)});
  OpenList();
  // The booking editor closed without posting: the expense stays unposted.
  ASSERT_EQ(run.Click(IDC_TRANSFER), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  ASSERT_EQ(run.Click(res::booking::IDC_CLOSE), Status::Ok());
  // Opening the booking editor is not enough: the expense is marked only once the booking is
  // posted.
  EXPECT_EQ(ReadRecord(id, store::Kind::TravelExpense).GetUInt16(field::IsPosted), 0);

  ASSERT_EQ(run.Click(IDC_TRANSFER), Status::Ok());
  EXPECT_EQ(run.ExpectText(res::booking::IDC_NAME, u"Train CFF"), Status::Ok());
  EXPECT_EQ(run.ExpectText(res::booking::IDC_AMOUNT, u"89.00"), Status::Ok());
  ASSERT_EQ(run.Click(res::booking::IDC_POST), Status::Ok());
  // Posting closes the booking editor and leads back to the list, unlike the expense editor, which
  // stays open after Apply.
  EXPECT_EQ(run.ExpectDialog(res::IDD_TRAVEL_EXPENSE_LIST), Status::Ok());
  EXPECT_EQ(run.ExpectCell(IDC_LIST, 0, 10, chain.LoadString(res::IDS_YES)), Status::Ok());
  auto bookings = Bookings();
  ASSERT_EQ(bookings.size(), 1u);
  // The booking holds its amount as a number, whereas the expense keeps it as text.
  EXPECT_DOUBLE_EQ(bookings[0].GetDouble(store::booking::Amount), 89.0);
  EXPECT_EQ(bookings[0].GetUInt16(store::booking::IsExpense), 1);
  // The booking takes the expense's own date, not the day of the transfer.
  EXPECT_EQ(bookings[0].GetFileTime(store::booking::Date), Day(14));
  EXPECT_EQ(state.current_booking_id, bookings[0].ObjectId());
  EXPECT_EQ(ReadRecord(id, store::Kind::TravelExpense).GetUInt16(field::IsPosted), 1);

  // Again: 61247 first; Cancel changes nothing.
  ASSERT_EQ(run.Click(IDC_TRANSFER), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_ALREADY_POSTED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_TRAVEL_EXPENSE_LIST), Status::Ok());
  // The question comes before the booking editor opens, so Cancel leaves the single booking and
  // the list in front.
  EXPECT_EQ(Bookings().size(), 1u);
  // The transfer copies: the expense stays in the trip, marked as posted.
  EXPECT_EQ(All(store::Kind::TravelExpense).size(), 1u);
}

// While a replacement currency is in force the booking editor starts on it;
// the expense's amount is a base amount and must be booked as such.
TEST_F(TravelExpenseListTest, TransferBooksTheBaseAmountWhileAReplacementCurrencyIsInForce) {
  const store::CEOID euro = EntryId(store::kCurrenciesTable, u"Euro (EUR)");
  const store::CEOID dollar = EntryId(store::kCurrenciesTable, u"Dollar américain (USD)");
  store::SaveFactor(*access, euro, dollar, 1.25);
  store::CurrencySettingsValues values;
  values.base = euro;
  values.replacement_active = true;
  values.replacement_from = *sys::ToFileTime({2024, 1, 0, 1, 0, 0, 0, 0});
  values.replacement_to = *sys::ToFileTime({2024, 12, 0, 31, 0, 0, 0, 0});
  values.replacement = dollar;
  // The settings are in place before the list opens, so the booking editor meets the replacement
  // currency from the start.
  ASSERT_TRUE(store::WriteCurrencySettings(*access, values));
  WriteExpense(trip, {u"Taxi", u"8.00"});
  OpenList();
  ASSERT_EQ(run.Click(IDC_TRANSFER), Status::Ok());
  // The transfer has to set the currency back to the base one, as the editor would otherwise start
  // on the dollar.
  EXPECT_EQ(run.ExpectSelected(res::booking::IDC_CURRENCY, u"Euro (EUR)"), Status::Ok());
  ASSERT_EQ(run.Click(res::booking::IDC_POST), Status::Ok());
  const auto bookings = Bookings();
  ASSERT_EQ(bookings.size(), 1u);
  // Read as dollars, the 8.00 would be divided by 1.25 and booked as 6.40.
  EXPECT_DOUBLE_EQ(bookings[0].GetDouble(store::booking::Amount), 8.0);
}

}  // namespace
}  // namespace travel_test
