// Every resource the shell asks for is in the resource library, with the
// kind the shell expects.

#include "platform/ui/resource_check.h"

#include <gmock/gmock.h>

#include "device/shell/orvendal_resources.h"
#include "device/shell/default_view_table.h"
#include "resources/resource_ids.h"

namespace shell_test {
namespace {

// Collects the ids of the dialogs, strings, menus and controls the shell uses and checks them in
// one pass against the loaded library. The fixed ids come first, then those of the default view
// table; an empty result means that nothing is missing.
TEST(shellResources, TheLibraryHoldsEveryResourceTheShellUses) {
  shell::OrvendalResources resources;
  std::string error;
  ASSERT_TRUE(resources.EnsureLoaded(&error)) << error;

  std::vector<int> dialogs = {res::IDD_ABOUT,           res::IDD_CURRENCY_SETTINGS,
                              res::IDD_PASSWORD,        res::IDD_TABLE_MANAGER,
                              res::IDD_MULTIMEDIA_SETTINGS, res::IDD_DATABASE_ADMIN,
                              res::IDD_PASSWORD_SETTINGS, res::IDD_ALARM_SETTINGS,
                              res::IDD_REMINDER_SETTINGS, res::IDD_BOOKING};
  std::vector<int> strings = {res::IDS_APP_TITLE,      res::IDS_CLOSE_ANYWAY,
                              res::IDS_SUPPORT_NOTICE, res::IDS_SUPPORT_TITLE,
                              res::IDS_CONFIRM_DELETE, res::IDS_WRONG_PASSWORD};
  std::vector<ui::ControlNeed> controls;
  // Taken from the table itself, so a row added there is checked without a change here. Each form
  // must also hold a tab strip.
  for (const shell::ViewEntry& entry : shell::DefaultViewTable().rows) {
    dialogs.push_back(entry.form);
    strings.push_back(entry.title);
    controls.push_back({entry.form, res::IDC_TAB_STRIP, ui::ControlKind::kTabStrip});
  }
  // One id names both the menu and the accelerator table, so the same list serves both needs.
  const int menus[] = {res::IDR_MAINFRAME};
  const ui::ResourceNeeds needs{.dialogs = dialogs,
                                .menus = menus,
                                .accelerators = menus,
                                .strings = strings,
                                .controls = controls};
  EXPECT_THAT(ui::FindMissingResources(resources.chain(), needs), ::testing::IsEmpty());
}

}  // namespace
}  // namespace shell_test
