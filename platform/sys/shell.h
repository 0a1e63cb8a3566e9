#pragma once
// The shell's "open" action.

#include <filesystem>

namespace sys {

// Opens target as the desktop would: an executable regular file is started
// itself, anything else is handed to xdg-open. The program is started with an
// argument vector (never through a shell) and not waited for; it is reaped in
// the background when it ends.
//
// When TALVERO_SHELL_LOG names a file, the line "open <target>" is appended to
// it instead and nothing is started.
//
// false when target is empty, the log cannot be written or the start fails.
bool ShellOpen(const std::filesystem::path& target);

}  // namespace sys
