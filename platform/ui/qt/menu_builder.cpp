/*
 * Builds Qt actions from a model menu and later refreshes their states. The two functions pair
 * actions with items by position alone, so FillMenu must add exactly one action per item, to a
 * target that starts out empty.
 */
#include "platform/ui/qt/menu_builder.h"

#include <QMenu>

#include "platform/ui/menu.h"
#include "platform/ui/qt/qt_text.h"

namespace ui::qt {

void FillMenu(QWidget& target, const Menu& menu, const MenuChoice& choice) {
  for (const Menu::Item& item : menu.items()) {
    if (item.IsSeparator()) {
      auto* separator = new QAction(&target);
      separator->setSeparator(true);
      target.addAction(separator);
      continue;
    }
    if (item.popup) {
      auto* sub_menu = new QMenu(ToQString(item.text), &target);
      FillMenu(*sub_menu, *item.popup, choice);
      target.addAction(sub_menu->menuAction());
      continue;
    }
    auto* action = new QAction(ToQString(item.text), &target);
    action->setCheckable(item.checked);
    // Copied so that the queued call does not depend on the menu item still existing.
    const int command = item.command;
    QObject::connect(
        action, &QAction::triggered, &target, [choice, command] { choice(command); },
        Qt::QueuedConnection);
    target.addAction(action);
  }
}

void CopyMenuStates(QWidget& target, const Menu& menu) {
  const QList<QAction*> actions = target.actions();
  const auto& items = menu.items();
  // Stops at the shorter list if the two differ in length.
  for (qsizetype index = 0; index < actions.size() && index < qsizetype(items.size()); ++index) {
    QAction* action = actions[index];
    const Menu::Item& item = items[index];
    action->setVisible(item.shown);
    action->setEnabled(item.enabled);
    // Must precede setChecked(), which has no effect on an action that is not checkable.
    if (item.checked) action->setCheckable(true);
    action->setChecked(item.checked);
    if (item.popup && action->menu()) CopyMenuStates(*action->menu(), *item.popup);
  }
}

}  // namespace ui::qt
