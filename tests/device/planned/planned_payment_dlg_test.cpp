// The planned payment editor: its opening state, series of occurrences, the
// form check, the total and the currencies, editing, and what survives when
// the store fails.

#include "device/planned/planned_payment_dlg.h"

#include <gmock/gmock.h>

#include "device/planned/planned_series.h"
#include "resources/resource_ids.h"
#include "tests/device/planned/planned_fixture.h"

namespace planned_test {
namespace {

using namespace res::planned_payment;
using planned::PlannedMode;
using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::planned_payment;

// Drives the planned payment editor through its controls and compares the form, the stored records
// and the session state with what is expected. A test opens the editor with OpenEditor, fills it
// with FillExpense and MakeSeries or single steps, confirms, and then reads the store back through
// AllPlanned, ReadPlanned or DueDates. The session state (planned_current, planned_ids, changed)
// lives in the fixture, so it can be checked after the dialog is gone. Message boxes hold the
// dialog until they are answered, so they have to be expected and answered in the order they
// appear.
class PlannedPaymentDlgTest : public PlannedTest {
 protected:
  // Name, amount, the first expense type and the first account.
  void FillExpense(std::u16string name, std::u16string amount, ui::Automation* on = nullptr) {
    // Tests that open several editors pass their own run; the others use the fixture's. The
    // category comes from the expense types, so the editor has to be in expense mode.
    ui::Automation& r = on ? *on : run;
    ASSERT_EQ(r.Set(IDC_NAME, std::move(name)), Status::Ok());
    ASSERT_EQ(r.Set(IDC_AMOUNT, std::move(amount)), Status::Ok());
    ASSERT_EQ(r.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
    ASSERT_EQ(r.Select(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
  }
  // Ticks "périodique" with `count` occurrences at frequency `frequency`.
  void MakeSeries(int count, int frequency) {
    // Has to come first: count and frequency are disabled while the payment is a one-off.
    ASSERT_EQ(run.Click(IDC_PERIODIC), Status::Ok());
    ASSERT_EQ(run.SelectIndex(IDC_FREQUENCY, frequency), Status::Ok());
    // The count starts at 1, so the spin moves count - 1 steps: 4 steps for 5 occurrences.
    ASSERT_EQ(run.Spin(IDC_COUNT_SPIN, count - 1), Status::Ok());
  }
  // The dates come in the order of the record cursor, and the tests compare them in that order
  // with the order of the series.
  std::vector<sys::FileTime> DueDates() {
    std::vector<sys::FileTime> dates;
    for (const store::BudgetRecord& record : AllPlanned())
      dates.push_back(record.GetFileTime(field::DueDate));
    return dates;
  }
};

TEST_F(PlannedPaymentDlgTest, OpensAsANewExpenseOrIncomeWithTheSeriesOff) {
  StorePlanned({u"Loyer", 500, true, At(2024, 4, 1)});
  StorePlanned({u"Loyer", 500, true, At(2024, 5, 1)});
  StorePlanned({u"loyer", 500, true, At(2024, 6, 1)});
  for (const PlannedMode mode : {PlannedMode::kNewExpense, PlannedMode::kNewIncome}) {
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(mode, &on);
    ASSERT_EQ(on.ExpectDialog(res::IDD_PLANNED_PAYMENT), Status::Ok());
    const bool income = mode == PlannedMode::kNewIncome;
    EXPECT_EQ(on.Expect(IDC_INCOME, income ? Cond::kChecked : Cond::kUnchecked), Status::Ok());
    EXPECT_EQ(on.Expect(IDC_EXPENSE, income ? Cond::kUnchecked : Cond::kChecked), Status::Ok());
    EXPECT_EQ(on.Expect(IDC_ONE_OFF, Cond::kChecked), Status::Ok());
    EXPECT_EQ(on.Expect(IDC_COUNT_SPIN, Cond::kDisabled), Status::Ok());
    EXPECT_EQ(on.Expect(IDC_FREQUENCY, Cond::kDisabled), Status::Ok());
    EXPECT_EQ(on.ExpectSelected(IDC_FREQUENCY, u"mensuel"), Status::Ok());
    EXPECT_EQ(on.ExpectRows(IDC_FREQUENCY, 7), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_COUNT, u"1"), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_NAME, u"[Nouvelle saisie]"), Status::Ok());
    EXPECT_EQ(on.ExpectText(IDC_TOTAL, u"0.00"), Status::Ok());
    EXPECT_EQ(on.ExpectSelected(IDC_CURRENCY, kEuro), Status::Ok());
    // The converted amount has no use while the chosen currency is the base currency itself.
    EXPECT_EQ(on.Expect(IDC_BASE_AMOUNT, Cond::kHidden), Status::Ok());
    EXPECT_EQ(on.ExpectSelected(IDC_CATEGORY, u""), Status::Ok());
    // Each name once; other capitals are another name.
    EXPECT_EQ(on.ExpectRows(IDC_NAME, 2), Status::Ok());
    const std::uint32_t kind_table = income ? store::kIncomeTypesTable : store::kExpenseTypesTable;
    // The selection succeeds only if the list was filled from the table of the current kind.
    EXPECT_EQ(on.Select(IDC_CATEGORY, First(kind_table)), Status::Ok()) << income;
    // No button has closed the dialog, so the run is shut down before the next mode opens its own.
    on.Shutdown();
  }
  // The frequencies in list order.
  ui::Automation on(chain, std::chrono::seconds(30));
  OpenEditor(PlannedMode::kNewExpense, &on);
  // A position in this list is the frequency number the series tests pass: 0 is daily, 3 monthly,
  // 6 yearly.
  const char16_t* kTexts[] = {u"quotidien", u"hebdomadaire", u"tous les 15 jours", u"mensuel",
                              u"trimestriel", u"semestriel", u"annuel"};
  ASSERT_EQ(on.Click(IDC_PERIODIC), Status::Ok());
  for (int i = 0; i < 7; ++i) {
    ASSERT_EQ(on.SelectIndex(IDC_FREQUENCY, i), Status::Ok());
    EXPECT_EQ(on.ExpectSelected(IDC_FREQUENCY, kTexts[i]), Status::Ok()) << i;
  }
  on.Shutdown();
}

TEST_F(PlannedPaymentDlgTest, ASeriesStoresOneCompleteOccurrencePerStep) {
  struct Case {
    const char* what;
    sys::FileTime first;
    int count;
    int frequency;
    std::vector<sys::FileTime> expected;
  };
  // A step is a fixed number of days, not a calendar month or year. Monthly is 30 days: 31 January
  // 2027 + 30 = 2 March, + 30 = 1 April; in leap year 2028 the same step gives 1 March and 31
  // March. Yearly is 365 days, so 29 February 2028 leads to 28 February 2029. Fortnightly is 14
  // days, quarterly 90, and half-yearly 184: 1 January 2024 to 3 July.
  const std::vector<Case> cases = {
      {"monthly from 31 Jan 2027", At(2027, 1, 31), 3, 3,
       {At(2027, 1, 31), At(2027, 3, 2), At(2027, 4, 1)}},
      {"monthly from 31 Jan 2028 (leap year)", At(2028, 1, 31), 3, 3,
       {At(2028, 1, 31), At(2028, 3, 1), At(2028, 3, 31)}},
      {"yearly from 29 Feb 2028", At(2028, 2, 29), 3, 6,
       {At(2028, 2, 29), At(2029, 2, 28), At(2030, 2, 28)}},
      {"fortnightly from a Monday", At(2024, 3, 18), 3, 2,
       {At(2024, 3, 18), At(2024, 4, 1), At(2024, 4, 15)}},
      {"quarterly", At(2024, 1, 1), 2, 4, {At(2024, 1, 1), At(2024, 3, 31)}},
      {"half-yearly", At(2024, 1, 1), 2, 5, {At(2024, 1, 1), At(2024, 7, 3)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(PlannedMode::kNewExpense, &on);
    ASSERT_EQ(on.Click(IDC_PERIODIC), Status::Ok());
    ASSERT_EQ(on.SelectIndex(IDC_FREQUENCY, c.frequency), Status::Ok());
    ASSERT_EQ(on.Spin(IDC_COUNT_SPIN, c.count - 1), Status::Ok());
    const sys::SystemTime first = sys::ToSystemTime(c.first);
    ASSERT_EQ(on.Date(IDC_DUE_DATE, {first.year, first.month, first.day}), Status::Ok());
    FillExpense(u"Loyer", u"500", &on);
    ASSERT_EQ(on.Click(ui::kIdOk), Status::Ok());
    ASSERT_TRUE(on.ended());
    EXPECT_EQ(on.exit_code(), ui::kIdOk);
    // An exact comparison, time of day included: At() without an hour gives midnight, so the
    // picked date must be stored as midnight too.
    EXPECT_EQ(DueDates(), c.expected);
    for (const store::BudgetRecord& record : AllPlanned()) {
      EXPECT_EQ(record.GetString(field::Name), u"Loyer");
      EXPECT_DOUBLE_EQ(record.GetDouble(field::Amount), 500.0);
      EXPECT_EQ(record.GetUInt16(field::IsExpense), 1);
      EXPECT_EQ(record.GetUInt32(field::ExpenseTypeId), FirstOf(store::kExpenseTypesTable));
      EXPECT_EQ(record.GetUInt32(field::AccountId), FirstOf(store::kAccountsTable));
    }
    std::vector<std::uint32_t> stored;
    for (const store::BudgetRecord& record : AllPlanned()) stored.push_back(record.ObjectId());
    // The session lists the new ids in the order the cursor finds the records, and the last
    // occurrence becomes the current one.
    EXPECT_EQ(planned_ids, stored);
    EXPECT_EQ(planned_current, stored.back());
    EXPECT_TRUE(changed);
    // The next case compares the whole store and the whole id list, so records, ids and the
    // changed flag go back to their starting state. planned_current can stay, since the next
    // series overwrites it.
    for (std::uint32_t id : stored)
      ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::PlannedPayment, id));
    planned_ids.clear();
    changed = false;
  }
}

TEST_F(PlannedPaymentDlgTest, AHundredDailyOccurrencesFallOnConsecutiveDays) {
  OpenEditor(PlannedMode::kNewExpense);
  MakeSeries(120, 0);  // the spin stops at 100
  EXPECT_EQ(run.ExpectText(IDC_COUNT, u"100"), Status::Ok());
  // The comma is read as a decimal separator: 100 occurrences of 1.20 make the total of 120.00.
  FillExpense(u"Pain", u"1,20");
  EXPECT_EQ(run.ExpectText(IDC_TOTAL, u"120.00"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  const std::vector<sys::FileTime> dates = DueDates();
  ASSERT_EQ(dates.size(), 100u);
  // No date was picked, so the series starts at the editor's today and its last occurrence, i =
  // 99, falls 99 days later.
  for (std::size_t i = 0; i < dates.size(); ++i)
    EXPECT_EQ(dates[i], tables_test::kEditorToday + i * planned::kDayLength) << i;
}

TEST_F(PlannedPaymentDlgTest, UniqueCountsAndSavesOneOccurrence) {
  OpenEditor(PlannedMode::kNewExpense);
  MakeSeries(5, 1);
  FillExpense(u"Journal", u"12,5");
  // 5 occurrences of 12.50 make 62.50.
  EXPECT_EQ(run.ExpectText(IDC_TOTAL, u"62.50"), Status::Ok());
  // Going back to a one-off drops the factor of 5 from the total and from what is saved, although
  // the spin had been moved to 5 before.
  ASSERT_EQ(run.Click(IDC_ONE_OFF), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_COUNT_SPIN, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_TOTAL, u"12.50"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(DueDates(), std::vector<sys::FileTime>{tables_test::kEditorToday});
}

TEST_F(PlannedPaymentDlgTest, AnIncompleteFormIsRefusedAndWritesNothing) {
  struct Case {
    const char* what;
    std::u16string name;
    std::u16string amount;
    bool category;
    bool account;
  };
  // Each case spoils exactly one field and leaves the others valid, so the refusal can be traced
  // to that field. The placeholder text the editor opens with counts as no name.
  const Case cases[] = {
      {"placeholder name", u"[Nouvelle saisie]", u"5", true, true},
      {"empty name", u"", u"5", true, true},
      {"amount 0", u"Gaz", u"0", true, true},
      {"no category", u"Gaz", u"5", false, true},
      {"no account", u"Gaz", u"5", true, false},
  };
  for (const Case& c : cases) {
    ui::Automation on(chain, std::chrono::seconds(30));
    OpenEditor(PlannedMode::kNewExpense, &on);
    ASSERT_EQ(on.Set(IDC_NAME, c.name), Status::Ok());
    ASSERT_EQ(on.Set(IDC_AMOUNT, c.amount), Status::Ok());
    if (c.category) {
      ASSERT_EQ(on.Select(IDC_CATEGORY, First(store::kExpenseTypesTable)), Status::Ok());
    }
    if (c.account) {
      ASSERT_EQ(on.Select(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
    }
    ASSERT_EQ(on.Click(ui::kIdOk), Status::Ok());
    EXPECT_EQ(on.ExpectMessage(res::IDS_PLANNED_FIELDS_MISSING), Status::Ok()) << c.what;
    ASSERT_EQ(on.Answer(ui::kIdOk), Status::Ok());
    // After the message the form is still open, so the user can complete it.
    EXPECT_EQ(on.ExpectDialog(res::IDD_PLANNED_PAYMENT), Status::Ok()) << c.what;
    on.Shutdown();
  }
  // One check after the loop covers the five cases, because nothing in the loop deletes records or
  // resets the flag.
  EXPECT_TRUE(AllPlanned().empty());
  EXPECT_FALSE(changed);
}

TEST_F(PlannedPaymentDlgTest, AnIncomeWritesItsTypeAndKindOnly) {
  const store::CEOID id = StorePlanned({u"Loyer", 500, true, At(2024, 4, 1)});
  // An edit finds its record through planned_current, so this is set before the editor opens.
  planned_current = id;
  OpenEditor(PlannedMode::kEdit);
  // The kind is switched before the category is chosen, because the category list then offers the
  // income types.
  ASSERT_EQ(run.Click(IDC_INCOME), Status::Ok());
  ASSERT_EQ(run.Select(IDC_CATEGORY, First(store::kIncomeTypesTable)), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  const store::BudgetRecord record = ReadPlanned(id);
  EXPECT_EQ(record.GetUInt16(field::IsExpense), 0);
  EXPECT_EQ(record.GetUInt32(field::IncomeTypeId), FirstOf(store::kIncomeTypesTable));
  // The former expense type stays in the record. IsExpense tells which of the two type fields
  // applies, so a reader has to look at it first.
  EXPECT_EQ(record.GetUInt32(field::ExpenseTypeId), FirstOf(store::kExpenseTypesTable));
}

TEST_F(PlannedPaymentDlgTest, AmountsInAnotherCurrencyAreStoredInTheBase) {
  OpenEditor(PlannedMode::kNewExpense);
  ASSERT_EQ(run.Select(IDC_CURRENCY, kDollar), Status::Ok());
  FillExpense(u"Abonnement", u"110");
  EXPECT_EQ(run.Expect(IDC_BASE_AMOUNT, Cond::kVisible), Status::Ok());
  // One dollar... at a factor of 1.10, 110 in dollars is 110 / 1.10 = 100.00 in the base currency.
  EXPECT_EQ(run.ExpectText(IDC_BASE_AMOUNT, u"= 100.00 EUR"), Status::Ok());
  ASSERT_EQ(run.Type(IDC_AMOUNT, u"x"), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_BAD_AMOUNT_CHARACTER), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // Entered again in full, so that the saved value does not depend on what the field holds after
  // the refused character.
  ASSERT_EQ(run.Set(IDC_AMOUNT, u"110"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_EQ(AllPlanned().size(), 1u);
  EXPECT_DOUBLE_EQ(AllPlanned()[0].GetDouble(field::Amount), 100.0);
}

// The stored amount is in the base currency, so an edit opens on the base
// currency even while a replacement currency is in force.
TEST_F(PlannedPaymentDlgTest, AnEditOpensOnTheBaseCurrencyAndRewritesItsLists) {
  // The replacement runs from 1 January to 31 December 2024 and the fixture's day is 15 March, so
  // a new payment opens in dollars.
  DollarInForce();
  const store::CEOID id = StorePlanned({u"Loyer", 500, true, At(2024, 4, 1)});
  ui::Automation fresh(chain, std::chrono::seconds(30));
  OpenEditor(PlannedMode::kNewExpense, &fresh);
  EXPECT_EQ(fresh.ExpectSelected(IDC_CURRENCY, kDollar), Status::Ok());
  fresh.Shutdown();

  planned_current = id;
  OpenEditor(PlannedMode::kEdit);
  EXPECT_EQ(run.ExpectSelected(IDC_CURRENCY, kEuro), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_AMOUNT, u"500.00"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_NAME, u"Loyer"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_DUE_DATE, u"2024-04-01"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ACCOUNT, First(store::kAccountsTable)), Status::Ok());
  // An edit concerns one stored record, so the controls that would make a series of it are
  // disabled.
  for (int id_control : {IDC_ONE_OFF, IDC_PERIODIC, IDC_COUNT_SPIN, IDC_FREQUENCY})
    EXPECT_EQ(run.Expect(id_control, Cond::kDisabled), Status::Ok()) << id_control;
  // Changed meanwhile, the lists are written back as the form shows them.
  store::BudgetRecord meanwhile = ReadPlanned(id);
  meanwhile.SetUInt32(field::AccountId, 0);
  database->UpdateRecord(meanwhile);
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());
  // Read anew from the store: the copy in meanwhile still has the account set to 0.
  const store::BudgetRecord record = ReadPlanned(id);
  EXPECT_EQ(record.GetUInt32(field::AccountId), FirstOf(store::kAccountsTable));
  // The amount passes through the form unconverted. Taken as dollars, 500 would have come back as
  // about 454.55.
  EXPECT_DOUBLE_EQ(record.GetDouble(field::Amount), 500.0);
  EXPECT_EQ(record.GetFileTime(field::DueDate), At(2024, 4, 1));
  EXPECT_EQ(planned_ids, std::vector<std::uint32_t>{});  // an edit adds nothing
}

TEST_F(PlannedPaymentDlgTest, APlannedPaymentGoneIsNeitherShownNorWritten) {
  const store::CEOID id = StorePlanned({u"Loyer", 500, true, At(2024, 4, 1)});
  planned_current = id;
  OpenEditor(PlannedMode::kEdit);
  // Deleted while the form is open, so the failure shows up when OK tries to write the change.
  ASSERT_TRUE(store::DeleteRecordOfKind(*database, store::Kind::PlannedPayment, id));
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  // Two messages follow one another, first for the failed change and then for the failed save. The
  // dialog ends only after both are answered, and with the cancel code although OK was clicked.
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_FIELDS_MISSING_SAVE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdCancel);
  // A failed change must not bring the deleted payment back as a new record.
  EXPECT_TRUE(AllPlanned().empty());

  ui::Automation again(chain, std::chrono::seconds(30));
  // planned_current still holds the deleted id, so this editor opens on a record that cannot be
  // loaded and shows empty, locked fields.
  OpenEditor(PlannedMode::kEdit, &again);
  EXPECT_EQ(again.ExpectText(IDC_AMOUNT, u""), Status::Ok());
  EXPECT_EQ(again.Expect(IDC_AMOUNT, Cond::kReadOnly), Status::Ok());
  EXPECT_EQ(again.Expect(IDC_DUE_DATE, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(again.Expect(IDC_ACCOUNT, Cond::kDisabled), Status::Ok());
  again.Shutdown();
}

TEST_F(PlannedPaymentDlgTest, AStoreThatFailsLeavesNoOccurrence) {
  OpenEditor(PlannedMode::kNewExpense);
  MakeSeries(3, 3);
  FillExpense(u"Loyer", u"500");
  // The form is filled while the store still works, so the failure falls on the saving of the
  // three occurrences.
  Code([&] { database->Close(); });  // every store call fails from here on
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_FIELDS_MISSING_SAVE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_EQ(run.exit_code(), ui::kIdCancel);
  // The store has to be open again before the cursor can show that no occurrence was written.
  ASSERT_TRUE(database->OpenOrCreate(store::kSortOnKind));
  EXPECT_TRUE(AllPlanned().empty());
  EXPECT_TRUE(planned_ids.empty());
  EXPECT_EQ(planned_current, 0u);
}

// The store failing while the amount is converted (the first conversion of a
// pair asks 32850) must not leave a blank occurrence that would fall due.
TEST_F(PlannedPaymentDlgTest, AnOccurrenceIsNeverStoredBlank) {
  // The fixture saves a factor for the euro and the dollar only, so another seeded currency
  // serves; the loop keeps the last one it meets.
  std::u16string other;  // a currency without a factor
  for (const store::LookupItem& entry : store::EntriesOf(*access, store::kCurrenciesTable))
    if (entry.name != kEuro && entry.name != kDollar) other = entry.name;
  ASSERT_FALSE(other.empty());
  OpenEditor(PlannedMode::kNewExpense);
  FillExpense(u"Loyer", u"500");
  ASSERT_EQ(run.Select(IDC_CURRENCY, other), Status::Ok());
  // Choosing the currency already needs the factor. Once this message is answered a factor record
  // exists, which the step below relies on.
  EXPECT_EQ(run.ExpectMessage(res::IDS_NO_FACTOR), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // Its factor is gone again: storing asks once more.
  const store::CEOID other_id = EntryId(store::kCurrenciesTable, other);
  // The ids are collected first and deleted afterwards, so the cursor does not walk over records
  // that are being removed.
  Code([&] {
    std::vector<store::CEOID> factors;
    for (store::RecordCursor walk(*database, store::Kind::CurrencyFactor); !walk.AtEnd();
         walk.Advance())
      if (walk.Current().GetUInt32(store::currency_factor::CurrencyId) == other_id)
        factors.push_back(walk.Current().ObjectId());
    ASSERT_FALSE(factors.empty());
    for (store::CEOID factor : factors) database->DeleteRecord(factor);
  });
  // With the factor gone, saving stops at the same question. This holds the save halfway, at the
  // point where the amount is being converted.
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_NO_FACTOR), Status::Ok());
  // Closed while the question is still open: the answer lets the save go on with a store that no
  // longer works, and it must then give up without leaving a record.
  Code([&] { database->Close(); });
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_FIELDS_MISSING_SAVE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_TRUE(run.ended());
  ASSERT_TRUE(database->OpenOrCreate(store::kSortOnKind));
  EXPECT_TRUE(AllPlanned().empty());
  EXPECT_TRUE(planned_ids.empty());
}

TEST_F(PlannedPaymentDlgTest, EachEmptyTableIsNamedOnce) {
  // Two lookup tables are emptied, so two messages are due.
  for (std::uint32_t table : {store::kAccountsTable, store::kObjectsTable}) {
    for (const store::LookupItem& entry : store::EntriesOf(*access, table))
      ASSERT_TRUE(database->DeleteRecord(entry.id));
  }
  OpenEditor(PlannedMode::kNewExpense);
  // Both messages have the same id, so this counts them but does not tell which table each one
  // names.
  for (int empty = 0; empty < 2; ++empty) {
    EXPECT_EQ(run.ExpectMessage(res::IDS_TABLES_EMPTY), Status::Ok()) << empty;
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  }
  EXPECT_EQ(run.ExpectDialog(res::IDD_PLANNED_PAYMENT), Status::Ok());
  // The editor opens in spite of the empty tables, with nothing to choose as account.
  EXPECT_EQ(run.ExpectRows(IDC_ACCOUNT, 0), Status::Ok());
}

TEST_F(PlannedPaymentDlgTest, WithoutABaseCurrencyTheUserIsSentToTheSettings) {
  const store::CEOID settings = cache.currency_settings;
  ASSERT_NE(settings, 0u);
  ASSERT_TRUE(database->DeleteRecord(settings));
  // The cache remembers the id of the settings record, so it is cleared along with the record;
  // otherwise it would still name a record that is gone.
  cache.currency_settings = 0;
  OpenEditor(PlannedMode::kNewExpense);
  EXPECT_EQ(run.ExpectMessage(res::IDS_NO_BASE_CURRENCY), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The message does not keep the editor from opening.
  EXPECT_EQ(run.ExpectDialog(res::IDD_PLANNED_PAYMENT), Status::Ok());
}

}  // namespace
}  // namespace planned_test
