// The filter and report dialogs driven as a user drives them: what their
// totals count, what the report then holds, and what they refuse.

#include <gmock/gmock.h>

#include "device/reports/bookings_filter_dlg.h"
#include "device/reports/travel_expense_filter_dlg.h"
#include "device/reports/trips_filter_dlg.h"
#include "device/bookings/form_dates.h"
#include "tests/device/reports/report_fixture.h"
#include "tests/device/travel/travel_fixture.h"

namespace reports_test {
namespace {

using namespace res::filter;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ui::Status;
namespace booking = store::booking;

// Drives the modal filter dialogs through the automation object and compares the sums on screen,
// the filter object behind them and the RTF file that comes out. A test stores its records first,
// then sets the listed period, then opens the dialog, because the bookings dialog takes its from
// and to dates from that period on opening. The test owns the filter object, so choices made in
// the dialog can be read back while it is still open. Clicking IDC_SHOW_PREVIEW ends the dialog.
// Day() gives a moment in March 2024, midnight unless an hour is passed.
sys::FileTime Day(int day, int hour = 0) { return *sys::ToFileTime({2024, 3, 0, day, hour, 0, 0, 0}); }

class FilterDlgTest : public travel_test::TravelTest {
 protected:
  // Stores one booking or planned payment and returns its id. The two kinds keep name, amount,
  // date and links under different properties, so `planned` picks the property for each. Account,
  // type and object are the first row of their tables, which means records differ here just in
  // name, amount, direction, date and kind. The amount is passed positive; `expense` carries the
  // direction.
  store::CEOID WriteMoney(store::Kind kind, std::u16string name, double amount, bool expense,
                          sys::FileTime date) {
    const bool planned = kind == store::Kind::PlannedPayment;
    namespace plan = store::planned_payment;
    store::BudgetRecord record = store::BudgetRecord::New(templates, kind);
    record.SetString(planned ? plan::Name : booking::Name, name);
    record.SetDouble(planned ? plan::Amount : booking::Amount, amount);
    record.SetUInt16(booking::IsExpense, expense ? 1 : 0);  // the same property in both kinds
    record.SetFileTime(planned ? plan::DueDate : booking::Date, date);
    record.SetUInt32(planned ? plan::AccountId : booking::AccountId, FirstId(store::kAccountsTable));
    // One type id is set, matching the direction. Choosing in the income list therefore affects
    // income records and leaves expenses in the totals.
    if (expense) {
      record.SetUInt32(planned ? plan::ExpenseTypeId : booking::ExpenseTypeId,
                       FirstId(store::kExpenseTypesTable));
    } else {
      record.SetUInt32(planned ? plan::IncomeTypeId : booking::IncomeTypeId,
                       FirstId(store::kIncomeTypesTable));
    }
    record.SetUInt32(planned ? plan::ObjectId : booking::ObjectId, FirstId(store::kObjectsTable));
    return database->AddRecord(record);
  }
  void OpenBookings(store::Kind kind = store::Kind::Booking) {
    // `kind` is captured by value because the dialog is still running after this function has
    // returned; `filter` is reached through the fixture and outlives it.
    Show([this, kind](shell::ShellContext& context) {
      reports::CBookingsFilterDlg dialog(context, filter, kind);
      return dialog.DoModal();
    });
  }
  // As the overview's last load of bookings from `first` to `last` left it.
  void Listed(sys::FileTime first, sys::FileTime last) {
    // Restart comes first so that the two Widen calls alone decide the range. A booking dated
    // exactly `first` or `last` lies inside it.
    filter.listed.Restart();
    filter.listed.Widen(first);
    filter.listed.Widen(last);
  }
  // The balance is income less expenses, so 100.00 and 40.00 must show 60.00, and expenses alone
  // give a negative balance.
  void ExpectTotals(std::u16string income, std::u16string expense, std::u16string balance) {
    EXPECT_EQ(run.ExpectText(IDC_INCOME_SUM, std::move(income)), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_EXPENSE_SUM, std::move(expense)), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_BALANCE, std::move(balance)), Status::Ok());
  }
  // Presses "Afficher rapport" and confirms 32828; the report's text.
  std::string Report(int n = 0) {
    // The file's fate is settled before the notice appears: when it cannot be written,
    // IDS_CHANGE_FAILED comes in place of this message. Waiting for the notice thus also checks
    // that writing worked.
    EXPECT_EQ(run.Click(IDC_SHOW_REPORT), Status::Ok());
    EXPECT_EQ(run.ExpectMessage(res::IDS_REPORT_IS_TEMPORARY), Status::Ok());
    EXPECT_EQ(BoxIcon(run), ui::Icon::kInformation);
    EXPECT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    // `n` counts the reports made in this run from 0, so a test asking for a second report must
    // pass 1.
    const std::filesystem::path file = dir / "temp" / ("Quorvix" + std::to_string(n) + ".rtf");
    EXPECT_TRUE(std::filesystem::exists(file));
    return ReportText(file);
  }

  // `dir` belongs to a base class and is already built when this initialiser uses it. The variable
  // sends opened documents to a log file, which tests read to see what was opened.
  ScopedEnv shell_log{"TALVERO_SHELL_LOG", (dir / "opened.log").string()};
  bookings::BookingsFilter filter;
};

TEST_F(FilterDlgTest, BookingsTotalsAndReportHoldTheSameRecords) {
  WriteMoney(store::Kind::Booking, u"Salaire", 100.0, false, Day(1));
  // The name looks like RTF markup and the time is late in the day: the text must come through as
  // typed, and the hour must not push the record out of the period.
  WriteMoney(store::Kind::Booking, u"{\\rtf evil}", 40.0, true, Day(5, 18));
  // One tick before midnight of 1 March, so just outside the period; its 7.00 would otherwise
  // raise the expenses to 47.00.
  WriteMoney(store::Kind::Booking, u"Avant", 7.0, true, Day(1) - 1);
  Listed(Day(1), Day(5, 18));
  OpenBookings();
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING_FILTER), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_FROM, u"2024-03-01"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_TO, u"2024-03-05"), Status::Ok());
  // The lists show what the filter holds, from the first opening on.
  EXPECT_EQ(run.ExpectSelected(IDC_ACCOUNT, u"<Tout>"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_INCOME_TYPE, u"<Tout>"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_EXPENSE_TYPE, u"<Tout>"), Status::Ok());
  ExpectTotals(u"100.00", u"40.00", u"60.00");
  const std::string text = Report();
  EXPECT_EQ(run.ExpectDialog(res::IDD_BOOKING_FILTER), Status::Ok()) << "the dialog stays open";
  // The first criterion shares a row with status and period; each further one gets its own row
  // with the two leading cells blank.
  EXPECT_THAT(text, HasSubstr("Opérations comptabilisées\t03/01/24 - 03/05/24\tTous les comptes\t\n"
                              " \t \tTous les types de recettes\t\n"
                              " \t \tTous les types de dépenses\t\n"
                              "  Total:  60.00\n"));
  const std::string object = sys::ToUtf8(First(store::kObjectsTable));
  // Stored as a positive 40.0 with the expense flag, the amount is printed as -40.00, so the rows
  // add up to the 60.00 shown as total.
  EXPECT_THAT(text, HasSubstr("03/01/24\tSalaire\t" + object + "\t100.00\t\n"
                              "03/05/24\t{\\rtf evil}\t" + object + "\t-40.00\t\n"));
  EXPECT_THAT(text, Not(HasSubstr("Avant")));
  EXPECT_THAT(LogLines(dir / "opened.log"),
              ElementsAre("open " + (dir / "temp" / "Quorvix0.rtf").string()));
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
  EXPECT_EQ(run.ExpectNone(), Status::Ok());
  EXPECT_TRUE(filter.set_up);
}

TEST_F(FilterDlgTest, ListsAndDatesNarrowTheTotals) {
  WriteMoney(store::Kind::Booking, u"Salaire", 100.0, false, Day(1));
  WriteMoney(store::Kind::Booking, u"Loyer", 40.0, true, Day(5));
  WriteMoney(store::Kind::Booking, u"Pain", 2.5, true, Day(6));
  Listed(Day(1), Day(6));
  OpenBookings();
  ExpectTotals(u"100.00", u"42.50", u"57.50");
  // <aucune> stands for id 0, unlike <Tout>, which restricts nothing. Salaire has an income type
  // and drops out, while the expenses stay: 0.00 - 42.50 = -42.50.
  ASSERT_EQ(run.Select(IDC_INCOME_TYPE, u"<aucune>"), Status::Ok());
  ExpectTotals(u"0.00", u"42.50", u"-42.50");
  EXPECT_EQ(filter.income_type, 0u);
  ASSERT_EQ(run.Date(IDC_TO, {2024, 3, 5}), Status::Ok());  // the to date counts, the next day not
  ExpectTotals(u"0.00", u"40.00", u"-40.00");
  const std::string text = Report();
  EXPECT_THAT(text, HasSubstr("Type de recette = <aucune>\t"));
  EXPECT_THAT(text, HasSubstr("Total:  -40.00"));
  EXPECT_THAT(text, Not(HasSubstr("Pain")));
  // From 6 March to 5 March is reversed. The dialog says so but keeps the dates, and since no
  // record can fall in such a period the sums go to zero.
  ASSERT_EQ(run.Date(IDC_FROM, {2024, 3, 6}), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_PERIOD_REVERSED), Status::Ok());
  EXPECT_EQ(BoxIcon(run), ui::Icon::kNone);
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ExpectTotals(u"0.00", u"0.00", u"0.00");
  // An empty selection still gives a report, with its column titles and no rows. It is the second
  // of this run, hence number 1.
  const std::string empty = Report(1);
  EXPECT_THAT(empty, HasSubstr("Total:  0.00\n\nDu / au\tObjet\tDate\tMontant\t\n"));
  EXPECT_THAT(empty, Not(HasSubstr("Loyer")));
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
}

TEST_F(FilterDlgTest, ThePeriodIsTheListedOneAtEveryOpening) {
  Listed(Day(1), Day(2));
  // Imitates a filter used before: `from` is stale and must be replaced by the listed date,
  // whereas the chosen expense type 0 must survive the new opening.
  filter.set_up = true;
  filter.from = Day(20);
  filter.expense_type = 0;
  OpenBookings();
  EXPECT_EQ(run.ExpectText(IDC_FROM, u"2024-03-01"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_EXPENSE_TYPE, u"<aucune>"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
  EXPECT_EQ(filter.from, Day(1));
}

TEST_F(FilterDlgTest, PlannedPaymentsReportTheirOwnStatus) {
  WriteMoney(store::Kind::PlannedPayment, u"Assurance", 12.5, true, Day(3));
  // Same day and direction as the planned payment, so the kind alone can keep this 99.00 out of
  // the sums and the report.
  WriteMoney(store::Kind::Booking, u"Pas prévu", 99.0, true, Day(3));
  Listed(Day(3), Day(3));
  OpenBookings(store::Kind::PlannedPayment);
  ASSERT_EQ(run.ExpectDialog(res::IDD_PLANNED_FILTER), Status::Ok());
  ExpectTotals(u"0.00", u"12.50", u"-12.50");
  const std::string text = Report();
  EXPECT_THAT(text, HasSubstr("Dépenses prévues\t03/03/24 - 03/03/24\t"));
  EXPECT_THAT(text, HasSubstr("\tAssurance\t"));
  EXPECT_THAT(text, Not(HasSubstr("Pas prévu")));
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
}

TEST_F(FilterDlgTest, AReportThatCannotBeWrittenIsToldAndLeavesNothing) {
  WriteMoney(store::Kind::Booking, u"Salaire", 100.0, false, Day(1));
  Listed(Day(1), Day(1));
  // A plain file in the place of the temp folder makes creating a report there impossible. The
  // temporary stream closes at the end of the statement, so the file exists before the dialog
  // opens.
  std::ofstream(dir / "temp") << "a plain file";
  OpenBookings();
  ASSERT_EQ(run.Click(IDC_SHOW_REPORT), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok()) << "no 32828 first";
  EXPECT_EQ(BoxIcon(run), ui::Icon::kExclamation);
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_BOOKING_FILTER), Status::Ok());
  // The failed report must not stay in the run's list either, not just be missing from the disk.
  EXPECT_TRUE(reports.files().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "opened.log")) << "nothing opened";
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
}

TEST_F(FilterDlgTest, TripsFilterPrivateCountsAndReportsThePrivateTripOnly) {
  // Writes a trip lasting from 2 to 4 March. The three amounts are stored as text, not as numbers
  // as in a booking.
  const auto trip = [&](std::u16string name, bool is_private, std::u16string total,
                        std::u16string deductible, std::u16string advance) {
    WriteTrip([&](store::BudgetRecord& record) {
      namespace field = store::trip;
      record.SetString(field::Name, name);
      record.SetUInt16(field::IsPrivate, is_private ? 1 : 0);
      record.SetString(field::TotalExpenses, total);
      record.SetString(field::DeductibleExpenses, deductible);
      record.SetString(field::Advance, advance);
      record.SetFileTime(field::DepartureDate, Day(2));
      record.SetFileTime(field::ArrivalDate, Day(4));
    });
  };
  trip(u"Vacances", true, u"300.00", u"0.00", u"50.00");
  trip(u"Salon", false, u"120.50", u"100.00", u"0.00");
  trip(u"Client", false, u"80.00", u"80.00", u"20.00");
  bookings::TripsFilter trips;
  // The listed period is the departure day alone. The trips arrive on 4 March, after its end, and
  // are still counted.
  trips.listed.Widen(Day(2));
  Show([&trips](shell::ShellContext& context) {
    reports::CTripsFilterDlg dialog(context, trips);
    return dialog.DoModal();
  });
  ASSERT_EQ(run.ExpectDialog(res::IDD_TRIP_FILTER), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_CHOICE_ALL, ui::steps::Condition::kChecked), Status::Ok());
  // 300.00 + 120.50 + 80.00, private and business trips together.
  EXPECT_EQ(run.ExpectText(IDC_EXPENSE_SUM, u"500.50"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_PRIVATE), Status::Ok());
  EXPECT_EQ(trips.choice, bookings::TripChoice::kPrivate);
  EXPECT_EQ(run.ExpectText(IDC_EXPENSE_SUM, u"300.00"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DEDUCTIBLE_SUM, u"0.00"), Status::Ok());
  // The part that is not deductible is the total less the deductible amount, here 300.00 - 0.00.
  EXPECT_EQ(run.ExpectText(IDC_NON_DEDUCTIBLE_SUM, u"300.00"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_ADVANCES, u"50.00"), Status::Ok());
  const std::string text = Report();
  EXPECT_THAT(text, HasSubstr("Total:  300.00\n"));
  EXPECT_THAT(text, HasSubstr("Vacances\t03/02/24\t03/04/24\t300.00\t\n"));
  EXPECT_THAT(text, Not(HasSubstr("Salon")));
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
}

TEST_F(FilterDlgTest, TravelExpensesOnlyNonDeductible) {
  const store::CEOID trip = WriteTrip([](store::BudgetRecord& record) {
    record.SetString(store::trip::Name, u"Genève");
    record.SetFileTime(store::trip::DepartureDate, Day(2));
    record.SetFileTime(store::trip::ArrivalDate, Day(4));
  });
  // The dialog is given no trip id of its own; it finds the trip through this state, so it must be
  // set before opening.
  state.current_trip_id = trip;
  // The flag marks an expense as deductible. Hôtel is the deductible 80.00; Musée and Souvenir
  // make 12.50 + 7.50 = 20.00 that is not.
  WriteExpense(trip, {u"Hôtel", u"80.00", true, Day(2)});
  WriteExpense(trip, {u"Musée", u"12.5", false, Day(3)});
  WriteExpense(trip, {u"Souvenir", u"7.5", false, Day(3)});
  shell::TravelExpenseFilter& expenses = state.travel_expense_filter;
  int result = 0;
  Show([&](shell::ShellContext& context) {
    reports::CTravelExpenseFilterDlg dialog(context, expenses);
    // `result` gets its value when the modal loop ends, so it may be read only after the click
    // that closes the dialog.
    return result = dialog.DoModal();
  });
  ASSERT_EQ(run.ExpectDialog(res::IDD_TRAVEL_EXPENSE_FILTER), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_TRIP, u"Genève"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_CHOICE_ALL, ui::steps::Condition::kChecked), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_EXPENSE_SUM, u"100.00"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_NON_DEDUCTIBLE_ONLY), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_EXPENSE_SUM, u"20.00"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DEDUCTIBLE_SUM, u"0.00"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NON_DEDUCTIBLE_SUM, u"20.00"), Status::Ok());
  const std::string text = Report();
  // The period printed is the trip's own, 2 to 4 March, although the last expense is dated 3
  // March.
  EXPECT_THAT(text, HasSubstr(" Genève\t03/02/24 - 03/04/24\tTous les comptes\t\n"
                              " \t \tTous les types de dépenses\t\n"
                              " \t \tUniquement les dépenses non déductibles\t\n"
                              "  Total:  20.00\n"));
  EXPECT_THAT(text, HasSubstr("\tMusée\t\t12.50\t"));
  EXPECT_THAT(text, Not(HasSubstr("Hôtel")));
  ASSERT_EQ(run.Click(IDC_SHOW_PREVIEW), Status::Ok());
  EXPECT_EQ(result, ui::kIdOk);
  EXPECT_EQ(expenses.choice, shell::DeductibleChoice::kNonDeductibleOnly);
  EXPECT_TRUE(expenses.set_up);
}

}  // namespace
}  // namespace reports_test
