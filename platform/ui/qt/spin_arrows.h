#pragma once
// The widget of an up-down control: an up and a down arrow, one above the
// other; each click becomes UpDown::UserSpin(+1 or -1).

#include <QWidget>

#include "platform/ui/qt/input_sink.h"

namespace ui::qt {

class SpinArrows : public QWidget {
 public:
  SpinArrows(Handle handle, InputSink& sink, QWidget* parent);
};

}  // namespace ui::qt
