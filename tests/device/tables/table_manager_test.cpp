/*
 * Drives the table manager dialog: choosing a lookup table, then renaming, adding and deleting its
 * entries. The fixture opens the dialog, the tests act through `run` and look names up in the
 * store, where an id of 0 means there is no such entry. The selected entry is the one that the
 * text field and the delete button work on, so a test picks the table first and the entry second.
 * An edit waits for Apply and a deletion for a confirmation, but New stores its entry at once.
 */
#include "device/tables/table_manager_dlg.h"

#include "resources/resource_ids.h"
#include "store/budget_record.h"
#include "store/record_ops.h"
#include "tests/device/tables/tables_fixture.h"

namespace tables_test {
namespace {

using namespace res::tables;
using ui::Status;
using Cond = ui::steps::Condition;

class TableManagerTest : public TablesTest {
 protected:
  // The wait for the dialog belongs to the setup, so test bodies can use its controls right away.
  void SetUp() override {
    TablesTest::SetUp();
    Start([this](ui::WindowSystem& system) {
      tables::CTableManagerDlg dialog(system, *access);
      return dialog.DoModal();
    });
    ASSERT_EQ(run.ExpectDialog(res::IDD_TABLE_MANAGER), Status::Ok());
  }
  // A record of `kind` whose `property` refers to `entry`; its object id.
  store::CEOID Refer(store::Kind kind, store::PropertyId property, store::CEOID entry) {
    store::BudgetRecord record = store::BudgetRecord::New(templates, kind);
    record.SetUInt32(property, entry);
    // The id lets a test remove the record again and so release the entry it refers to.
    return database->AddRecord(record);
  }
  // Asks to delete `entry` of the shown table and confirms.
  void DeleteEntry(std::u16string entry) {
    ASSERT_EQ(run.Select(IDC_ENTRY_LIST, std::move(entry)), Status::Ok());
    ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
    ASSERT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
    // Stops at the confirmation. If the deletion is refused, the message that follows is left for
    // the caller to expect and answer.
    ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  }
};

TEST_F(TableManagerTest, OpensOnTheFirstTableByTitle) {
  EXPECT_EQ(run.ExpectRows(IDC_TABLE_LIST, 10), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_TABLE_LIST, u"But du voyage"), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u"Vacances"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_ENTRY_TEXT, u"Vacances"), Status::Ok());
  // Apply is available only once the text has been edited, and goes back to disabled after
  // storing.
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
  // The main category field is for tables with sub-categories; the expense types show it.
  EXPECT_EQ(run.Expect(IDC_MAIN_CATEGORY, Cond::kHidden), Status::Ok());
}

TEST_F(TableManagerTest, ApplyStoresTheEditedTextInItsSortedPlace) {
  ASSERT_EQ(run.Select(IDC_TABLE_LIST, u"Comptes"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_ENTRY_LIST, u"Caisse"), Status::Ok());
  ASSERT_EQ(run.Set(IDC_ENTRY_TEXT, u"Tirelire"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kEnabled), Status::Ok());
  ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_APPLY, Cond::kDisabled), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u"Tirelire"), Status::Ok());
  // Still 8 rows: the entry was renamed and moved to its new place, not added beside the old one.
  EXPECT_EQ(run.ExpectRows(IDC_ENTRY_LIST, 8), Status::Ok());
  EXPECT_NE(EntryId(store::kAccountsTable, u"Tirelire"), 0u);
  EXPECT_EQ(EntryId(store::kAccountsTable, u"Caisse"), 0u);

  // Another entry chosen before Apply drops the change.
  ASSERT_EQ(run.Set(IDC_ENTRY_TEXT, u"Perdu"), Status::Ok());
  ASSERT_EQ(run.Select(IDC_ENTRY_LIST, u"Réserve"), Status::Ok());
  EXPECT_EQ(EntryId(store::kAccountsTable, u"Perdu"), 0u);
}

TEST_F(TableManagerTest, ComposesSubCategoriesAndListsEachMainCategoryOnce) {
  ASSERT_EQ(run.Select(IDC_TABLE_LIST, u"Types de dépenses"), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_MAIN_CATEGORY, Cond::kVisible), Status::Ok());
  // Two entries under the same main category, to show that it is offered once and not twice. The
  // parts are joined with a colon: "Automobile" and "Essence" are stored as "Automobile:Essence".
  for (const char16_t* sub : {u"Essence", u"Huile"}) {
    ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
    ASSERT_EQ(run.Type(IDC_MAIN_CATEGORY, u"Automobile"), Status::Ok());
    ASSERT_EQ(run.Type(IDC_ENTRY_TEXT, sub), Status::Ok());
    ASSERT_EQ(run.Click(IDC_APPLY), Status::Ok());
  }
  EXPECT_NE(EntryId(store::kExpenseTypesTable, u"Automobile:Essence"), 0u);
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u"Automobile:Huile"), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_MAIN_CATEGORY, 2), Status::Ok());  // the empty item and Automobile
  EXPECT_EQ(run.ExpectText(IDC_MAIN_CATEGORY, u""), Status::Ok());
}

TEST_F(TableManagerTest, NewLeavesAnEmptyEntryEvenWhenNothingIsTyped) {
  ASSERT_EQ(run.Select(IDC_TABLE_LIST, u"Objet"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u""), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_ENTRY_TEXT, Cond::kWritable), Status::Ok());
  // Closed without Apply, so the entry found afterwards was stored by New itself.
  ASSERT_EQ(run.Close(), Status::Ok());
  ASSERT_TRUE(run.ended());
  EXPECT_NE(EntryId(store::kObjectsTable, u""), 0u);
  EXPECT_EQ(store::EntriesOf(*access, store::kObjectsTable).size(), 4u);
}

// Only the rule table decides what is in use.
TEST_F(TableManagerTest, DeleteIsRefusedWhileARuleFindsTheEntryInUse) {
  struct Case {
    const char16_t* title;
    std::uint32_t table;
    const char16_t* entry;
    store::Kind kind;
    store::PropertyId property;
    bool refused;
  };
  // Both entries are referred to by a record. A booking's account is covered by a rule and blocks
  // the deletion; a planned payment's income type is not, so that entry goes although the record
  // still names it.
  const Case cases[] = {
      {u"Comptes", store::kAccountsTable, u"Caisse", store::Kind::Booking,
       store::booking::AccountId, true},
      {u"Types de recettes", store::kIncomeTypesTable, u"Salaire", store::Kind::PlannedPayment,
       store::planned_payment::IncomeTypeId, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "refused " << c.refused);
    const store::CEOID entry = EntryId(c.table, c.entry);
    const store::CEOID user = Refer(c.kind, c.property, entry);
    ASSERT_EQ(run.Select(IDC_TABLE_LIST, c.title), Status::Ok());
    DeleteEntry(c.entry);
    if (c.refused) {
      ASSERT_EQ(run.ExpectMessage(res::IDS_ENTRY_IN_USE), Status::Ok());
      ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
      // The same id as before, so the refusal left the entry in place.
      EXPECT_EQ(EntryId(c.table, c.entry), entry);
      // With the referring record gone the same request succeeds, which shows that the record was
      // the reason for the refusal.
      ASSERT_TRUE(store::DeleteRecordOfKind(*database, c.kind, user));
      DeleteEntry(c.entry);
    }
    EXPECT_EQ(run.ExpectDialog(res::IDD_TABLE_MANAGER), Status::Ok());  // no message left open
    EXPECT_EQ(EntryId(c.table, c.entry), 0u);
  }
}

TEST_F(TableManagerTest, DeletingSelectsTheEntryNowAtThePlaceOrTheLast) {
  ASSERT_EQ(run.Select(IDC_TABLE_LIST, u"Moyen de transport"), Status::Ok());
  // "Avion" is second of three; once it is gone "Train" has moved up into that place and is
  // selected.
  DeleteEntry(u"Avion");  // Automobile, Avion, Train
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u"Train"), Status::Ok());
  EXPECT_EQ(run.ExpectText(IDC_ENTRY_TEXT, u"Train"), Status::Ok());
  // Now the second of two goes and nothing moves up, so the selection falls to the last entry
  // left.
  DeleteEntry(u"Train");
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u"Automobile"), Status::Ok());
  // The sole remaining entry may be offered for deletion too; Cancel keeps its row.
  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_EQ(run.ExpectRows(IDC_ENTRY_LIST, 1), Status::Ok());
}

}  // namespace
}  // namespace tables_test
