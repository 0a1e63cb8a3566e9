#pragma once
// What progress bars and up-down controls share: a position within a range,
// always kept inside it. Changing them from code sends no notification.

#include "platform/ui/control.h"

namespace ui {

class RangeControl : public Control {
 public:
  bool TakesFocus() const override { return false; }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  int position() const { return position_; }
  // The position is clamped into the new range; a maximum below the minimum
  // counts as the minimum.
  void SetRange(int minimum, int maximum);
  // Clamped into the range.
  virtual void SetPosition(int position);

 protected:
  using Control::Control;
  int Clamp(int position) const;

 private:
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

}  // namespace ui
