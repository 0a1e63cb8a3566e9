/*
 * Gives the Qt tests one off-screen application per process and brings a window's widget up to
 * date before handing it out.
 */
#include "tests/platform/ui/qt/qt_test_support.h"

#include <QApplication>

namespace ui_qt_test {

void EnsureApplication() {
  // QApplication keeps referring to argc and argv, so they are static and live as long as it does.
  static int argc = 3;
  static char name[] = "test_ui_qt";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

QtSystem::QtSystem(const ui::ResourceChain& resources) : system(backend, resources) {
  EnsureApplication();
}

QWidget* ShownWidget(QtSystem& qt, const ui::Window& window) {
  qt.backend.ApplyPending();
  QCoreApplication::processEvents();
  return qt.backend.WidgetOf(window);
}

}  // namespace ui_qt_test
