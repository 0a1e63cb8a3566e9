#pragma once
// Runs a script of the automation language (ScriptParser) against a program,
// headless: what both programs do for --script FILE.
//
// Every line is read before the program starts; a line that does not read
// stops there. Then the steps run in order. The first step that fails ends the
// run with exit code 3 and one line on `err`:
//   <script>:<line>: <step>: expected <what>, found <what instead>
// When the script ends while the program still runs (even waiting in a modal
// dialog), the program is closed: its loops end without further input, so
// nothing more is saved. A program that stops answering for longer than the
// limit fails its step; the process then ends at once (std::_Exit) rather
// than hang.

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "platform/ui/automation/automation.h"

namespace ui {

inline constexpr int kScriptFailed = 3;

// Runs `script` (named `name` in failure lines) with `run`, which has not
// started a program yet. Returns 0 when every step passed, kScriptFailed
// otherwise.
int RunScript(Automation& run, const Automation::Program& program, std::string_view script,
              std::string_view name, std::ostream& out, std::ostream& err);

// How a script file runs besides its program.
struct ScriptSetup {
  // Where `expect file` finds relative names (a program's data folder, say);
  // empty: the current folder.
  std::filesystem::path file_root;
  // How long one step may wait for the program.
  std::chrono::milliseconds limit = std::chrono::seconds(60);
  // The backend; headless when empty.
  Automation::BackendFactory backend;
};

// Reads `file` and runs it on a window system over `resources`.
int RunScriptFile(const std::filesystem::path& file, const ResourceChain& resources,
                  const Automation::Program& program, std::ostream& out, std::ostream& err,
                  ScriptSetup setup = {});

}  // namespace ui
