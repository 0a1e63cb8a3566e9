#pragma once
// What the widgets need from the backend when the user acts: a way to hand
// the model one input for a window that may have gone meanwhile. Widgets keep
// the window's handle, never the window.

#include <functional>

#include "platform/ui/types.h"

namespace ui {
class Window;
class WindowSystem;
}  // namespace ui

namespace ui::qt {

class InputSink {
 public:
  virtual ~InputSink() = default;
  // Runs `input` on window `handle` when it is still live and its top-level
  // window is enabled; then brings the widgets back in step with the model
  // where the input left them apart (a refused tab, a box the code ticks).
  virtual void Deliver(Handle handle, const std::function<void(Window&)>& input) = 0;
  // True while the backend applies the model's changes to widgets: focus
  // moves seen meanwhile are the program's, not the user's.
  virtual bool applying() const = 0;
  virtual WindowSystem& system() const = 0;
};

}  // namespace ui::qt
