#pragma once
// Push button, check box or radio button. Ticking from code (SetCheck) sends
// nothing. A user's click (UserClick) first ticks an automatic check box
// (toggles) or radio button (ticks it and clears the other radio buttons of
// its group), then the parent receives the click as command <number>.
// A group runs from a control with style::kGroup to the next one.

#include "platform/ui/control.h"

namespace ui {

class Button : public Control {
 public:
  Button(WindowSystem& system, ControlKind kind);

  bool IsChecked() const { return checked_; }
  void SetCheck(bool on);

  void UserClick();

 private:
  void ClearGroupRadios();

  bool checked_ = false;
};

}  // namespace ui
