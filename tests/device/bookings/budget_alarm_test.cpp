// The expense alarms: the expense type check, the travel check of every
// trip with their warnings, and the alarm settings.

#include <gmock/gmock.h>

#include "device/bookings/alarm_settings_dlg.h"
#include "device/bookings/budget_commands.h"
#include "platform/ui/list_box.h"
#include "platform/ui/window_system.h"
#include "tests/device/bookings/budget_fixture.h"

namespace budget_test {
namespace {

using namespace res::limit_warning;
using ::testing::ElementsAre;
using ui::Status;
using Cond = ui::steps::Condition;

// The expense and travel checks and the alarm settings run here as whole programs on a seeded
// store. A test first writes its limits and spending, then starts the check, and then answers the
// dialogs one by one until the program ends. The data has to be stored before the check starts,
// because the check is run once and nothing is added later. The settings test works on the profile
// instead and compares its entries before and after OK.
class BudgetAlarmTest : public BudgetTest {
 protected:
  // The check returns nothing, so the wrapper ends the program with 0 once the check is through.
  // An immediate ExpectExit(0) therefore shows that no warning was waiting for an answer.
  void Check(void (*check)(shell::ShellContext&)) {
    Show([check](shell::ShellContext& context) {
      check(context);
      return 0;
    });
  }
  // The warning must be the top window. If the list is missing, the assertion leaves just the
  // lambda, and the caller gets an empty vector.
  std::vector<std::u16string> WarningLines() {
    std::vector<std::u16string> lines;
    Code([&] {
      const auto* list = run.system().TopWindow()->ItemAs<ui::ListBox>(IDC_LIST);
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(list->IsSorted());
      for (const auto& item : list->items()) lines.push_back(item.text);
    });
    return lines;
  }
};

// Loisirs has 60 + 50 = 110 against 100 and is listed with 10.00 over; Sport has 12.50 against 10
// and shows 2.50.
TEST_F(BudgetAlarmTest, AnExpenseTypeOverItsLimitIsListedWithItsExcess) {
  Limit(store::kExpenseTypesTable, ExpenseType(u"Loisirs"), 100);
  Limit(store::kExpenseTypesTable, ExpenseType(u"Sport"), 10);
  Limit(store::kExpenseTypesTable, ExpenseType(u"Santé"), 50);
  Spend(60, u"Loisirs");
  Spend(50, u"Loisirs");
  Spend(12.5, u"Sport");
  Spend(50, u"Santé");  // reached, not over
  Check(&bookings::CheckExpenseBudgets);
  ASSERT_EQ(run.ExpectDialog(res::IDD_LIMIT_WARNING), Status::Ok());
  EXPECT_THAT(WarningLines(), ElementsAre(u"Loisirs (10.00)", u"Sport (2.50)"));
  // The travel check uses the same dialog and shows these two fields, so here they must be hidden.
  EXPECT_EQ(run.Expect(IDC_TRIP, Cond::kHidden), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIP_LABEL, Cond::kHidden), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectExit(0), Status::Ok());
}

// In binary doubles 1.10 + 16.30 comes out slightly above the stored 17.40, so a bare comparison
// of sum and limit would raise a warning here.
TEST_F(BudgetAlarmTest, ExpensesThatExactlyReachTheLimitStaySilent) {
  Limit(store::kExpenseTypesTable, ExpenseType(u"Loisirs"), 17.40);
  Spend(1.10, u"Loisirs");
  Spend(16.30, u"Loisirs");
  Check(&bookings::CheckExpenseBudgets);
  EXPECT_EQ(run.ExpectExit(0), Status::Ok());
}

TEST_F(BudgetAlarmTest, EveryTripOverALimitGetsAWarningWithItsName) {
  const store::CEOID food = ExpenseType(u"Nourriture");
  const store::CEOID geneva = Trip(u"Genève"), calm = Trip(u"Calme"), lyon = Trip(u"Lyon");
  const store::CEOID last = Trip(u"");
  for (store::CEOID trip : {geneva, calm, lyon, last}) Limit(store::kExpenseTypesTable, food, 50, trip);
  TravelExpense(geneva, u"75", u"Nourriture");
  TravelExpense(calm, u"20", u"Nourriture");
  TravelExpense(lyon, u"60.40", u"Nourriture");
  TravelExpense(last, u"51", u"Nourriture");
  Check(&bookings::CheckTravelBudgets);
  struct Warning {
    std::u16string trip;
    std::u16string line;
  };
  const Warning kWarnings[] = {
      {u"Genève", u"Nourriture (25.00)"},
      {u"Lyon", u"Nourriture (10.40)"},
      {u"", u"Nourriture (1.00)"},  // a trip without a name: the field stays empty
  };
  // Each OK brings up the next warning, in the order the trips were stored. Calm, with 20 of 50,
  // gets none, so Lyon has to follow Genève directly.
  for (const Warning& warning : kWarnings) {
    ASSERT_EQ(run.ExpectDialog(res::IDD_LIMIT_WARNING), Status::Ok());
    EXPECT_EQ(run.Expect(IDC_TRIP_LABEL, Cond::kVisible), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_TRIP, warning.trip), Status::Ok());
    EXPECT_THAT(WarningLines(), ElementsAre(warning.line));
    ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  }
  EXPECT_EQ(run.ExpectExit(0), Status::Ok());
  // The check moves the program's current trip, and it ends on the last trip it warned about.
  EXPECT_EQ(state.current_trip_id, last);
}

TEST_F(BudgetAlarmTest, TheAlarmSettingsWriteAllThreeOnOkAndNothingOnQuit) {
  using namespace res::alarm_settings;
  profile.WriteProfileInt(u"Configuration", u"AlarmExpenseTravelActive", 1);
  // The dialog twice in one run.
  Show([](shell::ShellContext& context) {
    bookings::RunAlarmSettings(context);
    bookings::RunAlarmSettings(context);
    return 0;
  });
  // The default of -1 tells an entry that was never written from one written as 0.
  const auto value = [this](const char16_t* entry) {
    return profile.GetProfileInt(u"Configuration", entry, -1);
  };
  ASSERT_EQ(run.ExpectDialog(res::IDD_ALARM_SETTINGS), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRAVEL_ACTIVE, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_EXPENSES_ACTIVE, Cond::kUnchecked), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_ACCOUNTS_ACTIVE, Cond::kHidden), Status::Ok());
  ASSERT_EQ(run.Click(IDC_EXPENSES_ACTIVE), Status::Ok());
  ASSERT_EQ(run.Click(IDC_QUIT), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_ALARM_SETTINGS), Status::Ok());
  EXPECT_EQ(value(u"AlarmExpenseCategorieActive"), -1);
  // The second dialog reads the profile again, so the click made before quitting has left no
  // trace.
  EXPECT_EQ(run.Expect(IDC_EXPENSES_ACTIVE, Cond::kUnchecked), Status::Ok());
  ASSERT_EQ(run.Click(IDC_EXPENSES_ACTIVE), Status::Ok());
  ASSERT_EQ(run.Click(IDC_TRAVEL_ACTIVE), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectExit(0), Status::Ok());
  EXPECT_EQ(value(u"AlarmExpenseCategorieActive"), 1);
  EXPECT_EQ(value(u"AlarmExpenseTravelActive"), 0);
  // The accounts box is hidden, yet OK writes its entry too, as 0.
  EXPECT_EQ(value(u"AlarmExpenseAccountActive"), 0);
}

}  // namespace
}  // namespace budget_test
