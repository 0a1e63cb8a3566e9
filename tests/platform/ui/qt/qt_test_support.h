#pragma once
// What the Qt backend's tests share: one off-screen application for the
// process, and a window system over the Qt backend and a resource chain.

#include <QWidget>

#include <memory>

#include "platform/ui/qt/qt_backend.h"
#include "platform/ui/resource_chain.h"
#include "platform/ui/window_system.h"

namespace ui_qt_test {

// Creates the off-screen QApplication of this process the first time.
void EnsureApplication();

// A window system over the Qt backend.
struct QtSystem {
  explicit QtSystem(const ui::ResourceChain& resources);
  ui::qt::QtBackend backend;
  ui::WindowSystem system;
};

// The widget showing `window`, shown and drawn: the pending state applied
// and Qt's events processed.
QWidget* ShownWidget(QtSystem& qt, const ui::Window& window);

}  // namespace ui_qt_test
