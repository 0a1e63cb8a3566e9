// The landscape reports view in the whole program: which records each of
// its reports lists, and the trips view's preview through the same trip
// report.

#include "device/reports/berichte_view.h"

#include <gmock/gmock.h>

#include "device/shell/shell_context.h"
#include <tuple>

#include "store/budget_record.h"
#include "store/lookup_tables.h"
#include "tests/device/reports/report_fixture.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace res::reports_view;
using reports_test::ReportText;
using ::testing::HasSubstr;
using ::testing::Not;
using ui::Status;
using Cond = ui::steps::Condition;

// Midnight of the given day of March 2024. The result is dereferenced, so the day has to be from 1
// to 31.
sys::FileTime Day(int day) { return *sys::ToFileTime({2024, 3, 0, day, 0, 0, 0, 0}); }

// Each test writes its records into the running program's database, switches to the reports view,
// makes its choices there and reads the written text through Report. Records have to be stored
// before the report is shown. Amounts are stored without a sign, with IsExpense telling the kind;
// the bookings and planned reports show expenses as negative.
class BerichteViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartProgram();
  }
  shell::ShellContext& context() { return app->context(); }
  store::StoreAccess Access() {
    return {context().database, context().templates, context().state.store_cache};
  }
  std::uint32_t FirstEntry(std::uint32_t table) {
    store::StoreAccess access = Access();
    return store::EntriesOf(access, table)[0].id;
  }
  std::u16string FirstName(std::uint32_t table) {
    store::StoreAccess access = Access();
    return store::EntriesOf(access, table)[0].name;
  }
  // Writes a booking or a planned payment: the two kinds have their own field constants for name,
  // amount, date and references, so `planned` picks the field each time. Account, type and object
  // are the first entries of their tables.
  void WriteMoney(store::Kind kind, std::u16string name, double amount, bool expense, int day) {
    Code([&] {
      const bool planned = kind == store::Kind::PlannedPayment;
      namespace plan = store::planned_payment;
      namespace booking = store::booking;
      store::BudgetRecord record = store::BudgetRecord::New(context().templates, kind);
      record.SetString(planned ? plan::Name : booking::Name, name);
      record.SetDouble(planned ? plan::Amount : booking::Amount, amount);
      record.SetUInt16(booking::IsExpense, expense ? 1 : 0);
      record.SetFileTime(planned ? plan::DueDate : booking::Date, Day(day));
      record.SetUInt32(planned ? plan::AccountId : booking::AccountId,
                       FirstEntry(store::kAccountsTable));
      record.SetUInt32(expense ? (planned ? plan::ExpenseTypeId : booking::ExpenseTypeId)
                               : (planned ? plan::IncomeTypeId : booking::IncomeTypeId),
                       FirstEntry(expense ? store::kExpenseTypesTable : store::kIncomeTypesTable));
      record.SetUInt32(planned ? plan::ObjectId : booking::ObjectId, FirstEntry(store::kObjectsTable));
      context().database.AddRecord(record);
    });
  }
  // Presses "Bericht zeigen ...", confirms 32828; the report's text.
  std::string Report(int n) {
    // `n` has to be the number of reports this test has shown before, as each one goes to a file
    // of its own, counted from 0. The message has to be answered before the file is read.
    EXPECT_EQ(run.Click(IDC_SHOW_REPORT), Status::Ok());
    EXPECT_EQ(run.ExpectMessage(res::IDS_REPORT_IS_TEMPORARY), Status::Ok());
    EXPECT_EQ(run.Answer(ui::kIdOk), Status::Ok());
    return ReportText(device / "temp" / ("Quorvix" + std::to_string(n) + ".rtf"));
  }
  // Set while the fixture is built and so before SetUp starts the program; the inherited `device`
  // exists by then.
  ScopedEnv shell_log{"TALVERO_SHELL_LOG", (device / "opened.log").string()};
};

TEST_F(BerichteViewTest, BookingsAndPlannedReportsListWhatTheirChoicesAllow) {
  WriteMoney(store::Kind::Booking, u"Salaire", 100.0, false, 4);
  WriteMoney(store::Kind::Booking, u"Loyer", 40.0, true, 5);
  // An expense like Loyer, left out for its day alone: 20 March is outside the range of 1 to 10
  // March chosen below.
  WriteMoney(store::Kind::Booking, u"Hors période", 9.0, true, 20);
  WriteMoney(store::Kind::PlannedPayment, u"Assurance", 12.5, true, 6);
  WriteMoney(store::Kind::PlannedPayment, u"Prime", 300.0, false, 6);
  SwitchTo(shell::kReportsRow);
  EXPECT_EQ(run.Expect(IDC_BOOKINGS, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_USE_INCOME_TYPE, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ACCOUNT, u"<Tout>"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIP, Cond::kHidden), Status::Ok());
  ASSERT_EQ(run.Date(IDC_FROM, {2024, 3, 1}), Status::Ok());
  ASSERT_EQ(run.Date(IDC_TO, {2024, 3, 10}), Status::Ok());
  const std::string object = sys::ToUtf8(FirstName(store::kObjectsTable));
  std::string text = Report(0);
  EXPECT_THAT(text, HasSubstr("Opérations comptabilisées\t03/01/24 au 03/10/24\t"));
  // 100.00 less 40.00; the 9.00 of 20 March would have made it 51.00.
  EXPECT_THAT(text, HasSubstr("Total:  60.00\n"));
  EXPECT_THAT(text, HasSubstr("03/04/24\tSalaire\t" + object + "\t100.00\t\n"
                              "03/05/24\tLoyer\t" + object + "\t-40.00\t\n"));
  EXPECT_THAT(text, Not(HasSubstr("Hors période")));
  // Incomes go with their box.
  ASSERT_EQ(run.Click(IDC_USE_INCOME_TYPE), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_INCOME_TYPE, Cond::kDisabled), Status::Ok());
  text = Report(1);
  EXPECT_THAT(text, Not(HasSubstr("Salaire")));
  EXPECT_THAT(text, Not(HasSubstr("Tous les types de recettes")));
  EXPECT_THAT(text, HasSubstr("Total:  -40.00\n"));
  // Planned: expenses only, negative.
  ASSERT_EQ(run.Click(IDC_PLANNED), Status::Ok());
  text = Report(2);
  EXPECT_THAT(text, HasSubstr("Dépenses prévues\t"));
  EXPECT_THAT(text, HasSubstr("\tAssurance\t" + object + "\t-12.50\t"));
  EXPECT_THAT(text, Not(HasSubstr("Prime")));
  EXPECT_THAT(text, HasSubstr("Total:  -12.50\n"));
}

TEST_F(BerichteViewTest, TripReportAndThePreviewOfTheTripsView) {
  store::CEOID trip = 0;
  Code([&] {
    namespace field = store::trip;
    store::BudgetRecord record = store::BudgetRecord::New(context().templates, store::Kind::Trip);
    record.SetString(field::Name, u"Genève");
    record.SetString(field::Purpose, u"Salon");
    record.SetFileTime(field::DepartureDate, Day(2));
    record.SetFileTime(field::ArrivalDate, Day(4));
    record.SetString(field::LodgingAllowance, u"20");
    // The allowances are stored as text; the comma of 0,50 is read as a decimal separator, and the
    // report prints 0.50.
    record.SetString(field::MileageAllowance, u"0,50");
    record.SetInt32(field::DepartureKm, 1000);
    record.SetInt32(field::ArrivalKm, 1100);
    // The trip is added first, because its id is the parent id of the two expenses.
    trip = context().database.AddRecord(record);
    for (const auto& [name, amount, deductible] :
         {std::tuple{u"Hôtel", u"80.00", 1}, std::tuple{u"Musée", u"12.5", 0}}) {
      namespace expense = store::travel_expense;
      store::BudgetRecord row =
          store::BudgetRecord::New(context().templates, store::Kind::TravelExpense);
      row.SetParentId(trip);
      row.SetString(expense::Name, name);
      row.SetString(expense::Amount, amount);
      row.SetUInt16(expense::IsDeductible, static_cast<std::uint16_t>(deductible));
      row.SetFileTime(expense::Date, Day(3));
      row.SetUInt32(expense::ExpenseTypeId, FirstEntry(store::kExpenseTypesTable));
      context().database.AddRecord(row);
    }
  });
  SwitchTo(shell::kReportsRow);
  ASSERT_EQ(run.Click(IDC_TRAVEL), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIP, Cond::kVisible), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_TRIP, u"Genève"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_NON_DEDUCTIBLE_ONLY), Status::Ok());
  const std::string type = sys::ToUtf8(FirstName(store::kExpenseTypesTable));
  std::string text = Report(0);
  EXPECT_THAT(text, HasSubstr("Genève\tSalon\tUniquement les dépenses non déductibles\t\n"));
  // 2 to 4 March count as 3 days, both ends included, and 3 times 20.00 is 60.00.
  EXPECT_THAT(text, HasSubstr("03/02/24\t03/04/24\t3\t20.00\t60.00\t\n"));
  EXPECT_THAT(text, HasSubstr("1000\t1100\t100\t0.50\t50.00\t\n"));
  EXPECT_THAT(text, HasSubstr("03/03/24\t" + type + "\t\t12.50\t\n"));
  EXPECT_THAT(text, Not(HasSubstr("80.00")));
  // 60.00 for lodging, 50.00 for 100 km at 0.50 and the 12.50 of Musée; the 80.00 of Hôtel is
  // deductible and left out.
  EXPECT_THAT(text, HasSubstr("Somme : 122.50"));
  // The trips view writes the same report of its trip, every expense.
  SwitchTo(shell::kTripsRow);
  // Started by a menu command instead of the button, so Report cannot be used; the file is number
  // 1, the second of this test.
  ASSERT_EQ(run.Command(res::ID_REPORT_PREVIEW), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_REPORT_IS_TEMPORARY), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  text = ReportText(device / "temp" / "Quorvix1.rtf");
  EXPECT_THAT(text, HasSubstr("Genève\tSalon\tToutes les dépenses\t\n"));
  // 122.50 plus the 80.00 of Hôtel, as this report takes in both expenses.
  EXPECT_THAT(text, HasSubstr("Somme : 202.50"));
}

}  // namespace
}  // namespace shell_test
