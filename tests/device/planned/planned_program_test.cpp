// The planned payments in the whole program: the reminder at start-up and
// from the menus, posting from the overview, and the planned payments view.

#include <gmock/gmock.h>

#include "device/planned/zahlung_view.h"
#include "device/shell/shell_context.h"
#include "platform/sys/device.h"
#include "store/currency.h"
#include "store/lookup_tables.h"
#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/planned/planned_fixture.h"
#include "tests/device/shell/shell_fixture.h"
#include "tests/support/scoped_env.h"

namespace planned_test {
namespace {

using ui::Status;
using Cond = ui::steps::Condition;
namespace field = store::planned_payment;
namespace view = res::planned_view;

// Runs the whole program against a store on the test device. Start brings the program up and gives
// it a base currency, Store then puts payments into its database from inside the run, the test
// works the menus and lists, and All reads back what is stored. The helpers use `app`, so Start
// has to come first; a test that restarts the program finds the payments of the earlier run again.
class PlannedProgramTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    operations.planned_real = true;
  }

  shell::ShellContext& context() { return app->context(); }
  store::StoreAccess Access() {
    return {context().database, context().templates, context().state.store_cache};
  }
  // The table needs at least one entry, since front() of an empty list is undefined.
  store::CEOID FirstOf(std::uint32_t table) {
    store::StoreAccess access = Access();
    return store::EntriesOf(access, table).front().id;
  }

  // Starts the program (the fixture's run by default) and sets the euro up
  // as base currency.
  void Start(ui::Automation* on = nullptr) {
    // A restart within a test passes its own Automation, as the fixture's run has been shut down
    // by then.
    if (on) {
      StartProgramOn(*on, shell::DefaultViewTable());
    } else {
      StartProgram();
    }
    ASSERT_EQ((on ? *on : run).Perform([this](ui::WindowSystem&, Status& verdict) {
      // Set first, so that the early return below counts as success.
      verdict = Status::Ok();
      store::StoreAccess access = Access();
      // True from the second start on: the settings written by the first are still in the store.
      if (store::CurrencySettingsExist(access)) return;
      store::CreateCurrencySettings(access);
      store::CurrencySettingsValues values;
      // The settings keep the base currency as an entry id, so the euro is looked up by name.
      for (const store::LookupItem& entry : store::EntriesOf(access, store::kCurrenciesTable))
        if (entry.name == kEuro) values.base = entry.id;
      store::WriteCurrencySettings(access, values);
    }), Status::Ok());
  }

  // A planned payment with the first account and type of its kind; its id.
  store::CEOID Store(const Payment& payment, ui::Automation* on = nullptr) {
    store::CEOID id = 0;
    const Status stored = (on ? *on : run).Perform([&](ui::WindowSystem&, Status& verdict) {
      verdict = Status::Ok();
      // NewRecord already creates the stored record and gives its id; the lines below load it,
      // fill it in and write it back with UpdateRecord.
      id = store::NewRecord(context().database, context().templates, store::Kind::PlannedPayment);
      store::BudgetRecord record;
      record.LoadRecord(id, store::LoadBy::ObjectId, context().database,
                        store::Kind::PlannedPayment);
      record.SetString(field::Name, payment.name);
      record.SetDouble(field::Amount, payment.amount);
      record.SetUInt16(field::IsExpense, payment.expense ? 1 : 0);
      // One of the two type fields is set, the one that goes with the kind; the other keeps what
      // NewRecord gave it.
      record.SetUInt32(payment.expense ? field::ExpenseTypeId : field::IncomeTypeId,
                       FirstOf(payment.expense ? store::kExpenseTypesTable
                                               : store::kIncomeTypesTable));
      record.SetUInt32(field::AccountId, FirstOf(store::kAccountsTable));
      record.SetFileTime(field::DueDate, payment.due);
      context().database.UpdateRecord(record);
    });
    EXPECT_EQ(stored, Status::Ok());
    return id;
  }
  std::vector<store::BudgetRecord> All(store::Kind kind) {
    std::vector<store::BudgetRecord> all;
    Code([&] {
      for (store::RecordCursor walk(context().database, kind); !walk.AtEnd(); walk.Advance())
        all.push_back(walk.Current());
    });
    return all;
  }
  // Null while another view is shown, which is what ShowView checks.
  planned::CZahlungView* Zahlung() { return dynamic_cast<planned::CZahlungView*>(view()); }

  // Fixes the present at 15 March 2024: payments of 1, 5 and 10 March are due, one of 1 April is
  // not. As a member it is set before SetUp and so before the program starts.
  ScopedEnv now{"TALVERO_NOW", "2024-03-15T09:00"};
};

TEST_F(PlannedProgramTest, TheStartUpReminderShowsOnlyWhatIsDueAfterTheWindow) {
  Start();
  EXPECT_EQ(run.ExpectNone(), Status::Ok());  // the setting is off without a value
  const store::CEOID due = Store({u"Loyer", 500, true, At(2024, 3, 1)});
  Store({u"Assurance", 80, true, At(2024, 4, 1)});
  // "Rappel" of "Programmes" runs whatever the setting.
  ASSERT_EQ(run.Command(res::ID_REMINDER), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_DUE_REMINDER), Status::Ok());
  EXPECT_EQ(run.ExpectRows(res::due_reminder::IDC_LIST, 1), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());
  run.Shutdown();

  // Written between the two runs, because the reminder at start-up goes by the value it finds when
  // the program starts.
  SetProfileInt(u"ReminderActive", 1);
  ui::Automation second(resources.chain(), std::chrono::seconds(30));
  Start(&second);
  EXPECT_EQ(second.ExpectDialog(res::IDD_DUE_REMINDER), Status::Ok());
  // The due list has the name in column 2; the overview and the planned payments view have it in
  // column 1.
  EXPECT_EQ(second.ExpectCell(res::due_reminder::IDC_LIST, 0, 2, u"Loyer"), Status::Ok());
  // Checked while the reminder is still open: the window has to be visible by then, not only after
  // OK.
  ASSERT_EQ(second.Perform([&](ui::WindowSystem&, Status& verdict) {
    verdict = app->frame().IsVisible() ? Status::Ok() : Status::Failed("the window shown", "hidden");
  }), Status::Ok());
  ASSERT_EQ(second.Click(ui::kIdOk), Status::Ok());
  // Leaves only the payment of 1 April, so the third start has the reminder switched on and
  // nothing to list.
  ASSERT_EQ(second.Perform([&](ui::WindowSystem&, Status& verdict) {
    verdict = Status::Ok();
    store::DeleteRecordOfKind(context().database, store::Kind::PlannedPayment, due);
  }), Status::Ok());
  second.Shutdown();

  // Nothing due: no list at start, none from "Rappel" of "Programmes", an
  // empty one from "Rappel" of "Prévisions".
  ui::Automation third(resources.chain(), std::chrono::seconds(30));
  Start(&third);
  EXPECT_EQ(third.ExpectNone(), Status::Ok());
  ASSERT_EQ(third.Command(res::ID_REMINDER), Status::Ok());
  EXPECT_EQ(third.ExpectNone(), Status::Ok());
  ASSERT_EQ(third.Command(res::ID_PLANNED_REMINDER), Status::Ok());
  EXPECT_EQ(third.ExpectDialog(res::IDD_DUE_REMINDER), Status::Ok());
  EXPECT_EQ(third.ExpectRows(res::due_reminder::IDC_LIST, 0), Status::Ok());
  ASSERT_EQ(third.Click(ui::kIdOk), Status::Ok());
  third.Shutdown();
}

TEST_F(PlannedProgramTest, TheOverviewPostsTheSelectedRowAndListsWithoutIt) {
  Start();
  const store::CEOID early = Store({u"Loyer", 500, true, At(2024, 3, 1)});
  Store({u"Eau", 30, true, At(2024, 3, 10)});
  ASSERT_EQ(run.Click(res::overview::IDC_PLANNED), Status::Ok());
  EXPECT_EQ(run.ExpectRows(res::overview::IDC_LIST, 2), Status::Ok());
  // The planned payments list latest first, and so does the due list now.
  ASSERT_EQ(run.Command(res::ID_PLANNED_REMINDER), Status::Ok());
  EXPECT_EQ(run.ExpectCell(res::due_reminder::IDC_LIST, 0, 2, u"Eau"), Status::Ok());
  EXPECT_EQ(run.ExpectCell(res::due_reminder::IDC_LIST, 1, 2, u"Loyer"), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());

  // Loyer is the second row here, so posting whatever stands first would book Eau and fail the
  // checks below.
  ASSERT_EQ(run.Row(res::overview::IDC_LIST, u"Loyer"), Status::Ok());
  ASSERT_EQ(run.Command(res::ID_PLANNED_POST), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  ASSERT_EQ(run.Click(res::booking::IDC_POST), Status::Ok());
  // The list has been filled again by the posting itself; the test does nothing to refresh it.
  EXPECT_EQ(run.ExpectRows(res::overview::IDC_LIST, 1), Status::Ok());
  EXPECT_EQ(run.ExpectCell(res::overview::IDC_LIST, 0, 1, u"Eau"), Status::Ok());
  for (const store::BudgetRecord& left : All(store::Kind::PlannedPayment))
    EXPECT_NE(left.ObjectId(), early);
  ASSERT_EQ(run.Click(res::overview::IDC_BOOKINGS), Status::Ok());
  EXPECT_EQ(run.ExpectCell(res::overview::IDC_LIST, 0, 1, u"Loyer"), Status::Ok());
}

// Starts the program in SetUp but does not show the view yet, so that a test can store its
// payments before ShowView and have them listed. One button serves two purposes, and ButtonText
// tells which is in force: it posts the current payment while nothing is pending and applies while
// an edit or a new entry is.
class ZahlungViewTest : public PlannedProgramTest {
 protected:
  void SetUp() override {
    PlannedProgramTest::SetUp();
    Start();
  }
  void ShowView() {
    shell_test::ShellTest::SwitchTo(shell::kPlannedRow);
    ASSERT_NE(Zahlung(), nullptr);
  }
  std::u16string ButtonText() {
    std::u16string text;
    Code([&] { text = Zahlung()->ItemText(view::IDC_POST_OR_APPLY); });
    return text;
  }
};

TEST_F(ZahlungViewTest, ListsEveryPlannedPaymentAndWritesAFieldWhenItIsLeft) {
  const store::CEOID later = Store({u"Assurance", 80, true, At(2024, 4, 1)});
  // Stored second but due first: this view lists the earliest payment first, unlike the overview.
  const store::CEOID earlier = Store({u"Loyer", 500, true, At(2024, 3, 1)});
  ShowView();
  EXPECT_EQ(run.ExpectRows(view::IDC_LIST, 2), Status::Ok());
  EXPECT_EQ(run.ExpectCell(view::IDC_LIST, 0, 1, u"Loyer"), Status::Ok());
  EXPECT_EQ(run.ExpectCell(view::IDC_LIST, 0, 2, DateText(At(2024, 3, 1))), Status::Ok());
  EXPECT_EQ(run.ExpectCell(view::IDC_LIST, 0, 3, u"500.00"), Status::Ok());
  Code([&] {
    // The first row becomes the current payment, and the id list follows the rows.
    EXPECT_EQ(state().current_planned_payment_id, earlier);
    EXPECT_EQ(state().planned_payment_id_list, (std::vector<std::uint32_t>{earlier, later}));
    EXPECT_TRUE(Zahlung()->list_mode());
  });
  EXPECT_EQ(ButtonText(), u"C&omptabiliser");
  EXPECT_EQ(run.ExpectText(view::IDC_NAME, u"Loyer"), Status::Ok());

  ASSERT_EQ(run.Set(view::IDC_NAME, u"Loyer avril"), Status::Ok());
  // The name is only in the field so far, which turns the button from posting to applying.
  EXPECT_EQ(ButtonText(), u"A&ppliquer");
  // An account is written at once, alone.
  std::u16string second_account;
  Code([&] {
    store::StoreAccess access = Access();
    second_account = store::EntriesOf(access, store::kAccountsTable)[1].name;
  });
  // The payment was stored with the first account, so the second shows a change. Going to this box
  // also leaves the name field, and that writes the name: both are in the record without a click
  // on the button.
  ASSERT_EQ(run.Select(view::IDC_ACCOUNT, second_account), Status::Ok());
  for (const store::BudgetRecord& record : All(store::Kind::PlannedPayment)) {
    if (record.ObjectId() != earlier) continue;
    EXPECT_NE(record.GetUInt32(field::AccountId), FirstOf(store::kAccountsTable));
    EXPECT_EQ(record.GetString(field::Name), u"Loyer avril");  // left the name first
  }
  ASSERT_EQ(run.Command(res::ID_RECORD_NEXT), Status::Ok());
  Code([&] { EXPECT_EQ(state().current_planned_payment_id, later); });
}

TEST_F(ZahlungViewTest, NewOneOffIsAppliedOnceComplete) {
  ShowView();
  EXPECT_EQ(run.Expect(view::IDC_DELETE, Cond::kDisabled), Status::Ok());
  // The new entry starts with a placeholder name, and while it is open a periodic one cannot be
  // started.
  ASSERT_EQ(run.Click(view::IDC_NEW_ONE_OFF), Status::Ok());
  EXPECT_EQ(run.ExpectText(view::IDC_NAME, u"[Nouvelle saisie]"), Status::Ok());
  EXPECT_EQ(run.Expect(view::IDC_NEW_PERIODIC, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(ButtonText(), u"A&ppliquer");
  ASSERT_EQ(run.Set(view::IDC_NAME, u"Gaz"), Status::Ok());
  // Amount, account and type are still missing: the message comes up, and the entry stays open to
  // be completed.
  ASSERT_EQ(run.Click(view::IDC_POST_OR_APPLY), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_PLANNED_FIELDS_MISSING), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  ASSERT_EQ(run.Set(view::IDC_AMOUNT, u"45"), Status::Ok());
  std::u16string account, type;
  Code([&] {
    store::StoreAccess access = Access();
    account = store::EntriesOf(access, store::kAccountsTable)[0].name;
    type = store::EntriesOf(access, store::kExpenseTypesTable)[0].name;
  });
  ASSERT_EQ(run.Select(view::IDC_ACCOUNT, account), Status::Ok());
  ASSERT_EQ(run.Select(view::IDC_EXPENSE_TYPE, type), Status::Ok());
  ASSERT_EQ(run.Click(view::IDC_POST_OR_APPLY), Status::Ok());
  EXPECT_EQ(run.ExpectNone(), Status::Ok());
  EXPECT_EQ(run.ExpectRows(view::IDC_LIST, 1), Status::Ok());
  EXPECT_EQ(ButtonText(), u"C&omptabiliser");
  const std::vector<store::BudgetRecord> all = All(store::Kind::PlannedPayment);
  // Exactly one record, so the refused attempt has left none behind.
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].GetString(field::Name), u"Gaz");
  EXPECT_DOUBLE_EQ(all[0].GetDouble(field::Amount), 45.0);
  EXPECT_EQ(all[0].GetUInt32(field::ExpenseTypeId), FirstOf(store::kExpenseTypesTable));
}

// The view shows expense fields only; an income still posts as an income.
TEST_F(ZahlungViewTest, PostingBooksAnIncomeAsAnIncomeAndRemovesTheRow) {
  // Due before Loyer, so it is the first row and the current payment; the test posts it without
  // selecting a row.
  Store({u"Salaire", 2000, false, At(2024, 3, 1)});
  Store({u"Loyer", 500, true, At(2024, 3, 5)});
  ShowView();
  ASSERT_EQ(run.Click(view::IDC_POST_OR_APPLY), Status::Ok());
  ASSERT_EQ(run.ExpectDialog(res::IDD_BOOKING), Status::Ok());
  EXPECT_EQ(run.Expect(res::booking::IDC_INCOME, Cond::kChecked), Status::Ok());
  ASSERT_EQ(run.Click(res::booking::IDC_POST), Status::Ok());
  EXPECT_EQ(run.ExpectNone(), Status::Ok());
  EXPECT_EQ(run.ExpectRows(view::IDC_LIST, 1), Status::Ok());
  const std::vector<store::BudgetRecord> bookings = All(store::Kind::Booking);
  ASSERT_EQ(bookings.size(), 1u);
  EXPECT_EQ(bookings[0].GetUInt16(store::booking::IsExpense), 0);
  EXPECT_EQ(bookings[0].GetUInt32(store::booking::IncomeTypeId), FirstOf(store::kIncomeTypesTable));
  EXPECT_DOUBLE_EQ(bookings[0].GetDouble(store::booking::Amount), 2000.0);
}

TEST_F(ZahlungViewTest, DeletingAsksFirstAndADamagedRecordCanGo) {
  std::string error;
  const auto objects = objstore::ObjectStore::Open(sys::ObjectStorePath(device.path()), error);
  ASSERT_TRUE(objects) << error;
  // Writes straight into the object store, past the record functions used elsewhere, a payment
  // without a name; the view still lists it, with an empty cell and ahead of Loyer.
  Code([&] { StoreKindOnly(*objects, context().templates); });
  Store({u"Loyer", 500, true, At(2024, 3, 5)});
  ShowView();
  EXPECT_EQ(run.ExpectRows(view::IDC_LIST, 2), Status::Ok());
  EXPECT_EQ(run.ExpectCell(view::IDC_LIST, 0, 1, u""), Status::Ok());
  ASSERT_EQ(run.Click(view::IDC_DELETE), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run.ExpectRows(view::IDC_LIST, 2), Status::Ok());
  // The menu command asks the same question as the button; OK removes the damaged record, which is
  // the current row, and Loyer remains.
  ASSERT_EQ(run.Command(res::ID_RECORD_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_EQ(run.ExpectRows(view::IDC_LIST, 1), Status::Ok());
  EXPECT_EQ(run.ExpectCell(view::IDC_LIST, 0, 1, u"Loyer"), Status::Ok());
  EXPECT_EQ(All(store::Kind::PlannedPayment).size(), 1u);
}

TEST_F(ZahlungViewTest, APlannedPaymentGoneMeanwhileIsReportedAndNotWritten) {
  const store::CEOID id = Store({u"Loyer", 500, true, At(2024, 3, 5)});
  ShowView();
  // Deleted behind the view, which goes on showing the payment until it next writes a field.
  Code([&] {
    ASSERT_TRUE(store::DeleteRecordOfKind(context().database, store::Kind::PlannedPayment, id));
  });
  std::u16string second_account;
  Code([&] {
    store::StoreAccess access = Access();
    second_account = store::EntriesOf(access, store::kAccountsTable)[1].name;
  });
  ASSERT_EQ(run.Select(view::IDC_ACCOUNT, second_account), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CHANGE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // With its record gone the view locks the fields, and the check at the end makes sure that the
  // write did not bring the payment back.
  EXPECT_EQ(run.Expect(view::IDC_NAME, Cond::kReadOnly), Status::Ok());
  EXPECT_EQ(run.Expect(view::IDC_ACCOUNT, Cond::kDisabled), Status::Ok());
  EXPECT_TRUE(All(store::Kind::PlannedPayment).empty());
}

TEST_F(ZahlungViewTest, TheDueListAndANewOneOffTheStoreRefuses) {
  ShowView();
  ASSERT_EQ(run.Command(res::ID_PLANNED_REMINDER), Status::Ok());
  EXPECT_EQ(run.ExpectDialog(res::IDD_DUE_REMINDER), Status::Ok());
  ASSERT_EQ(run.Click(ui::kIdOk), Status::Ok());

  Code([&] { context().database.Close(); });  // every store call fails from here on
  ASSERT_EQ(run.Click(view::IDC_NEW_ONE_OFF), Status::Ok());
  EXPECT_EQ(run.ExpectMessage(res::IDS_CREATE_FAILED), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  Code([&] {
    // A refused creation must not leave the id of a record that does not exist as current or in
    // the list.
    EXPECT_EQ(state().current_planned_payment_id, 0u);
    EXPECT_TRUE(state().planned_payment_id_list.empty());
    // All below reads through the same database, so it has to be open again.
    ASSERT_TRUE(context().database.OpenOrCreate(store::kSortOnKind));
  });
  EXPECT_TRUE(All(store::Kind::PlannedPayment).empty());
}

}  // namespace
}  // namespace planned_test
