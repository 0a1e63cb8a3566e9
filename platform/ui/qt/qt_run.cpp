/*
 * Runs a model program under a Qt application and turns the outcome into an exit code. RunWithQt
 * first checks for a display, then builds application, backend and window system in that order on
 * the calling thread, so that they are torn down in the reverse order. RunScriptWithQt instead
 * wraps the program so that the application is made around it when the script runner calls it, and
 * gives the runner a factory for the backend.
 */
#include "platform/ui/qt/qt_run.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/automation/script_runner.h"
#include "platform/ui/qt/qt_backend.h"

namespace ui::qt {
namespace {

// getenv gives null for an unset variable, so unset and empty look the same to the callers.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A QApplication with its own copy of the arguments it is given (Qt keeps
// a reference to them for its whole life).
class QtApplication {
 public:
  QtApplication(const std::string& name, bool offscreen) : arguments_{name} {
    if (offscreen) arguments_.insert(arguments_.end(), {"-platform", "offscreen"});
    // The pointers are taken only after the last insertion: growing the vector could move the
    // strings and leave argv_ dangling.
    for (std::string& argument : arguments_) argv_.push_back(argument.data());
    // The closing null is not counted: off-screen, argc_ is 3 and argv_ holds 4 pointers.
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(arguments_.size());
    application_ = std::make_unique<QApplication>(argc_, argv_.data());
  }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  // Declared last, so it is destroyed before the argument storage it refers to.
  std::unique_ptr<QApplication> application_;
};

}  // namespace

bool CanShowWindows(bool offscreen, std::string* why) {
  const std::string platform = Environment("QT_QPA_PLATFORM");
  if (offscreen || platform.starts_with("offscreen") || platform.starts_with("minimal")) {
    return true;
  }
  const bool x11 = !Environment("DISPLAY").empty();
  const bool wayland = !Environment("WAYLAND_DISPLAY").empty();
  // A named platform needs its own display: "xcb" with only WAYLAND_DISPLAY set fails. With no
  // such name, either display will do.
  if (platform.starts_with("xcb") ? x11 : platform.starts_with("wayland") ? wayland
                                                                          : x11 || wayland) {
    return true;
  }
  *why = "no display to show windows on (DISPLAY is not set); use --screenshot FILE, or "
         "QT_QPA_PLATFORM=offscreen";
  return false;
}

int RunWithQt(const ResourceChain& resources, const Automation::Program& program,
              const QtRunOptions& options, std::ostream& err) {
  const bool offscreen = options.screenshot.has_value();
  std::string why;
  if (!CanShowWindows(offscreen, &why)) {
    err << options.name << ": " << why << "\n";
    return kNoDisplay;
  }
  QtApplication application(options.name, offscreen);
  QtBackend backend;
  if (options.screenshot) backend.ScreenshotWhenIdle(*options.screenshot);
  WindowSystem system(backend, resources);
  const int exit_code = program(system);
  if (!options.screenshot) return exit_code;
  // No result means that no picture was tried, an empty text that it was saved, and any other text
  // is the reason it was not. The program's own exit code plays no part here.
  const auto& result = backend.screenshot_result();
  if (result && result->empty()) return 0;
  err << options.name << ": no screenshot written to " << options.screenshot->string() << ": "
      << (result ? *result : "the program ended before it showed a window") << "\n";
  return 1;
}

int RunScriptWithQt(const std::filesystem::path& file, const ResourceChain& resources,
                    const Automation::Program& program, std::ostream& out, std::ostream& err,
                    ScriptSetup setup) {
  // The program, and so the Qt application, runs on automation's own thread.
  const std::string name = file.filename().string();
  // Holds `program` and `name` by reference, so it must not be called after this function has
  // returned.
  const Automation::Program with_qt = [&program, name](WindowSystem& system) {
    QtApplication application(name, true);
    return program(system);
  };
  setup.backend = [](InputChannel& channel) { return std::make_unique<QtBackend>(&channel); };
  return RunScriptFile(file, resources, with_qt, out, err, std::move(setup));
}

}  // namespace ui::qt
