/*
 * SetRange raises a maximum below the minimum, since std::clamp is undefined for reversed bounds,
 * then passes the old position through the virtual SetPosition, which fits it in and reports
 * kState.
 */
#include "platform/ui/range_control.h"

#include <algorithm>

namespace ui {

void RangeControl::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  // With position 80, a new range of 0 to 50 leaves it at 50.
  SetPosition(position_);
}

void RangeControl::SetPosition(int position) {
  position_ = Clamp(position);
  NotifyChange(Change::kState);
}

int RangeControl::Clamp(int position) const { return std::clamp(position, minimum_, maximum_); }

}  // namespace ui
