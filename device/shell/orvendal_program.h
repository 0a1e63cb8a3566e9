#pragma once
// The whole handheld program on a window system of any backend: builds the
// application object for the device folder `device` with the operations of
// its features and runs it; returns the exit code.

#include <filesystem>

namespace ui {
class WindowSystem;
}

namespace shell {

class ShellOperations;

// REQUIRES: the resource library is in `system`'s chain.
int RunOrvendal(ui::WindowSystem& system, const std::filesystem::path& device,
                ShellOperations& operations);

}  // namespace shell
