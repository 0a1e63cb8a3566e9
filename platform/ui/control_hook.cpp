/*
 * Links a hook and a control through a pointer on each side, set and cleared together.
 */
#include "platform/ui/control_hook.h"

#include "platform/ui/control.h"

namespace ui {

ControlHook::~ControlHook() { Detach(); }

bool ControlHook::Attach(Control* control) {
  if (!control || control->hook_) return false;
  // Frees the previous control, which would otherwise still point at this hook.
  Detach();
  control_ = control;
  control->hook_ = this;
  return true;
}

void ControlHook::Detach() {
  if (control_) control_->hook_ = nullptr;
  control_ = nullptr;
}

}  // namespace ui
