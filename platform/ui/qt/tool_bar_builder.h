#pragma once
// A Qt tool bar from the model's command bar: one action per entry in the
// same order, separators as separators, buttons with their image cut from
// the bar's bitmap, so states can be copied over entry by entry.

#include "platform/ui/qt/menu_builder.h"

class QToolBar;

namespace ui {
class CommandBar;
struct BitmapTemplate;
}

namespace ui::qt {

// Replaces `target`'s actions with `bar`'s entries, images from `bitmap`
// (nullptr: buttons without images). A click calls `choice` with the command.
void FillToolBar(QToolBar& target, const CommandBar& bar, const BitmapTemplate* bitmap,
                 const MenuChoice& choice);
// Copies each button's enabled state from `bar` to the actions of `target`.
void CopyToolBarStates(QToolBar& target, const CommandBar& bar);

}  // namespace ui::qt
