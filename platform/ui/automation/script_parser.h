#pragma once
// Reads scripts of the automation language (UTF-8, one step a line, `#`
// comments, texts in double quotes with \" \\ and \n) into steps ready to run
// against an Automation:
//
//   command <id>                  click <ctl>              focus <ctl>
//   type <ctl> "text"             set <ctl> "text"         select <ctl> "text" | #n
//   date <ctl> YYYY-MM-DD [HH:MM] row <ctl> #n | "text"    dblclick <ctl> #n
//   header <ctl> <column>         key <ctl> Delete|Enter|Escape|Up|Down
//   spin <ctl> up|down [count]    tab <index>              page <index>
//   choose <command>              answer OK|Cancel|Yes|No  file "path" | cancel
//   close                         resize <width> <height>  dump
//   screenshot "file.png"         restart
//   expect dialog <id> | message <id> ["text"] | none | caption "text"
//   expect text <ctl> "text" | selected <ctl> "text" | rows <ctl> <n>
//   expect enabled|disabled|visible|hidden|checked|unchecked|readonly|writable <ctl>
//   expect cell <ctl> #row <column> "text" | menu <command> enabled|disabled|absent
//   expect exit <code> | file "name" ["text"] | no file "name"
//
// A `#` not followed by a digit starts a comment; so does a line whose first
// character is `#`.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/ui/automation/automation.h"

namespace ui {

struct ScriptStep {
  int line = 0;
  std::string source;  // the step as written, without comment and outer blanks
  std::function<Status(Automation& run, std::ostream& out)> run;
};

// A line that does not read as a step.
struct ScriptError {
  int line = 0;
  std::string source;
  Status status;
};

// Every step of `script`, or the first line that does not parse.
std::variant<std::vector<ScriptStep>, ScriptError> ParseScript(std::string_view script);

}  // namespace ui
