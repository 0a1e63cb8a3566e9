#pragma once
// What the automation steps share: finding the control a user would act on,
// and the user's tap that gives it the focus.

#include <string>
#include <string_view>

#include "platform/ui/control.h"
#include "platform/ui/status.h"

namespace ui::steps {

// Numbers in verdicts.
inline std::string Number(int value) { return std::to_string(value); }

// The control `id` of the top window; nullptr, with `verdict` saying why,
// when the top window has none (or is a message box, or a pop-up menu is
// open). With `usable`, it must also be enabled and visible.
Window* FindControl(WindowSystem& system, int id, bool usable, Status& verdict);

// Whether the user can act on `window`: visible and enabled; else the verdict.
bool CheckUsable(const Window& window, Status& verdict);

// `window` as a T; nullptr with the verdict "expected <wanted> as control N".
template <typename T>
T* As(Window* window, std::string_view wanted, Status& verdict) {
  if (!window) return nullptr;
  T* typed = dynamic_cast<T*>(window);
  if (!typed) {
    verdict = Status::Failed(std::string(wanted) + " as control " + std::to_string(window->id()),
                             std::string(window->KindName()));
  }
  return typed;
}

// The user's tap on `control`: it gets the focus (when it takes it); an edit
// the tap brought the focus to gets its caret after the last character.
// Returns `control` when it is still live afterwards (a kill-focus handler
// may have closed its window), else nullptr.
Control* Tap(WindowSystem& system, Control& control);

}  // namespace ui::steps
