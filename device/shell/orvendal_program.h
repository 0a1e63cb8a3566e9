#pragma once
// The whole handheld program on a window system of any backend: builds the
// application object for the device folder `device` with the operations of
// its features and runs it; returns the exit code.

#include <filesystem>

namespace sys {
class StopSignals;
}
namespace ui {
class WindowSystem;
}

namespace shell {

class ShellOperations;

// REQUIRES: the resource library is in `system`'s chain. With `stop`, the
// first SIGTERM or SIGINT ends the run as closing the window would.
int RunOrvendal(ui::WindowSystem& system, const std::filesystem::path& device,
                ShellOperations& operations, sys::StopSignals* stop = nullptr);

}  // namespace shell
