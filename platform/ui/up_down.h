#pragma once
// Up-down (spin) control with an optional buddy window; the range defaults to
// 0 to 100. Setting the range or position from code sends nothing itself;
// with style::kSetBuddyInt the buddy then shows the position, and an edit
// buddy reports that text change as any code-made change (kChange). A user's
// click on an arrow (UserSpin) sends kDeltaPos first; a handler may refuse
// the step.

#include "platform/ui/range_control.h"

namespace ui {

class UpDown : public RangeControl {
 public:
  explicit UpDown(WindowSystem& system);

  // Also shows the position in the buddy (style::kSetBuddyInt).
  void SetPosition(int position) override;
  // The buddy: style::kAutoBuddy takes the control before this one.
  Window* buddy() const;
  void SetBuddy(Window* buddy);

  // `steps` clicks on the up arrow (negative: the down arrow). With
  // style::kSetBuddyInt the position is read from the buddy's text first.
  void UserSpin(int steps);

 protected:
  void OnCreated(const ControlTemplate& control) override;

 private:
  Handle buddy_ = 0;
};

}  // namespace ui
