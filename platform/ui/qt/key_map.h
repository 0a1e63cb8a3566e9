#pragma once
// Qt's keys as the model's keys: the model numbers keys as keyboards commonly
// do (letters and digits by their upper-case code), Qt by its own enum.

#include <QKeyEvent>

#include <cstdint>

#include "platform/ui/types.h"

namespace ui::qt {

// Key::kNone for a key the model has no number for.
Key ModelKey(const QKeyEvent& event);
// ui::Modifier bits of the event.
std::uint8_t ModelModifiers(const QKeyEvent& event);

}  // namespace ui::qt
