/*
 * Drives the tables view of the running program with scripted input, then compares what the
 * controls show with what the database holds. The fixture starts the program, switches to the
 * tables tab and picks "Comptes", so a test begins with the accounts listed. Input and checks of
 * the controls go through `run`, while direct reads of the store go through Code(). No test
 * presses a save button: typed text is stored when the focus leaves the field or a navigation
 * command runs.
 */
#include "device/shell/tabellen_view.h"

#include <gmock/gmock.h>

#include "store/lookup_tables.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using namespace res::tables;
using ui::Status;

class TabellenViewTest : public ShellTest {
 protected:
  // A fatal failure in here keeps the test body from running, so the bodies rely on the view being
  // up with "Comptes" chosen.
  void SetUp() override {
    ShellTest::SetUp();
    StartProgram();
    SwitchTo(shell::kTablesRow);
    ASSERT_NE(dynamic_cast<shell::CTabellenView*>(view()), nullptr);
    ASSERT_EQ(run.Select(IDC_TABLE_LIST, u"Comptes"), Status::Ok());
  }
  // Reads the names from the store at the moment of the call, not from the list control, so a test
  // can tell a stored change from one that is merely shown.
  std::vector<std::u16string> Accounts() {
    std::vector<std::u16string> names;
    Code([&] {
      store::StoreAccess access{app->context().database, app->context().templates,
                                state().store_cache};
      for (const store::LookupItem& entry : store::EntriesOf(access, store::kAccountsTable))
        names.push_back(entry.name);
    });
    return names;
  }
};

TEST_F(TabellenViewTest, LeavingTheEditStoresTheText) {
  ASSERT_EQ(run.Select(IDC_ENTRY_LIST, u"Caisse"), Status::Ok());
  ASSERT_EQ(run.Type(IDC_ENTRY_TEXT, u" 2"), Status::Ok());
  // Moving the focus is the trigger under test.
  ASSERT_EQ(run.Focus(IDC_ENTRY_LIST), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u"Caisse 2"), Status::Ok());
  EXPECT_THAT(Accounts(), testing::Contains(u"Caisse 2"));
  // The old name must be gone: the entry is renamed, not added a second time.
  EXPECT_THAT(Accounts(), testing::Not(testing::Contains(u"Caisse")));
}

TEST_F(TabellenViewTest, NavigationStoresFirstThenMovesWithinTheList) {
  struct Case {
    int command;
    const char16_t* selected;
  };
  ASSERT_EQ(run.Select(IDC_ENTRY_LIST, u"Dépôt1"), Status::Ok());
  ASSERT_EQ(run.Type(IDC_ENTRY_TEXT, u"b"), Status::Ok());
  // The steps build on each other. The first command meets the unsaved "b" and must store it
  // before moving; the next ones show that both ends hold, and the last step from "Argent de
  // poche" reaches "Caisse".
  for (const Case& c : {Case{res::ID_RECORD_LAST, u"Réserve"}, Case{res::ID_RECORD_NEXT, u"Réserve"},
                        Case{res::ID_RECORD_FIRST, u"Argent de poche"},
                        Case{res::ID_RECORD_PREVIOUS, u"Argent de poche"},
                        Case{res::ID_RECORD_NEXT, u"Caisse"}}) {
    ASSERT_EQ(run.Command(c.command), Status::Ok());
    EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, c.selected), Status::Ok()) << c.command;
  }
  EXPECT_THAT(Accounts(), testing::Contains(u"Dépôt1b"));
}

TEST_F(TabellenViewTest, NewAndDeleteFollowTheSelection) {
  ASSERT_EQ(run.Click(IDC_NEW), Status::Ok());
  EXPECT_EQ(run.ExpectSelected(IDC_ENTRY_LIST, u""), Status::Ok());
  EXPECT_EQ(run.Expect(IDC_DELETE, ui::steps::Condition::kEnabled), Status::Ok());
  ASSERT_EQ(run.Type(IDC_ENTRY_TEXT, u"Banque"), Status::Ok());
  ASSERT_EQ(run.Click(IDC_DELETE), Status::Ok());  // the text is stored as the focus leaves
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  // The new entry made it nine; eight are left once it is deleted.
  EXPECT_EQ(Accounts().size(), 8u);
  EXPECT_THAT(Accounts(), testing::Not(testing::Contains(u"Banque")));
}

TEST_F(TabellenViewTest, TheDeleteKeyDeletesTheSelectedEntryFromAnyField) {
  ASSERT_EQ(run.Select(IDC_ENTRY_LIST, u"Caisse"), Status::Ok());
  ASSERT_EQ(run.Key(IDC_ENTRY_LIST, ui::Key::kDelete), Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), Status::Ok());
  EXPECT_THAT(Accounts(), testing::Contains(u"Caisse"));

  // In the text field the key asks about the entry too, instead of removing a character.
  ASSERT_EQ(run.Key(IDC_ENTRY_TEXT, ui::Key::kDelete), Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), Status::Ok());
  EXPECT_THAT(Accounts(), testing::Not(testing::Contains(u"Caisse")));
}

}  // namespace
}  // namespace shell_test
