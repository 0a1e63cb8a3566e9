// Menus, command routing and command update, pop-up menus, accelerators and
// the frame's view.

#include "platform/ui/menu.h"

#include <gmock/gmock.h>

#include "platform/ui/list_view.h"
#include "platform/ui/window_system.h"
#include "tests/platform/ui/frame_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;
using ui::steps::MenuState;

// Drives the frame program's menus and keys and reads from the journal which object handled a
// command. A command is offered to the view, the document, the frame and the application, and
// command update along the same route decides whether an item is enabled, disabled or left out.
// Automation refuses commands that a user could not choose, and the texts of those refusals are
// checked too. The remaining tests cover pop-up menus, accelerators and the view inside the frame.
class uiMenu : public FrameTest {};

TEST_F(uiMenu, OutlineBuildsNestedMenus) {
  const ui::MenuTemplate* outline = resources.FindMenu(kMainMenu);
  ASSERT_NE(outline, nullptr);
  auto menu = ui::Menu::FromTemplate(outline->items);
  ASSERT_EQ(menu->items().size(), 3u);
  EXPECT_EQ(menu->items()[0].text, u"&File");
  ASSERT_NE(menu->SubMenu(0), nullptr);
  EXPECT_EQ(menu->SubMenu(0)->items().size(), 4u);
  // The separator counts as an item, so File's four items include it at index 2.
  EXPECT_TRUE(menu->SubMenu(0)->items()[2].IsSeparator());
  ui::Menu::Item* deep = menu->FindCommand(kDeepCommand);
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->text, u"Deep");
  EXPECT_EQ(menu->SubMenu(1)->SubMenu(1)->items()[0].command, kDeepCommand);
}

TEST_F(uiMenu, CommandsRouteViewDocumentFrameApplication) {
  StartProgram();
  // The view's delete command is disabled until a row is selected; without this step the first
  // command in the loop would be refused.
  ASSERT_EQ(run.Row(kFormList, 0), ui::Status::Ok());
  for (int command : {kDeleteCommand, kSaveCommand, kNewCommand, kAboutCommand}) {
    EXPECT_EQ(run.Command(command), ui::Status::Ok()) << command;
  }
  EXPECT_THAT(journal, ElementsAre("view 101", "document 106", "frame 100", "application 105"));
  EXPECT_EQ(run.Command(kDeepCommand), ui::Status::Failed("command 104 enabled", "it disabled"));
}

TEST_F(uiMenu, CommandUpdateDisablesAndRemovesItems) {
  StartProgram();
  // States at the start, with no row selected. An absent item was removed by command update, which
  // differs from one that is shown but disabled.
  EXPECT_EQ(run.ExpectMenu(kDeleteCommand, MenuState::kDisabled), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kDeepCommand, MenuState::kDisabled), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kLandscapeCommand, MenuState::kAbsent), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kNewCommand, MenuState::kEnabled), ui::Status::Ok());
  EXPECT_EQ(run.Command(kDeleteCommand), ui::Status::Failed("command 101 enabled", "it disabled"));
  EXPECT_EQ(run.Command(kLandscapeCommand),
            ui::Status::Failed("command 103 enabled", "it left out"));

  ASSERT_EQ(run.Row(kFormList, 1), ui::Status::Ok());
  ASSERT_EQ(run.Resize(320, 240), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kDeleteCommand, MenuState::kEnabled), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kLandscapeCommand, MenuState::kEnabled), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kLandscapeCommand, MenuState::kAbsent),
            ui::Status::Failed("menu item 103 absent", "it enabled"));
  // The view has followed the frame's new size and fills it from the origin.
  EXPECT_EQ(frame->active_view()->rect(), (ui::Rect{0, 0, 320, 240}));
}

TEST_F(uiMenu, PopupMenuWaitsForAChoiceAndPostsIt) {
  StartProgram([this](TestFrame& main) {
    main.on_command[kNewCommand] = [this, &main] {
      // The template's top level holds the pop-up as its first sub-menu, so SubMenu(0) is what
      // gets tracked. `menu` owns it and stays alive here until the call returns.
      auto menu = ui::Menu::FromTemplate(resources.FindMenu(kPopupMenu)->items);
      const int chosen = main.system().TrackPopupMenu(*menu->SubMenu(0), main);
      journal.push_back("popup returned " + std::to_string(chosen));
    };
  });
  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kPopupNew, MenuState::kEnabled), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kPopupDelete, MenuState::kDisabled), ui::Status::Ok());
  EXPECT_EQ(run.ExpectMenu(kPopupUnhandled, MenuState::kDisabled), ui::Status::Ok());
  EXPECT_EQ(run.Choose(kPopupDelete),
            ui::Status::Failed("item 201 enabled in the pop-up menu", "it disabled"));
  // While the pop-up is open the frame's controls cannot be clicked. Neither this refusal nor the
  // one above closes the menu, as the next choice shows.
  EXPECT_EQ(run.Click(kFormAction), ui::Status::Failed("control 32828", "a pop-up menu open"));
  ASSERT_EQ(run.Choose(kPopupNew), ui::Status::Ok());
  // TrackPopupMenu returns the chosen id before the frame handles it: the command is posted, not
  // sent from inside the call.
  EXPECT_THAT(journal, ElementsAre("popup returned 200", "frame 200"));

  ASSERT_EQ(run.Command(kNewCommand), ui::Status::Ok());
  // Close dismisses the pop-up, not the program. The call then returns 0 and no command follows.
  ASSERT_EQ(run.Close(), ui::Status::Ok());
  EXPECT_EQ(journal.back(), "popup returned 0");
  EXPECT_EQ(run.Choose(kPopupNew),
            ui::Status::Failed("a pop-up menu", "frame \"Sample\" with view 200"));
}

TEST_F(uiMenu, AcceleratorsRunTheirCommands) {
  StartProgram();
  // Starts as true so that the check below fails unless the call really returned false.
  bool matched_unknown = true;
  Code([&] {
    EXPECT_TRUE(frame->TranslateAccelerator(static_cast<ui::Key>('S'), ui::kCtrl));
    EXPECT_TRUE(frame->TranslateAccelerator(ui::Key::kF1, ui::kNoModifier));
    matched_unknown = frame->TranslateAccelerator(static_cast<ui::Key>('S'), ui::kNoModifier);
  });
  EXPECT_FALSE(matched_unknown);
  EXPECT_THAT(journal, ElementsAre("document 106", "application 105"));
}

TEST_F(uiMenu, ViewTakesItsControlsNotificationsAndItsDefaultButton) {
  StartProgram();
  ASSERT_EQ(run.Header(kFormList, 2), ui::Status::Ok());
  ASSERT_EQ(run.Key(kFormList, ui::Key::kDelete), ui::Status::Ok());
  ASSERT_EQ(run.Key(kFormList, ui::Key::kEnter), ui::Status::Ok());
  ASSERT_EQ(run.Tab(1), ui::Status::Ok());
  // Delete reaches the view as a key-down, while Enter presses the default button and leaves no
  // key-down. The tab change adds no entry.
  EXPECT_THAT(journal, ElementsAre("view column-click 1001 column 2", "view key-down 1001 key 46",
                                   "view action"));
  EXPECT_EQ(run.ExpectSelected(kFormTabs, u"Details"), ui::Status::Ok());
  // Columns count from 0, so 2 is the last of three.
  EXPECT_EQ(run.Header(kFormList, 3),
            ui::Status::Failed("column 3 in list view 1001", "3 columns"));
}

TEST_F(uiMenu, ReplacingTheViewDestroysTheOldOne) {
  StartProgram();
  ui::FormView* first = frame->active_view();
  Code([&] {
    EXPECT_TRUE(frame->SetView(std::make_unique<TestView>(frame->system(), journal), nullptr));
  });
  // `first` is dangling by now and is just compared, not followed. The new view was built while
  // the old one still existed, so their addresses differ.
  EXPECT_NE(frame->active_view(), first);
  EXPECT_THAT(journal, ElementsAre("view initial update"));
  Code([&] {
    EXPECT_FALSE(
        frame->SetView(std::make_unique<ui::FormView>(frame->system(), kMissingDialog), nullptr));
  });
  // A view that cannot be created does not bring the earlier one back: the frame is left without a
  // view and its controls are gone.
  EXPECT_EQ(frame->active_view(), nullptr);
  EXPECT_EQ(run.Click(kFormAction),
            ui::Status::Failed("control 32828 in frame \"Sample\"", "no such control"));
}

}  // namespace
}  // namespace ui_test
