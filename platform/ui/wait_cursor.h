#pragma once
// Shows the wait cursor for as long as the object lives; nested ones count.

#include "platform/ui/window_system.h"

namespace ui {

class WaitCursor {
 public:
  explicit WaitCursor(WindowSystem& system) : system_(system) { system_.BeginWaitCursor(); }
  ~WaitCursor() { system_.EndWaitCursor(); }

  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  WindowSystem& system_;
};

}  // namespace ui
