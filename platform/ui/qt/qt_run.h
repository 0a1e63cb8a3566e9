#pragma once
// Running a program of the window model with real windows, as a program's
// main does:
//
//   if (!screenshot && !ui::qt::CanShowWindows(false, &why)) { print why; return 2; }
//   return ui::qt::RunWithQt(chain, program, {.name = "Orvendal", .screenshot = file}, std::cerr);
//
// The Qt application lives on the thread that runs the program, for exactly
// as long as the program runs.

#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/ui/automation/script_runner.h"

namespace ui::qt {

// The exit code when there is nowhere to show windows.
inline constexpr int kNoDisplay = 2;

struct QtRunOptions {
  std::string name = "Talvero";  // the program's name, for Qt and for messages
  // Set: draw off-screen, save the front-most window as a PNG once the
  // program first waits for input, and end the program.
  std::optional<std::filesystem::path> screenshot;
};

// Whether Qt can show windows: always off-screen (`offscreen`, or
// QT_QPA_PLATFORM=offscreen); else a display must be named (DISPLAY or
// WAYLAND_DISPLAY, as QT_QPA_PLATFORM asks). False with a one-line `*why`.
bool CanShowWindows(bool offscreen, std::string* why);

// Runs `program` on this thread with the Qt backend over `resources` and
// returns its exit code. Without a display (and no screenshot asked) it
// writes one line to `err` and returns kNoDisplay, starting nothing. With a
// screenshot: 0 once it is saved, else 1 with one line on `err` saying why.
int RunWithQt(const ResourceChain& resources, const Automation::Program& program,
              const QtRunOptions& options, std::ostream& err);

// RunScriptFile with the Qt backend, off-screen: the script's `screenshot`
// steps draw the windows the script opened.
// `setup.backend` is ignored.
int RunScriptWithQt(const std::filesystem::path& file, const ResourceChain& resources,
                    const Automation::Program& program, std::ostream& out, std::ostream& err,
                    ScriptSetup setup = {});

}  // namespace ui::qt
