#pragma once
// Qt menus from the model's menus. Each item becomes an action in the same
// order (separators and pop-up entries included), so the states command
// update left in the model can be copied over item by item.

#include <functional>

class QMenu;
class QWidget;

namespace ui {
class Menu;
}

namespace ui::qt {

// Called with the command of the item the user chose.
using MenuChoice = std::function<void(int command)>;

// Adds `menu`'s items to `target` (a QMenu or QMenuBar); sub-menus are
// created as children of `target`. A choice is delivered once the menu closed
// (queued), so the command runs outside the menu's own event handling.
void FillMenu(QWidget& target, const Menu& menu, const MenuChoice& choice);
// Copies enabled, checked and shown from `menu` to the actions of `target`.
void CopyMenuStates(QWidget& target, const Menu& menu);

}  // namespace ui::qt
