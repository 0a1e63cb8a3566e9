#pragma once
// A menu: a row of items, each a command, a separator, or a pop-up with its
// own menu. The state a command item shows (enabled, checked, left out) comes
// from command update, asked each time the menu shows.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/resource_module.h"

namespace ui {

class CmdTarget;

class Menu {
 public:
  struct Item {
    std::u16string text;
    int command = 0;  // 0 for separators and pop-up entries
    bool enabled = true;
    bool checked = false;
    bool shown = true;  // false while the last command update removed it
    std::unique_ptr<Menu> popup;

    bool IsSeparator() const { return command == 0 && !popup && text.empty(); }
  };

  // The menu an outline describes (see MenuItemTemplate).
  static std::unique_ptr<Menu> FromTemplate(std::span<const MenuItemTemplate> outline);

  std::vector<Item>& items() { return items_; }
  const std::vector<Item>& items() const { return items_; }
  // The pop-up of item `index`; nullptr when it has none.
  Menu* SubMenu(int index) const;
  // The command item `command`, searched through every pop-up; nullptr if absent.
  Item* FindCommand(int command);

  // Asks `route` for the state of every command item (QueryCommandState).
  void Update(CmdTarget& route);

 private:
  std::vector<Item> items_;
};

}  // namespace ui
