// TalveroConnector30, the desktop connector. Opens its sheet (Qt), draws it
// into a PNG (--screenshot), runs a script (--script, headless unless
// --backend qt) or imports or exports a QIF file without any window
// (--import-qif, --export-qif). It
// reaches the device only through the remote API's socket (--socket PATH,
// else $TALVERO_RAPI, else the default place).
#include <iostream>

#include "connector/app/connector_ids.h"
#include "connector/app/connector_program.h"
#include "connector/app/connector_resources.h"
#include "connector/app/qif_command.h"
#include "platform/rapi/socket_path.h"
#include "platform/sys/stop_signals.h"
#include "platform/sys/text.h"
#include "platform/ui/automation/program_options.h"
#include "platform/ui/automation/script_runner.h"
#include "platform/ui/qt/qt_run.h"

int main(int argc, char** argv) {
  // Before any thread starts: SIGTERM and SIGINT end the sheet as a close would.
  sys::StopSignals stop_signals;
  std::string error;
  std::vector<char*> arguments(argv + 1, argv + argc);
  connector::QifOptions qif;
  std::optional<ui::ProgramOptions> options;
  if (connector::TakeQifOptions(arguments, qif, &error)) {
    options = ui::ParseProgramOptions(arguments, "--socket", &error);
    if (options && qif.mode != connector::QifOptions::Mode::kNone &&
        (options->script || options->screenshot)) {
      error = "--import-qif and --export-qif run without windows: no --script or --screenshot";
      options.reset();
    }
  }
  if (!options) {
    std::cerr << "TalveroConnector30: " << error << '\n'
              << "usage: TalveroConnector30 [--socket PATH] [--script FILE] [--screenshot FILE] "
                 "[--backend NAME]\n"
              << "       TalveroConnector30 [--socket PATH] --import-qif FILE\n"
              << "       TalveroConnector30 [--socket PATH] --export-qif FILE [--from YYYY-MM-DD] "
                 "[--to YYYY-MM-DD]\n";
    return 2;
  }
  ui::ResourceChain resources;
  resources.Link(connector::ConnectorResources());
  const std::filesystem::path socket = options->place.value_or(rapi::RapiSocketPath());
  if (qif.mode == connector::QifOptions::Mode::kImport)
    return connector::RunQifImport(socket, qif.file, resources, std::cout, std::cerr);
  if (qif.mode == connector::QifOptions::Mode::kExport)
    return connector::RunQifExport(socket, qif, resources, std::cout, std::cerr);
  const auto program = [&socket, &stop_signals](ui::WindowSystem& system) {
    return connector::RunConnector(system, socket, {}, &stop_signals);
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
