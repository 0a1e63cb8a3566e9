#pragma once
// Orvendal's command line:
//   --script FILE      run an automation script and exit with its code
//   --device DIR       the device folder (instead of TALVERO_DEVICE)
//   --screenshot FILE  draw the front window off-screen into a PNG and exit
//   --backend NAME     "qt" (real windows; the default without a script) or
//                      "headless" (the default for scripts, and only for them)

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace shell {

struct CommandLine {
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> device;
  std::optional<std::filesystem::path> screenshot;
  std::string backend;  // "headless" or "qt" once parsed
};

// The options of `arguments` (without the program name); nullopt, with
// `*error` saying why, for an unknown option or one without its value.
std::optional<CommandLine> ParseCommandLine(std::span<char* const> arguments, std::string* error);

inline constexpr char kUsage[] =
    "usage: Orvendal [--device DIR] [--script FILE] [--screenshot FILE] [--backend NAME]";

}  // namespace shell
