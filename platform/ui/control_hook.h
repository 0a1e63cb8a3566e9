#pragma once
// The program's own object for one control, attached after the control was
// created from its template (as a subclass would be). Its message map sees
// the control's notifications first (OnReflect entries) and the commands sent
// to the control (OnCommand, OnUpdate).

#include "platform/ui/cmd_target.h"

namespace ui {

class Control;

class ControlHook : public CmdTarget {
 public:
  ControlHook() = default;
  ~ControlHook() override;

  // Attaches to `control`; false when it is null or has a hook already.
  bool Attach(Control* control);
  void Detach();
  // The control; nullptr when detached or when the control went away.
  Control* control() const { return control_; }

 private:
  friend class Control;
  Control* control_ = nullptr;
};

}  // namespace ui
