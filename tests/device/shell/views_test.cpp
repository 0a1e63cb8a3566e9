// The frame's views and menu: record navigation, deleting the current
// booking, tab switching and the landscape-only menu item.

#include <gmock/gmock.h>

#include "store/record_cursor.h"
#include "store/record_ops.h"
#include "tests/device/shell/shell_fixture.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;

// Begins with the program running in the booking view. Tests put ids straight into the program's
// state, send commands, and read the state or the controls back.
class shellViews : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartProgram();
    SwitchTo(shell::kBookingRow);
  }

  // Puts `ids` in BookingIdList with `current` as the current booking.
  void SetBookings(std::vector<std::uint32_t> ids, std::uint32_t current) {
    // List and current id are set together, so a case in a loop starts with nothing left over from
    // the one before.
    Code([&] {
      state().booking_id_list = ids;
      state().current_booking_id = current;
    });
  }

  // 0 means no booking is current, which is the state after the last one is deleted.
  std::uint32_t Current() { return state().current_booking_id; }
};

// No records are created for these ids: the moves are judged by the id list alone.
TEST_F(shellViews, NavigationMovesOverBookingIdListAndTheEndsDoNothing) {
  struct Case {
    std::vector<std::uint32_t> ids;
    std::uint32_t current;
    int command;
    std::uint32_t expected;
  };
  // From 22, in the middle, all four commands have somewhere to go; from 33 Next stays, and from
  // 11 Previous stays. Next needs to find the current id, so 99 remains 99, while First needs no
  // starting point and takes 0 to 11. An empty list leaves 0.
  const Case cases[] = {
      {{11, 22, 33}, 22, res::ID_RECORD_FIRST, 11},
      {{11, 22, 33}, 22, res::ID_RECORD_LAST, 33},
      {{11, 22, 33}, 22, res::ID_RECORD_NEXT, 33},
      {{11, 22, 33}, 22, res::ID_RECORD_PREVIOUS, 11},
      {{11, 22, 33}, 33, res::ID_RECORD_NEXT, 33},
      {{11, 22, 33}, 11, res::ID_RECORD_PREVIOUS, 11},
      {{11, 22, 33}, 99, res::ID_RECORD_NEXT, 99},   // current id not listed
      {{11, 22, 33}, 0, res::ID_RECORD_FIRST, 11},
      {{11}, 11, res::ID_RECORD_NEXT, 11},
      {{11}, 11, res::ID_RECORD_PREVIOUS, 11},
      {{}, 0, res::ID_RECORD_FIRST, 0},
      {{}, 0, res::ID_RECORD_LAST, 0},
  };
  for (const Case& c : cases) {
    SetBookings(c.ids, c.current);
    ASSERT_EQ(run.Command(c.command), ui::Status::Ok());
    EXPECT_EQ(Current(), c.expected) << "command " << c.command << " from " << c.current;
  }
}

TEST_F(shellViews, NewBookingCommandsRunTheEditorAsExpenseOrIncome) {
  ASSERT_EQ(run.Command(res::ID_NEW_INCOME), ui::Status::Ok());
  ASSERT_EQ(run.Command(res::ID_NEW_EXPENSE), ui::Status::Ok());
  // The plain "new record" command opens the editor as an expense, hence the second "editor
  // expense" in the journal.
  ASSERT_EQ(run.Command(res::ID_RECORD_NEW), ui::Status::Ok());
  // The journal lists operations in the order they ran, so this also requires the currency
  // settings and the seeding to come before any editor, and to run once.
  EXPECT_THAT(operations.journal, ElementsAre("currency settings", "seed", "editor income",
                                              "editor expense", "editor expense"));
}

// One list is worked down to nothing, so each step needs the one before. With ids a, b, c and b
// current, the deletions leave c, then a, then 0 as the current booking.
TEST_F(shellViews, DeletingTheCurrentBookingAsksThenMovesOn) {
  std::vector<std::uint32_t> ids;
  // Real records are needed here, unlike in the navigation test, because the end of the test looks
  // into the database.
  Code([&] {
    for (int i = 0; i < 3; ++i) {
      ids.push_back(store::NewRecord(app->context().database, app->context().templates,
                                     store::Kind::Booking));
    }
  });
  ASSERT_EQ(ids.size(), 3u);
  // Starting in the middle gives the first deletion a neighbour on both sides, which shows that
  // the following one is preferred.
  SetBookings(ids, ids[1]);

  ASSERT_EQ(run.Command(res::ID_DELETE_ENTRY), ui::Status::Ok());
  ASSERT_EQ(run.ExpectMessage(res::IDS_CONFIRM_DELETE), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdCancel), ui::Status::Ok());
  EXPECT_EQ(Current(), ids[1]);

  ASSERT_EQ(run.Command(res::ID_DELETE_ENTRY), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(Current(), ids[2]);  // the one after
  // The deleted id leaves the list as well, and the others keep their order.
  EXPECT_THAT(state().booking_id_list, ElementsAre(ids[0], ids[2]));

  ASSERT_EQ(run.Command(res::ID_DELETE_ENTRY), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(Current(), ids[0]);  // none after: the one before

  ASSERT_EQ(run.Command(res::ID_DELETE_ENTRY), ui::Status::Ok());
  ASSERT_EQ(run.Answer(ui::kIdOk), ui::Status::Ok());
  EXPECT_EQ(Current(), 0u);
  EXPECT_TRUE(state().booking_id_list.empty());
  // With no current booking there is nothing to delete, so the command is greyed out rather than
  // left to do nothing.
  EXPECT_EQ(run.ExpectMenu(res::ID_DELETE_ENTRY, ui::steps::MenuState::kDisabled),
            ui::Status::Ok());
  // A new cursor that is at its end at once means no booking is left, so the deletions reached the
  // database and not just the id list.
  Code([&] {
    EXPECT_TRUE(store::RecordCursor(app->context().database, store::Kind::Booking).AtEnd());
  });
}

TEST_F(shellViews, ChoosingTheSelectedTabKeepsTheView) {
  // Kept for comparing addresses: the same pointer after choosing the tab means the view was not
  // replaced.
  shell::CFormViewEx* shown = view();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->template_id(), res::IDD_BOOKING_VIEW);
  ASSERT_EQ(run.Tab(shell::kBookingRow), ui::Status::Ok());
  EXPECT_EQ(view(), shown);
  SwitchTo(shell::kBookingRow);
  EXPECT_EQ(view(), shown);

  // From here the view changes, so the test asks view() again and no longer uses `shown`.
  ASSERT_EQ(run.Tab(shell::kPlannedRow), ui::Status::Ok());
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->template_id(), res::IDD_PLANNED_VIEW);
  EXPECT_EQ(state().current_tab, shell::kPlannedRow);
  EXPECT_EQ(run.ExpectSelected(res::IDC_TAB_STRIP, u"Prévisions"), ui::Status::Ok());
}

// The overview hides its tab strip on a portrait screen; on a landscape one
// the strip shows and reaches every view, and the way back.
TEST_F(shellViews, TheOverviewOffersTheTabStripOnALandscapeScreen) {
  using Cond = ui::steps::Condition;
  SwitchTo(shell::kOverviewRow);
  ASSERT_EQ(view()->template_id(), res::IDD_OVERVIEW);
  EXPECT_EQ(run.Expect(res::IDC_TAB_STRIP, Cond::kHidden), ui::Status::Ok());
  // The top of the list without the strip is the reference for both layouts: in landscape the list
  // moves down by the strip's height, and back in portrait it must return to exactly this value.
  const int list_top = view()->Item(res::overview::IDC_LIST)->rect().y;

  ASSERT_EQ(run.Resize(320, 240), ui::Status::Ok());
  EXPECT_EQ(run.Expect(res::IDC_TAB_STRIP, Cond::kVisible), ui::Status::Ok());
  const ui::Window* tabs = view()->Item(res::IDC_TAB_STRIP);
  EXPECT_EQ(tabs->rect().width, view()->rect().width);
  EXPECT_EQ(view()->Item(res::overview::IDC_LIST)->rect().y, list_top + tabs->rect().height);

  // `tabs` belongs to the overview being left and is not used after this switch.
  ASSERT_EQ(run.Tab(shell::kBookingRow), ui::Status::Ok());
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->template_id(), res::IDD_BOOKING_VIEW);
  ASSERT_EQ(run.Tab(shell::kOverviewRow), ui::Status::Ok());
  EXPECT_EQ(view()->template_id(), res::IDD_OVERVIEW);
  // This overview comes up on a screen that is landscape already, so the strip must show without a
  // Resize to trigger it.
  EXPECT_EQ(run.Expect(res::IDC_TAB_STRIP, Cond::kVisible), ui::Status::Ok());
  EXPECT_EQ(run.ExpectSelected(res::IDC_TAB_STRIP, u"Aperçu"), ui::Status::Ok());

  ASSERT_EQ(run.Resize(240, 320), ui::Status::Ok());
  EXPECT_EQ(run.Expect(res::IDC_TAB_STRIP, Cond::kHidden), ui::Status::Ok());
  EXPECT_EQ(view()->Item(res::overview::IDC_LIST)->rect().y, list_top);
}

TEST_F(shellViews, TablesCommandIsDisabledInTheTablesView) {
  // The fixture starts in the booking view, where the command is available; this is the
  // counterpart to the check after the switch.
  EXPECT_EQ(run.ExpectMenu(res::ID_TABLES, ui::steps::MenuState::kEnabled), ui::Status::Ok());
  ASSERT_EQ(run.Tab(shell::kTablesRow), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(res::ID_TABLES, ui::steps::MenuState::kDisabled), ui::Status::Ok());
}

TEST_F(shellViews, MultimediaSettingsShowOnlyOnALandscapeScreen) {
  struct Case {
    int width;
    int height;
    ui::steps::MenuState state;
  };
  // Landscape means wider than high, so the square 300 x 300 does not count. In the other layouts
  // the item is absent, not greyed out. Since the landscape case runs first, the second one also
  // shows that the item is taken away again.
  const Case cases[] = {
      {320, 240, ui::steps::MenuState::kEnabled},
      {240, 320, ui::steps::MenuState::kAbsent},
      {300, 300, ui::steps::MenuState::kAbsent},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(run.Resize(c.width, c.height), ui::Status::Ok());
    EXPECT_EQ(run.ExpectMenu(res::ID_SETTINGS_MULTIMEDIA, c.state), ui::Status::Ok())
        << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace shell_test
