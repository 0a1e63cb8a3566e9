#include "device/shell/orvendal_program.h"

#include "device/shell/orvendal_app.h"

namespace shell {

int RunOrvendal(ui::WindowSystem& system, const std::filesystem::path& device,
                ShellOperations& operations) {
  COrvendalApp application(system, device, operations);
  return application.Run();
}

}  // namespace shell
