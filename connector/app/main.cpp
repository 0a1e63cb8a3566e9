// TalveroConnector30, the desktop connector. Opens its sheet (Qt), draws it
// into a PNG (--screenshot), or runs a script (--script, headless unless
// --backend qt). It reaches the device only through the remote API's socket
// (--socket PATH, else $TALVERO_RAPI, else the default place).
#include <iostream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_program.h"
#include "connector/app/connector_resources.h"
#include "platform/rapi/socket_path.h"
#include "platform/sys/text.h"
#include "platform/ui/automation/program_options.h"
#include "platform/ui/automation/script_runner.h"
#include "platform/ui/qt/qt_run.h"

int main(int argc, char** argv) {
  std::string error;
  const std::optional<ui::ProgramOptions> options =
      ui::ParseProgramOptions(std::span<char* const>(argv + 1, argc - 1), "--socket", &error);
  if (!options) {
    std::cerr << "TalveroConnector30: " << error << '\n'
              << "usage: TalveroConnector30 [--socket PATH] [--script FILE] [--screenshot FILE] "
                 "[--backend NAME]\n";
    return 2;
  }
  ui::ResourceChain resources;
  resources.Link(connector::ConnectorResources());
  const std::filesystem::path socket = options->place.value_or(rapi::RapiSocketPath());
  const auto program = [&socket](ui::WindowSystem& system) {
    return connector::RunConnector(system, socket);
  };
  if (options->script) {
    if (options->backend == "qt")
      return ui::qt::RunScriptWithQt(*options->script, resources, program, std::cout, std::cerr);
    return ui::RunScriptFile(*options->script, resources, program, std::cout, std::cerr);
  }
  // Nowhere to show the sheet: the program cannot start.
  if (std::string why; !options->screenshot && !ui::qt::CanShowWindows(false, &why)) {
    std::cerr << sys::ToUtf8(resources.LoadString(connector::ids::IDS_OLE_INIT_FAILED)) << " ("
              << why << ")\n";
    return 1;
  }
  return ui::qt::RunWithQt(resources, program,
                           {.name = "TalveroConnector30", .screenshot = options->screenshot},
                           std::cerr);
}
