#pragma once
// The command line both programs share:
//   --script FILE      run an automation script and exit with its code
//   --screenshot FILE  draw the front window off-screen into a PNG and exit
//   --backend NAME     "qt" (real windows; the default without a script) or
//                      "headless" (the default for scripts, and only for them)
// and one option of the program's own naming where its data is (Orvendal's
// --device DIR, the connector's --socket PATH).

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

struct ProgramOptions {
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> place;  // the program's own option
  std::string backend;                         // "headless" or "qt" once parsed
};

// The options of `arguments` (without the program name), `place_option`
// being the program's own; nullopt, with `*error` saying why, for an unknown
// option or one without its value.
std::optional<ProgramOptions> ParseProgramOptions(std::span<char* const> arguments,
                                                  std::string_view place_option,
                                                  std::string* error);

}  // namespace ui
