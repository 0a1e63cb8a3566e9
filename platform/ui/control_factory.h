#pragma once
// Makes the control object for a template's control kind.

#include <memory>

#include "platform/ui/control.h"

namespace ui {

std::unique_ptr<Control> MakeControl(WindowSystem& system, ControlKind kind);

}  // namespace ui
