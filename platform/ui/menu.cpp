/*
 * Turns a flat outline into a tree of menus, each pop-up owned by its item, which command lookup
 * and state update then walk recursively.
 */
#include "platform/ui/menu.h"

#include "platform/ui/command_state.h"

namespace ui {
namespace {

// Reads the items of one level from `outline[pos]` on, while their depth is
// `depth`; deeper items become the pop-up of the item before them.
std::unique_ptr<Menu> ReadLevel(std::span<const MenuItemTemplate> outline, std::size_t& pos,
                                int depth) {
  auto menu = std::make_unique<Menu>();
  while (pos < outline.size() && outline[pos].depth == depth) {
    const MenuItemTemplate& source = outline[pos++];
    Menu::Item item;
    item.text = source.text;
    item.command = source.command;
    item.enabled = !(source.flags & kMenuDisabled);
    item.checked = (source.flags & kMenuChecked) != 0;
    // Depths 0, 1, 1, 0 give two top items, the first with a pop-up of two: the inner call moves
    // the shared `pos` to 3, where this loop goes on. Depth may rise by only one at a time, since
    // the inner call takes items of exactly depth + 1.
    if (pos < outline.size() && outline[pos].depth > depth) {
      item.popup = ReadLevel(outline, pos, depth + 1);
    }
    menu->items().push_back(std::move(item));
  }
  return menu;
}

}  // namespace

std::unique_ptr<Menu> Menu::FromTemplate(std::span<const MenuItemTemplate> outline) {
  std::size_t pos = 0;
  return ReadLevel(outline, pos, 0);
}

Menu* Menu::SubMenu(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  return items_[index].popup.get();
}

// Searches depth first and returns the first match. 0 finds nothing, since separators and pop-up
// entries carry it. The result points into items_, so adding or removing items can invalidate it.
Menu::Item* Menu::FindCommand(int command) {
  for (Item& item : items_) {
    if (item.command == command && command != 0) return &item;
    if (item.popup) {
      if (Item* found = item.popup->FindCommand(command)) return found;
    }
  }
  return nullptr;
}

void Menu::Update(CmdTarget& route) {
  for (Item& item : items_) {
    // A pop-up entry keeps its own flags; only the items inside it are asked about.
    if (item.popup) {
      item.popup->Update(route);
    } else if (item.command != 0) {
      const CommandState state = QueryCommandState(route, item.command);
      item.enabled = state.enabled();
      item.checked = state.checked();
      item.shown = !state.removed();
    }
  }
}

}  // namespace ui
