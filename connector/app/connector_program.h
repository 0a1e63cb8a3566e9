#pragma once
// The whole connector on a window system of any backend: a fresh link to
// the device's socket, the application object, its run; the exit code.

#include <filesystem>

#include "connector/app/connector_app.h"

namespace ui {
class WindowSystem;
}

namespace connector {

// REQUIRES: the connector's resources are in `system`'s chain.
int RunConnector(ui::WindowSystem& system, const std::filesystem::path& socket,
                 ConnectLimits limits = {}, sys::StopSignals* stop = nullptr);

}  // namespace connector
