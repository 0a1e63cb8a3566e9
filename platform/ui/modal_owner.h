#pragma once
// Disables the top window while a modal window runs over it, and enables it
// again afterwards (if it was enabled before and still exists).

#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace ui {

class ModalOwner {
 public:
  explicit ModalOwner(WindowSystem& system) : system_(system) {
    Window* owner = system.TopWindow();
    if (owner && owner->IsEnabled()) {
      handle_ = owner->handle();
      owner->Enable(false);
    }
  }
  ~ModalOwner() { Release(); }

  ModalOwner(const ModalOwner&) = delete;
  ModalOwner& operator=(const ModalOwner&) = delete;

  // Enables the owner again now.
  void Release() {
    if (Window* owner = system_.Find(handle_)) owner->Enable(true);
    handle_ = 0;
  }

 private:
  WindowSystem& system_;
  Handle handle_ = 0;
};

}  // namespace ui
