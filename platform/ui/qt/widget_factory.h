#pragma once
// Makes the widget that shows a model window, wired so that what the user
// does with it becomes the model's input (through the InputSink), once.
// Signals a widget emits for changes made by code never reach the model:
// the backend applies such changes with the signals blocked (widget_sync.h).

#include <functional>

#include "platform/ui/qt/input_sink.h"

class QWidget;

namespace ui {
class Control;
}

namespace ui::qt {

// Told of a control whose kind this backend does not know.
using UnknownKindLog = std::function<void(const Control& control)>;

// The widget for `window`: a top-level one when `parent` is null. A control
// of a kind the backend does not know is shown as an empty frame, and
// `log_unknown` hears of it.
QWidget* MakeWidget(Window& window, QWidget* parent, InputSink& sink,
                    const UnknownKindLog& log_unknown);

}  // namespace ui::qt
