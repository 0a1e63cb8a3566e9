// Orvendal, the handheld program. Loads its resource library, then opens its
// window (Qt), draws it into a PNG (--screenshot), or runs a script
// (--script, headless unless --backend qt).
#include <iostream>

#include "device/shell/orvendal_program.h"
#include "device/shell/orvendal_resources.h"
#include "device/shell/pending_operations.h"
#include "platform/sys/device.h"
#include "platform/sys/stop_signals.h"
#include "platform/ui/automation/program_options.h"
#include "platform/ui/automation/script_runner.h"
#include "platform/ui/qt/qt_run.h"

int main(int argc, char** argv) {
  // Before any thread starts: SIGTERM and SIGINT end the program as a close would.
  sys::StopSignals stop_signals;
  std::string error;
  const std::optional<ui::ProgramOptions> options =
      ui::ParseProgramOptions(std::span<char* const>(argv + 1, argc - 1), "--device", &error);
  if (!options) {
    std::cerr << "Orvendal: " << error << '\n'
              << "usage: Orvendal [--device DIR] [--script FILE] [--screenshot FILE] "
                 "[--backend NAME]\n";
    return 2;
  }
  shell::OrvendalResources resources;
  if (!resources.EnsureLoaded(&error)) {
    std::cerr << "Orvendal: the resource library " << shell::kResourceLibraryName
              << " cannot be loaded (" << error << ")\n";
    return 1;
  }
  const std::filesystem::path device = options->place.value_or(sys::DeviceRoot());
  // The device folder is private when made here; an older, open one is only pointed out.
  sys::CreateDeviceFolder(device);
  if (const std::string warning = sys::DeviceFolderWarning(device); !warning.empty())
    std::cerr << "Orvendal: " << warning << '\n';
  shell::PendingOperations operations;
  const auto program = [&](ui::WindowSystem& system) {
    return shell::RunOrvendal(system, device, operations, &stop_signals);
  };
  if (options->script) {
    const ui::ScriptSetup setup{.file_root = device};
    if (options->backend == "qt") {
      return ui::qt::RunScriptWithQt(*options->script, resources.chain(), program, std::cout,
                                     std::cerr, setup);
    }
    return ui::RunScriptFile(*options->script, resources.chain(), program, std::cout, std::cerr,
                             setup);
  }
  return ui::qt::RunWithQt(resources.chain(), program,
                           {.name = "Orvendal", .screenshot = options->screenshot}, std::cerr);
}
