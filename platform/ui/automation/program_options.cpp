/*
 * Reads a command line as pairs of option and value, then settles which backend to use. The
 * program's own name must not be among the arguments, since the first one is already taken as an
 * option.
 */
#include "platform/ui/automation/program_options.h"

namespace ui {

std::optional<ProgramOptions> ParseProgramOptions(std::span<char* const> arguments,
                                                  std::string_view place_option,
                                                  std::string* error) {
  ProgramOptions line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    // Tested before the name is looked at, so a last argument standing alone fails whatever it is.
    if (i + 1 >= arguments.size()) {
      *error = "option " + std::string(option) + " needs a value, or is unknown";
      return std::nullopt;
    }
    const char* value = arguments[++i];
    if (option == "--script") {
      line.script = value;
    } else if (option == place_option) {
      line.place = value;
    } else if (option == "--screenshot") {
      line.screenshot = value;
    } else if (option == "--backend") {
      line.backend = value;
      if (line.backend != "headless" && line.backend != "qt") {
        *error = "unknown backend " + line.backend + " (headless or qt)";
        return std::nullopt;
      }
    } else {
      *error = "unknown option " + std::string(option);
      return std::nullopt;
    }
  }
  if (line.backend == "headless" && !line.script) {
    *error = "the headless backend only runs scripts (--script FILE)";
    return std::nullopt;
  }
  // Empty means no --backend was given, as an empty value is refused above: a script then selects
  // headless, no script qt.
  if (line.backend.empty()) line.backend = line.script ? "headless" : "qt";
  return line;
}

}  // namespace ui
