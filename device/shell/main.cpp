// Orvendal, the handheld program. Loads its resource library, then runs on
// the backend the command line names, or runs a script headless.
#include <iostream>

#include "device/shell/command_line.h"
#include "device/shell/orvendal_program.h"
#include "device/shell/orvendal_resources.h"
#include "device/shell/pending_operations.h"
#include "platform/sys/device.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/script_runner.h"
#include "platform/ui/window_system.h"

int main(int argc, char** argv) {
  std::string error;
  const std::optional<shell::CommandLine> options =
      shell::ParseCommandLine(std::span<char* const>(argv + 1, argc - 1), &error);
  if (!options) {
    std::cerr << "Orvendal: " << error << '\n' << shell::kUsage << '\n';
    return 2;
  }
  if (options->screenshot || options->backend != "headless") {
    std::cerr << "Orvendal: screenshots need the Qt backend, which this build does not have\n";
    return 2;
  }
  shell::OrvendalResources resources;
  if (!resources.EnsureLoaded(&error)) {
    std::cerr << "Orvendal: the resource library " << shell::kResourceLibraryName
              << " cannot be loaded (" << error << ")\n";
    return 1;
  }
  const std::filesystem::path device = options->device.value_or(sys::DeviceRoot());
  shell::PendingOperations operations;
  const auto program = [&](ui::WindowSystem& system) {
    return shell::RunOrvendal(system, device, operations);
  };
  if (options->script) {
    return ui::RunScriptFile(*options->script, resources.chain(), program, std::cout, std::cerr);
  }
  ui::HeadlessBackend backend;
  ui::WindowSystem system(backend, resources.chain());
  return program(system);
}
