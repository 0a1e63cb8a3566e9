#pragma once
// Static text, bitmap or group box: shows, never notifies, takes no focus.

#include "platform/ui/control.h"

namespace ui {

class StaticControl : public Control {
 public:
  StaticControl(WindowSystem& system, ControlKind kind);

  bool TakesFocus() const override { return false; }
  // kBitmap: the bitmap's number in the resource chain.
  int bitmap() const { return bitmap_; }
  void SetBitmap(int id);

 protected:
  void OnCreated(const ControlTemplate& control) override { bitmap_ = control.bitmap; }

 private:
  int bitmap_ = 0;
};

}  // namespace ui
