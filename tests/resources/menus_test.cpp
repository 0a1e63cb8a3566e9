// The main menu, the three pop-up menus and the accelerator table: their
// items in order, with their command numbers.

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "platform/ui/menu.h"
#include "tests/resources/library_test.h"

namespace res_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Checks the menus and the accelerator table in two forms. The templates, read through chain(),
// are flat lists whose items carry a depth and a command, which suits checks of exact order.
// Menu() builds a ui::Menu from such a template, which the tests then search by command or by
// position, sub-menus included. No test changes the chain.
class resMenus : public LibraryTest {
 protected:
  std::unique_ptr<ui::Menu> Menu(int id) const {
    const ui::MenuTemplate* menu = chain().FindMenu(id);
    // Null when the chain has no template for the id, so callers assert on the result before they
    // use it. The caller owns the menu, and each call builds a new one.
    return menu ? ui::Menu::FromTemplate(menu->items) : nullptr;
  }
};

// The command numbers of a menu outline in order (separators and pop-up
// entries carry none).
std::vector<int> Commands(const ui::MenuTemplate& menu) {
  std::vector<int> commands;
  for (const ui::MenuItemTemplate& item : menu.items) {
    // Skipping command 0 means that the lists below say nothing about separators or pop-up
    // entries: moving a separator leaves the ordered test passing.
    if (item.command != 0) commands.push_back(item.command);
  }
  return commands;
}

// Both order and number count here: a command added to a menu must be added to its row at the same
// place.
TEST_F(resMenus, MenusHoldTheirCommandsInOrder) {
  struct Case {
    int menu;
    std::vector<int> commands;
  };
  // The outline runs through a sub-menu's items before it goes on, so the main menu's row is one
  // flat list. Its command 1 is a real item with an empty text, which the next test looks up.
  const Case cases[] = {
      {128, {1084,  32790, 32828, 57665,                                              // Fichier
             1170,  32840, 32841, 32831, 32830, 32865, 32858, 32857, 32859, 32829,   // Écritures
             1172,  32838, 32839, 32834, 32849, 32833, 32850, 32832,                 // Prévisions
             1171,  32842, 32837, 32836, 32847, 32853, 32835,                        // Voyages
             1,     32775, 32798, 32860, 32861,                                      // Programmes
             32819, 32854, 32855, 32844,                                             // Paramètres
             32848, 57670, 32779, 57664}},
      {162, {32806, 32805, 32807, 32864, 32790, 32858, 32857, 32859, 1085}},
      {163, {32816, 32815, 32849, 32807, 32790, 32850, 1085}},
      {164, {32818, 32807, 32790, 32817, 32853, 1085}},
  };
  for (const Case& c : cases) {
    const ui::MenuTemplate* menu = chain().FindMenu(c.menu);
    ASSERT_NE(menu, nullptr) << c.menu;
    EXPECT_THAT(Commands(*menu), ElementsAreArray(c.commands)) << "menu " << c.menu;
  }
}

TEST_F(resMenus, MainMenuHasItsThreeMenusWithTheirSubMenus) {
  const auto menu = Menu(128);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->items().size(), 3u);
  EXPECT_EQ(menu->items()[0].text, u"&Fichier");
  EXPECT_EQ(menu->items()[1].text, u"&Programmes");
  EXPECT_EQ(menu->items()[2].text, u"&Aide");
  // SubMenu takes a position, not a command: 1 is the second entry, Programmes.
  const ui::Menu* programs = menu->SubMenu(1);
  ASSERT_NE(programs, nullptr);
  std::vector<std::u16string> pop_ups;
  for (const ui::Menu::Item& item : programs->items()) {
    if (item.popup) pop_ups.push_back(item.text);
  }
  EXPECT_THAT(pop_ups, ElementsAre(u"Écritures", u"Prévisions", u"Voyages", u"Paramètres"));

  // The empty text must not turn this item into a separator; it keeps its command and can be found
  // by it.
  const ui::Menu::Item* empty = menu->FindCommand(1);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->text, u"");
  EXPECT_FALSE(empty->IsSeparator());
  ASSERT_NE(menu->FindCommand(57664), nullptr);
  EXPECT_EQ(menu->FindCommand(57664)->text, u"À &propos de Talvero");
  ASSERT_NE(menu->FindCommand(32844), nullptr);
  EXPECT_EQ(menu->FindCommand(32844)->text, u"Multimedia");
}

TEST_F(resMenus, BookingsBudgetIsASubMenuOfAccountsIncomesAndExpenses) {
  for (int id : {128, 162}) {
    const auto menu = Menu(id);
    ASSERT_NE(menu, nullptr) << id;
    for (int command : {32858, 32857, 32859}) EXPECT_NE(menu->FindCommand(command), nullptr) << id;
  }
  const ui::MenuTemplate* popup = chain().FindMenu(162);
  ASSERT_NE(popup, nullptr);
  std::vector<int> budget;
  for (const ui::MenuItemTemplate& item : popup->items) {
    // Depth is checked in the pop-up menu only; for the main menu the loop above checks presence
    // alone. A separator at depth 2 would add a 0 here and fail the test.
    if (item.depth == 2) budget.push_back(item.command);
  }
  EXPECT_THAT(budget, ElementsAre(32858, 32857, 32859));
}

TEST_F(resMenus, SharedCommandsAppearInEveryMenuThatOffersThem) {
  for (int id : {128, 162, 163, 164}) {
    const auto menu = Menu(id);
    ASSERT_NE(menu, nullptr) << id;
    EXPECT_NE(menu->FindCommand(32790), nullptr) << "menu " << id;
    // The main menu's exact list holds neither 32807 nor 1085, so only the pop-up menus are asked
    // for them.
    if (id != 128) {
      EXPECT_NE(menu->FindCommand(32807), nullptr) << "menu " << id;
      EXPECT_NE(menu->FindCommand(1085), nullptr) << "menu " << id;
    }
  }
}

TEST_F(resMenus, AcceleratorsGiveTheEditSaveHelpAndPaneCommands) {
  const ui::AcceleratorTable* table = chain().FindAccelerators(128);
  ASSERT_NE(table, nullptr);
  struct Entry {
    ui::Key key;
    std::uint8_t modifiers;
    int command;
    // The matcher compares whole entries, so key, modifiers and command must all agree.
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  for (const ui::AcceleratorTemplate& a : table->entries) entries.push_back({a.key, a.modifiers, a.command});
  // Letter keys have the code of the capital letter; a small letter would give another key.
  const auto letter = [](char c) { return static_cast<ui::Key>(c); };
  // The order of the table is free, but its size is not: a thirteenth entry fails as surely as a
  // missing one.
  EXPECT_THAT(entries, ::testing::UnorderedElementsAre(
                           Entry{letter('C'), ui::kCtrl, 57634}, Entry{ui::Key::kInsert, ui::kCtrl, 57634},
                           Entry{letter('X'), ui::kCtrl, 57635}, Entry{ui::Key::kDelete, ui::kShift, 57635},
                           Entry{letter('V'), ui::kCtrl, 57637}, Entry{ui::Key::kInsert, ui::kShift, 57637},
                           Entry{letter('Z'), ui::kCtrl, 57643}, Entry{ui::Key::kBackspace, ui::kAlt, 57643},
                           Entry{letter('S'), ui::kCtrl, 32786}, Entry{ui::Key::kF1, ui::kNoModifier, 57670},
                           Entry{ui::Key::kF6, ui::kNoModifier, 57680}, Entry{ui::Key::kF6, ui::kShift, 57681}));
}

}  // namespace
}  // namespace res_test
