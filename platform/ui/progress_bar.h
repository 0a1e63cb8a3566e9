#pragma once
// Progress bar: a position within a range (default 0 to 100). No notifications.

#include "platform/ui/range_control.h"

namespace ui {

class ProgressBar : public RangeControl {
 public:
  explicit ProgressBar(WindowSystem& system) : RangeControl(system, ControlKind::kProgressBar) {}
};

}  // namespace ui
