// The budget dialog and its limit editor driven as a user drives them: the
// four modes, what the rows and totals show, and changing a limit, with the
// texts the editor refuses and the failures of the store.

#include "device/bookings/budget_dlg.h"

#include <gmock/gmock.h>

#include "device/bookings/budget_commands.h"
#include "platform/objstore/errors.h"
#include "platform/ui/list_view.h"
#include "platform/ui/edit.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "tests/device/bookings/budget_fixture.h"

namespace budget_test {
namespace {

using namespace res::budget;
using bookings::BudgetMode;
using ui::Status;
using Cond = ui::steps::Condition;

// The budget dialog runs here as a program on a seeded store, and the tests click, type and read
// cells as a user would. Limits and bookings are mostly written straight into the store before the
// dialog opens; afterwards the tests compare the rows and totals with the limit records that are
// really stored. Steps that touch windows or the store while the dialog is open go through Code.
// The helpers look a row up by its entry name, so most tests do not depend on the row order.
class BudgetDlgTest : public BudgetTest {
 protected:
  // The base setup has to come first, because the lookup by name needs the seeded expense types.
  void SetUp() override {
    BudgetTest::SetUp();
    leisure = ExpenseType(u"Loisirs");
  }
  // The program ends with 0 whether or not a dialog was shown, so a mode that opens nothing is
  // seen as an immediate exit.
  void Open(BudgetMode mode) {
    Show([mode](shell::ShellContext& context) {
      bookings::RunBudget(context, mode);
      return 0;
    });
  }
  // The cast is dereferenced at once, so the budget dialog must be the top window; with the limit
  // editor or a message in front this must not be called.
  const ui::ListView& List() {
    return *dynamic_cast<ui::ListView*>(run.system().TopWindow()->Item(IDC_LIST));
  }
  // The row of `entry`, -1 when none.
  int RowOf(std::u16string_view entry) {
    // The search does not stop at a match, so with equal names the last row would win.
    int found = -1;
    Code([&] {
      const ui::ListView& list = List();
      for (int row = 0; row < list.row_count(); ++row)
        if (list.CellText(row, list.DataColumn(1)) == entry) found = row;
    });
    return found;
  }
  // The row is looked up afresh on each call, since a switch of mode or a changed limit may
  // rebuild the list. A missing entry ends this helper, not the calling test.
  void ExpectRow(std::u16string_view entry, std::u16string limit, std::u16string reached,
                 std::u16string percent) {
    const int row = RowOf(entry);
    ASSERT_GE(row, 0);
    EXPECT_EQ(run.ExpectCell(IDC_LIST, row, 2, std::move(limit)), Status::Ok());
    EXPECT_EQ(run.ExpectCell(IDC_LIST, row, 3, std::move(reached)), Status::Ok());
    EXPECT_EQ(run.ExpectCell(IDC_LIST, row, 4, std::move(percent)), Status::Ok());
  }
  void ExpectTotals(std::u16string limits, std::u16string reached, std::u16string percent) {
    EXPECT_EQ(run.ExpectText(IDC_LIMIT_TOTAL, std::move(limits)), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_ACTUAL_TOTAL, std::move(reached)), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_PERCENT, std::move(percent)), Status::Ok());
  }
  // "Traiter" on the row of `entry`: the limit editor opens.
  void EditLimitOf(std::u16string_view entry) {
    // The row must be selected before the click, because the button works on the selected entry.
    ASSERT_EQ(run.Row(IDC_LIST, RowOf(entry)), Status::Ok());
    ASSERT_EQ(run.Click(IDC_EDIT), Status::Ok());
    ASSERT_EQ(run.ExpectDialog(res::IDD_LIMIT), Status::Ok());
  }
  // The limits are read from the store on each call, so the result shows what the dialog has
  // written and not what it displays. Scope 0 stands for the table's own record, as in Limit, and
  // an entry without a limit yields 0.
  double StoredLimitOf(store::CEOID entry, store::CEOID scope = 0) {
    const store::CEOID table = Table(store::kExpenseTypesTable);
    return bookings::LimitMap::Read(*database).AmountOf({scope ? scope : table, table, entry});
  }

  store::CEOID leisure = 0;
};

// Loisirs reaches 60 + 50 = 110 of 100, which is 110 percent. Had the 30 for Sport been counted,
// the total reached would be 140.00.
TEST_F(BudgetDlgTest, TheExpenseTypesShowLimitReachedAndPercentWithTotalsOverLimitedEntries) {
  Limit(store::kExpenseTypesTable, leisure, 100);
  Spend(60, u"Loisirs");
  Spend(50, u"Loisirs");
  Spend(30, u"Sport");  // no limit: in neither total
  Open(BudgetMode::kExpenseTypes);
  ASSERT_EQ(run.ExpectDialog(res::IDD_BUDGET), Status::Ok());
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_BUDGET_EXPENSE_TYPES)), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_EXPENSE_TYPES, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIP, Cond::kHidden), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIP_LABEL, Cond::kHidden), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_LIMIT_TOTAL_LABEL, u"TotalLimite"), Status::Ok());
  ExpectRow(u"Loisirs", u"100.00", u"110.00", u"110.00");
  // Without a limit the limit and percent cells stay empty, while the amount reached is still
  // shown, even when it is 0.00.
  ExpectRow(u"Sport", u"", u"30.00", u"");
  ExpectRow(u"Autres", u"", u"0.00", u"");
  ExpectTotals(u"100.00", u"110.00", u"110.00");
  Code([&] {
    const auto& columns = List().columns();
    ASSERT_EQ(columns.size(), 5u);  // the grid's empty column first
    const int kHeadings[] = {res::IDS_COLUMN_EXPENSE_CATEGORY, res::IDS_COLUMN_LIMIT,
                             res::IDS_COLUMN_ACTUAL, res::IDS_COLUMN_PERCENT};
    const int kWidths[] = {110, 70, 70, 30};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(columns[i + 1].heading, chain.LoadString(kHeadings[i]));
      EXPECT_EQ(columns[i + 1].width, kWidths[i]);
      EXPECT_EQ(columns[i + 1].align, i == 0 ? ui::Align::kLeft : ui::Align::kRight);
    }
    // The last entry stored comes first, and is selected.
    EXPECT_EQ(List().CellText(0, List().DataColumn(1)), u"Autres");
    EXPECT_EQ(List().selected_row(), 0);
  });
}

// An account's figure is its income less its expenses, here 500 - 200 = 300.00, whereas a type
// adds up its own bookings.
TEST_F(BudgetDlgTest, TheRadiosSwitchBetweenAccountsIncomeAndExpenseTypes) {
  const store::CEOID current = Account(u"Compte courant1");
  Book(false, 500, IncomeType(u"Salaire"), current);
  Book(true, 200, ExpenseType(u"Loyers"), current);
  Limit(store::kIncomeTypesTable, IncomeType(u"Salaire"), 400);
  Open(BudgetMode::kAccounts);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_BUDGET_ACCOUNTS)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_LIMIT_TOTAL_LABEL, u"TotalLimite"), Status::Ok());
  ExpectRow(u"Compte courant1", u"", u"300.00", u"");
  // The account has no limit, so its 300 is left out of the totals, and the percentage stays empty
  // because there is no limit to divide by.
  ExpectTotals(u"0.00", u"0.00", u"");

  ASSERT_EQ(run.Click(IDC_INCOME_TYPES), Status::Ok());
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_BUDGET_INCOME_TYPES)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_LIMIT_TOTAL_LABEL, u"TotalBudget"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_ACCOUNTS, Cond::kUnchecked), Status::Ok());
  // 500 received against a budget of 400 gives 125 percent.
  ExpectRow(u"Salaire", u"400.00", u"500.00", u"125.00");
  ExpectTotals(u"400.00", u"500.00", u"125.00");
  Code([&] {
    EXPECT_EQ(List().columns()[1].heading, chain.LoadString(res::IDS_COLUMN_INCOME_CATEGORY));
    EXPECT_EQ(List().columns()[2].heading, chain.LoadString(res::IDS_COLUMN_BUDGET));
    // Still five columns: switching replaces the headings and does not append a second set.
    EXPECT_EQ(List().columns().size(), 5u);
  });

  ASSERT_EQ(run.Click(IDC_ACCOUNTS), Status::Ok());
  Code([&] { EXPECT_EQ(List().columns()[1].heading, chain.LoadString(res::IDS_COLUMN_ACCOUNT)); });
  ExpectRow(u"Compte courant1", u"", u"300.00", u"");
}

// The trip's expenses are 25.50 + 4.50 = 30.00, which is 75 percent of 40. Amounts are stored as
// text, and "4,5" shows that a comma counts as the decimal separator. The 99 spent in Lyon must
// not appear.
TEST_F(BudgetDlgTest, TheTravelModeShowsTheCurrentTripsBudgetInsteadOfTheRadios) {
  const store::CEOID geneva = Trip(u"Genève");
  Limit(store::kExpenseTypesTable, ExpenseType(u"Nourriture"), 40, geneva);
  TravelExpense(geneva, u"25.50", u"Nourriture");
  TravelExpense(geneva, u"4,5", u"Nourriture");
  TravelExpense(Trip(u"Lyon"), u"99", u"Nourriture");
  // This has to be set before the dialog opens, since the travel mode takes its trip from the
  // program state and opens nothing without one.
  state.current_trip_id = geneva;
  Open(BudgetMode::kTravel);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_BUDGET_TRAVEL)), Status::Ok());
  for (int radio : {IDC_ACCOUNTS, IDC_EXPENSE_TYPES, IDC_INCOME_TYPES})
    EXPECT_EQ(run.Expect(radio, Cond::kHidden), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_TRIP_LABEL, Cond::kVisible), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_TRIP, u"Genève"), Status::Ok());
  ExpectRow(u"Nourriture", u"40.00", u"30.00", u"75.00");

  // A limit set here belongs to the trip, not to the expense type.
  EditLimitOf(u"Sport");
  ASSERT_EQ(run.Set(res::limit::IDC_AMOUNT, u"15"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  // The same entry is read under two scopes: the trip holds 15, and the expense type's general
  // limit is still 0.
  EXPECT_DOUBLE_EQ(StoredLimitOf(ExpenseType(u"Sport"), geneva), 15);
  EXPECT_DOUBLE_EQ(StoredLimitOf(ExpenseType(u"Sport")), 0);
  // A limit with nothing spent shows 0.00 percent; the empty cell is kept for entries without a
  // limit.
  ExpectRow(u"Sport", u"15.00", u"0.00", u"0.00");
}

// The program state is left as created, with no trip chosen, and the run must end without waiting
// for any dialog.
TEST_F(BudgetDlgTest, WithoutACurrentTripNoTravelBudgetOpens) {
  Open(BudgetMode::kTravel);
  EXPECT_EQ(run.ExpectExit(0), Status::Ok());
}

TEST_F(BudgetDlgTest, TheEditorStartsWithTheLimitSelectedAndCancelChangesNothing) {
  Limit(store::kExpenseTypesTable, leisure, 100);
  Open(BudgetMode::kExpenseTypes);
  EditLimitOf(u"Loisirs");
  EXPECT_EQ(run.ExpectText(res::limit::IDC_AMOUNT, u"100.00"), Status::Ok());
  Code([&] {
    auto* amount = run.system().TopWindow()->ItemAs<ui::Edit>(res::limit::IDC_AMOUNT);
    EXPECT_EQ(run.system().Focus(), amount);
    EXPECT_EQ(amount->selection_start(), 0);
    // "100.00" has six characters, so a selection from 0 to 6 covers the whole text and typing
    // replaces it.
    EXPECT_EQ(amount->selection_end(), 6);
  });
  // The text is changed before cancelling, so the test would notice if Cancel saved it.
  ASSERT_EQ(run.Set(res::limit::IDC_AMOUNT, u"5"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_BUDGET), Status::Ok());
  EXPECT_DOUBLE_EQ(StoredLimitOf(leisure), 100);
  ExpectRow(u"Loisirs", u"100.00", u"0.00", u"0.00");
}

// Only digits with at most one separator pass; an empty text or 0 removes
// the limit. A refused text keeps the editor open as typed.
TEST_F(BudgetDlgTest, TheEditorTakesAmountTextsOnlyAndZeroRemovesTheLimit) {
  struct Case {
    std::u16string text;
    bool refused;
    std::u16string shown;    // the limit column afterwards
    std::u16string percent;  // of 50 spent
  };
  // The percentages follow from the 50 spent: 50 / 25.50 gives 196.08 and 50 / 250 gives 20.00. A
  // refused text leaves the earlier limit of 100 and its 50.00 percent.
  const Case kCases[] = {
      {u"12a", true, u"100.00", u"50.00"},   {u"1.2.3", true, u"100.00", u"50.00"},
      {u"-5", true, u"100.00", u"50.00"},    {u"abc", true, u"100.00", u"50.00"},
      {u"12 ", true, u"100.00", u"50.00"},   {u"25,5", false, u"25.50", u"196.08"},
      {u"250", false, u"250.00", u"20.00"},  {u"0", false, u"", u""},
      {u"", false, u"", u""},
  };
  Spend(50, u"Loisirs");
  Open(BudgetMode::kExpenseTypes);
  for (const Case& each : kCases) {
    SCOPED_TRACE(std::string(each.text.begin(), each.text.end()));
    Code([&] {
      // The cases share one dialog and one store. The limit is stored at the start and again after
      // "0" has removed it; otherwise the empty text would have nothing to remove and its case
      // would prove nothing.
      if (StoredLimitOf(leisure) == 0) Limit(store::kExpenseTypesTable, leisure, 100);
    });
    ASSERT_EQ(run.Click(IDC_ACCOUNTS), Status::Ok());  // shows the limit stored just now
    ASSERT_EQ(run.Click(IDC_EXPENSE_TYPES), Status::Ok());
    EditLimitOf(u"Loisirs");
    ASSERT_EQ(run.Set(res::limit::IDC_AMOUNT, each.text), Status::Ok());
    ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
    // After the message is answered the editor is in front again with the text untouched. It has
    // to be cancelled here, because the checks below need the budget dialog on top.
    if (each.refused) {
      EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
      ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
      EXPECT_EQ(run.ExpectDialog(res::IDD_LIMIT), Status::Ok());
      EXPECT_EQ(run.ExpectText(res::limit::IDC_AMOUNT, each.text), Status::Ok());
      ASSERT_EQ(run.Click(ui::kIdCancel), Status::Ok());
    }
    EXPECT_EQ(run.ExpectDialog(res::IDD_BUDGET), Status::Ok());
    ExpectRow(u"Loisirs", each.shown, u"50.00", each.percent);
    // Counting the records shows that a change rewrites the one limit instead of adding a second,
    // and that removing it deletes the record instead of keeping one with amount 0.
    EXPECT_EQ(Limits().size(), each.shown.empty() ? 0u : 1u);
  }
}

// Two failures are played through: creating a limit on a full disk, and changing a limit whose
// record has gone.
TEST_F(BudgetDlgTest, StoreFailuresAreToldAndLeaveNoLimitBehind) {
  Open(BudgetMode::kExpenseTypes);
  objects->SetFaultInjector(&faults);
  // Loisirs has no limit yet, so OK has to create a record, and that is the call made to fail.
  faults.FailNth(objstore::StoreCall::kCreate, 1, objstore::ERROR_DISK_FULL);
  EditLimitOf(u"Loisirs");
  ASSERT_EQ(run.Set(res::limit::IDC_AMOUNT, u"80"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The injector is taken off before the second half, which stores a limit of its own.
  objects->SetFaultInjector(nullptr);
  EXPECT_TRUE(Limits().empty());
  ExpectRow(u"Loisirs", u"", u"0.00", u"");

  // The limit is deleted elsewhere while the editor is open.
  store::CEOID stored = 0;
  // The limit is stored behind the open dialog, and the editor must find it when it opens, so that
  // OK changes a record instead of creating one.
  Code([&] { stored = Limit(store::kExpenseTypesTable, leisure, 100); });
  EditLimitOf(u"Loisirs");
  Code([&] { store::DeleteRecordOfKind(*database, store::Kind::BudgetLimit, stored); });
  ASSERT_EQ(run.Set(res::limit::IDC_AMOUNT, u"80"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  Code([&] {
    const auto* box = dynamic_cast<const ui::MessageBox*>(run.system().TopWindow());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon(), ui::Icon::kExclamation);
  });
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The failed change must not bring the deleted limit back as a new record.
  EXPECT_TRUE(Limits().empty());
}

}  // namespace
}  // namespace budget_test
