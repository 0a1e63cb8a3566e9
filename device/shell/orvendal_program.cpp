/*
 * Builds the application object as a local and runs it, so the object is destroyed before the
 * caller gets the exit code.
 */
#include "device/shell/orvendal_program.h"

#include "device/shell/default_view_table.h"
#include "device/shell/orvendal_app.h"

namespace shell {

int RunOrvendal(ui::WindowSystem& system, const std::filesystem::path& device,
                ShellOperations& operations, sys::StopSignals* stop) {
  COrvendalApp application(system, device, operations, DefaultViewTable());
  return application.Run(stop);
}

}  // namespace shell
