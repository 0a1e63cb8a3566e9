#pragma once
// Applies the model's state to the widget that shows it. The caller blocks
// the widget's signals first, so nothing done here reaches the model again.

#include "platform/ui/backend.h"

class QWidget;

namespace ui::qt {

// Applies change `what` of `window` (`index`: the item, for item changes).
void ApplyChange(Window& window, QWidget& widget, Change what, int index);
// Applies all of `window`'s state: texts, items, checks, values, geometry.
void ApplyAll(Window& window, QWidget& widget);

}  // namespace ui::qt
