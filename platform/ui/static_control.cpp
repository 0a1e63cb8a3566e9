/*
 * Stores the bitmap's number and reports kState; the number is not looked up here.
 */
#include "platform/ui/static_control.h"

namespace ui {

StaticControl::StaticControl(WindowSystem& system, ControlKind kind) : Control(system, kind) {}

void StaticControl::SetBitmap(int id) {
  bitmap_ = id;
  NotifyChange(Change::kState);
}

}  // namespace ui
