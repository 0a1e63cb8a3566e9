/*
 * Builds the link first and the application second, so that the application, which refers to the
 * link, is destroyed before it.
 */
#include "connector/app/connector_program.h"

namespace connector {

int RunConnector(ui::WindowSystem& system, const std::filesystem::path& socket,
                 ConnectLimits limits, sys::StopSignals* stop) {
  SocketLink link(socket, limits.call_timeout);
  CConnectorApp app(system, link, limits);
  return app.Run(stop);
}

}  // namespace connector
