// The travel expense editor driven as a user drives it: expenses one after
// the other, foreign currencies, refusals, editing, and the faults.

#include "device/travel/travel_expense_dlg.h"

#include <gmock/gmock.h>

#include "device/travel/trip_totals.h"
#include "store/currency.h"
#include "tests/device/travel/travel_fixture.h"

namespace travel_test {
namespace {

using namespace res::travel_expense;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::travel_expense;

// Both names must match the seeded currencies letter for letter: EntryId compares whole names and
// gives 0 when none is equal.
constexpr char16_t kEuro[] = u"Euro (EUR)";
constexpr char16_t kDollar[] = u"Dollar américain (USD)";

// Opens the expense editor on a trip named Genève and works it through an Automation, the
// fixture's `run` or one of the test's own. The editor takes its trip, its mode and the expense to
// edit from `state`, so a test sets these before it opens the dialog and checks them again
// afterwards.
class TravelExpenseDlgTest : public TravelTest {
 protected:
  void SetUp() override {
    TravelTest::SetUp();
    trip = WriteTrip(u"Genève");
    state.current_trip_id = trip;
  }
  // Opens the editor for a new expense or for the one in `state.current_travel_expense_id`. A test
  // that goes through several cases passes its own Automation for each, so that every case starts
  // with a fresh dialog.
  void OpenEditor(bool new_expense, ui::Automation* on = nullptr) {
    // Set before the dialog is shown, as the mode decides whether it opens on an empty form or on
    // an existing record.
    state.new_record_mode = new_expense;
    Show([](shell::ShellContext& context) {
      travel::CTravelExpenseDlg dialog(context);
      return dialog.DoModal();
    }, on);
    ASSERT_EQ((on ? *on : run).ExpectDialog(res::IDD_TRAVEL_EXPENSE), Status::Ok());
  }
  // Fills the four fields an expense cannot be saved without; currency, date and the deductible
  // choice stay as the editor shows them. A failed ASSERT leaves only this helper, and the test
  // goes on after the call.
  void FillExpense(ui::Automation& on, std::u16string name, std::u16string amount) {
    ASSERT_EQ(on.Set(IDC_NAME, std::move(name)), Status::Ok());
    ASSERT_EQ(on.Set(IDC_AMOUNT, std::move(amount)), Status::Ok());
    ASSERT_EQ(on.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
    ASSERT_EQ(on.Select(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
  }
  // The factor is the number of dollars to one euro, so a dollar amount is divided by it: with
  // 1.25, 10 USD make 8.00 EUR.
  void SetFactor(double factor) {
    store::SaveFactor(*access, EntryId(store::kCurrenciesTable, kEuro),
                      EntryId(store::kCurrenciesTable, kDollar), factor);
  }
  // Reads `trip` at the time of the call, so a test that moves on to another trip gets only that
  // trip's expenses.
  std::vector<store::BudgetRecord> Expenses() { return All(store::Kind::TravelExpense, trip); }

  store::CEOID trip = 0;
};

TEST_F(TravelExpenseDlgTest, ThreeExpensesInARowEachMakeARecordOfTheTrip) {
  OpenEditor(true);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_NEW_TRAVEL_EXPENSE_CAPTION)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_TRIP, u"Genève"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_CURRENCY, kEuro), Status::Ok());
  // The equivalent in the base currency has nothing to add while the expense is itself in euros.
  EXPECT_EQ(run.Expect(IDC_BASE_AMOUNT, Cond::kHidden), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
  struct Entry {
    std::u16string name, amount, stored;
    bool deductible;
  };
  // Amounts are stored with a point and two decimals however they are typed: 120 becomes 120.00
  // and 12,5 becomes 12.50.
  const Entry kEntries[] = {
      {u"Hôtel du Lac", u"120", u"120.00", true},
      {u"Musée", u"12,5", u"12.50", false},
      {u"Repas", u"31.40", u"31.40", true},
  };
  for (const Entry& entry : kEntries) {
    FillExpense(run, entry.name, entry.amount);
    if (!entry.deductible) {
      ASSERT_EQ(run.Click(IDC_NOT_DEDUCTIBLE), Status::Ok());
    }
    ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
    // Apply saves and leaves the editor open on an empty form, with the placeholder name back and
    // the account cleared. That is why each round fills in all four fields again.
    EXPECT_EQ(run.ExpectText(IDC_NAME, chain.LoadString(res::IDS_NEW_ENTRY_NAME)), Status::Ok());
    EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u""), Status::Ok());
    // After the second expense this shows that the choice of not deductible is not carried over to
    // the next one.
    EXPECT_EQ(run.Expect(IDC_DEDUCTIBLE, Cond::kChecked), Status::Ok());
    EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
    EXPECT_EQ(run.ExpectSelected(IDC_ACCOUNT, u""), Status::Ok());
  }
  ASSERT_EQ(run.Click(IDC_CLOSE), Status::Ok());
  // The dialog was the whole program of this run, so closing it ends the run; the records are read
  // after that.
  ASSERT_TRUE(run.ended());

  const auto expenses = Expenses();
  ASSERT_EQ(expenses.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expenses[i].GetString(field::Name), kEntries[i].name);
    EXPECT_EQ(expenses[i].GetString(field::Amount), kEntries[i].stored);
    EXPECT_EQ(expenses[i].GetUInt16(field::IsDeductible), kEntries[i].deductible ? 1 : 0);
    // No date was entered, so the editor's own date of today must have been stored.
    EXPECT_EQ(expenses[i].GetFileTime(field::Date), tables_test::kEditorToday);
    EXPECT_EQ(expenses[i].GetUInt32(field::AccountId), FirstId(store::kAccountsTable));
    EXPECT_EQ(expenses[i].GetUInt32(field::ExpenseTypeId), FirstId(store::kExpenseTypesTable));
    EXPECT_EQ(expenses[i].GetUInt16(field::IsPosted), 0);
  }
  EXPECT_TRUE(state.data_changed);
  EXPECT_EQ(state.current_travel_expense_id, 0u);
  EXPECT_TRUE(state.new_record_mode);
}

TEST_F(TravelExpenseDlgTest, ForeignAmountsAreStoredInTheBaseCurrency) {
  struct Case {
    double factor;
    std::vector<std::u16string> typed;
    std::u16string label;  // 1153 after the last amount
    std::vector<std::u16string> stored;
    std::u16string total;
  };
  // Each amount is rounded before it is stored, and the total adds the rounded amounts. 5 / 1.10
  // is 4.5454..., stored as 4.55, and twice that gives 9.10; converting 10 dollars in one go would
  // give 9.09.
  const Case kCases[] = {
      {1.25, {u"10"}, u"= 8.00 EUR", {u"8.00"}, u"8.00"},
      {1.10, {u"5", u"5"}, u"= 4.55 EUR", {u"4.55", u"4.55"}, u"9.10"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.factor);
    // A trip of its own for each case keeps the first case's expense out of the second one's
    // amounts and total.
    trip = WriteTrip(u"Boston");
    state.current_trip_id = trip;
    SetFactor(c.factor);
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(true, &on);
    for (const std::u16string& amount : c.typed) {
      // Chosen again for each amount, so the test does not depend on the currency the form shows
      // after Apply.
      ASSERT_EQ(on.Select(IDC_CURRENCY, kDollar), Status::Ok());
      FillExpense(on, u"Taxi", amount);
      // The equivalent is shown before anything is saved, and it must agree with the amount stored
      // afterwards.
      EXPECT_EQ(on.ExpectText(IDC_BASE_AMOUNT, c.label), Status::Ok());
      ASSERT_EQ(on.Click(IDC_APPLY), Status::Ok());
    }
    // The program is stopped before the test reads the store from its own thread.
    on.Shutdown();
    std::vector<std::u16string> stored;
    for (const store::BudgetRecord& expense : Expenses())
      stored.push_back(expense.GetString(field::Amount));
    EXPECT_EQ(stored, c.stored);
    EXPECT_EQ(travel::CentsText(travel::SumTripExpenses(*database, trip).total_cents), c.total);
  }
}

TEST_F(TravelExpenseDlgTest, AnIncompleteFormIsRefusedAndWritesNothing) {
  struct Case {
    const char* what;
    int control;
    std::u16string text;  // set after the form was filled completely
  };
  // Each case spoils one field of a complete form, so a refusal can only come from that field. The
  // placeholder name counts as no name, and an amount of zero as no amount.
  const Case kCases[] = {
      {"placeholder name", IDC_NAME, chain.LoadString(res::IDS_NEW_ENTRY_NAME)},
      {"empty name", IDC_NAME, u""},
      {"zero amount", IDC_AMOUNT, u"0,00"},
      {"no amount", IDC_AMOUNT, u""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(true, &on);
    FillExpense(on, u"Parking", u"9");
    ASSERT_EQ(on.Set(c.control, c.text), Status::Ok());
    ASSERT_EQ(on.Click(IDC_APPLY), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_BOOKING_FIELDS_MISSING), Status::Ok());
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    // After the message the editor is still open, so the entries can be corrected.
    EXPECT_EQ(on.ExpectDialog(res::IDD_TRAVEL_EXPENSE), Status::Ok());
    on.Shutdown();
  }
  // No account chosen.
  OpenEditor(true);
  ASSERT_EQ(run.Set(IDC_NAME, u"Parking"), Status::Ok());
  ASSERT_EQ(run.Set(IDC_AMOUNT, u"9"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BOOKING_FIELDS_MISSING), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // Covers all five attempts, since they share one trip and one state.
  EXPECT_TRUE(Expenses().empty());
  EXPECT_FALSE(state.data_changed);
}

TEST_F(TravelExpenseDlgTest, EditingWritesWhatChangedThenGoesOnWithANewExpense) {
  const store::CEOID id = WriteExpense(trip, {u"Hôtel", u"25.50", false});
  state.current_travel_expense_id = id;
  OpenEditor(false);
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_EDIT_TRAVEL_EXPENSE_CAPTION)), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Hôtel"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"25.50"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_NOT_DEDUCTIBLE, Cond::kChecked), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
  // The record was written without an object, and the box must show that as an empty choice.
  EXPECT_EQ(run.ExpectSelected(IDC_OBJECT, u""), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
  Code([&] {  // another screen writes the document number meanwhile
    store::BudgetRecord expense = ReadRecord(id, store::Kind::TravelExpense);
    expense.SetString(field::DocumentNumber, u"F-17");
    database->UpdateRecord(expense);
  });
  ASSERT_EQ(run.Set(IDC_AMOUNT, u"30"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kEnabled), Status::Ok());
  ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
  // Saving an edit does not close the editor: it turns to a new expense, and `state` no longer
  // points to the edited one.
  EXPECT_EQ(run.ExpectCaption(chain.LoadString(res::IDS_NEW_TRAVEL_EXPENSE_CAPTION)), Status::Ok());
  EXPECT_EQ(state.current_travel_expense_id, 0u);
  EXPECT_TRUE(state.new_record_mode);

  const store::BudgetRecord expense = ReadRecord(id, store::Kind::TravelExpense);
  EXPECT_EQ(expense.GetString(field::Amount), u"30.00");
  // The document number was written while the editor was open. It survives because only the
  // changed amount is written back.
  EXPECT_EQ(expense.GetString(field::DocumentNumber), u"F-17");
  EXPECT_EQ(expense.GetUInt16(field::IsDeductible), 0);
  // The edit went into the existing record; no second one was made.
  EXPECT_EQ(Expenses().size(), 1u);
}

// Every expense of a trip gone would be lost to every list: none is made.
TEST_F(TravelExpenseDlgTest, AnExpenseThatCannotBeWrittenIsToldWithTheStopIcon) {
  struct Case {
    const char* what;
    bool new_expense;
    std::function<void()> fault;
  };
  const store::CEOID edited = WriteExpense(trip, {u"Hôtel", u"25.50"});
  // The cases share one database and nothing is restored between them. Closing the store has to
  // come last, because the other faults need it open to delete a record.
  const Case kCases[] = {
      {"the trip is deleted", true, [&] { store::DeleteRecordOfKind(*database, store::Kind::Trip, trip); }},
      {"the expense is deleted", false,
       [&] { store::DeleteRecordOfKind(*database, store::Kind::TravelExpense, edited); }},
      {"the store fails", true, [&] { database->Close(); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    state.current_travel_expense_id = edited;
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(c.new_expense, &on);
    FillExpense(on, u"Parking", u"9");
    // The fault strikes after the form is complete and before Apply, so the editor opens normally
    // and only the write can fail.
    CodeOn(on, c.fault);
    ASSERT_EQ(on.Click(IDC_APPLY), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
    EXPECT_EQ(BoxIcon(on), ui::Icon::kError);
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    // The form keeps what was typed, so a failed save costs the user no entries.
    EXPECT_EQ(on.ExpectText(IDC_NAME, u"Parking"), Status::Ok());
    on.Shutdown();
  }
  // The last case closed the store, so it is opened again before the records can be counted.
  ASSERT_TRUE(database->OpenOrCreate(store::kSortOnKind));
  // The one expense that existed was deleted by a fault, so any record found here would come from
  // a save that was reported as failed.
  EXPECT_TRUE(All(store::Kind::TravelExpense).empty());
  EXPECT_FALSE(state.data_changed);
}

}  // namespace
}  // namespace travel_test
