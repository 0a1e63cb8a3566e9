#pragma once
// The shell's two actions: opening a document and starting a program.
//
// Neither goes through a shell: each starts one program with an argument
// vector, does not wait for it, and reaps it in the background when it ends.
// When TALVERO_SHELL_LOG names a file, each request is appended to it as one
// line instead ("open <document>", "start <program> <argument>..."), and
// nothing is started.

#include <filesystem>
#include <string>
#include <vector>

namespace sys {

// Hands `document` to xdg-open, the desktop's document opener. The document
// itself is never executed, whatever its mode. false when `document` is empty,
// the log cannot be written or xdg-open cannot be started (not installed).
bool OpenDocument(const std::filesystem::path& document);

// Starts `program` (a path, or a bare name looked up on PATH) with
// `arguments`. Only for programs the user named to be started, such as a
// sound recorder. false when `program` is empty, the log cannot be written or
// the program cannot be started.
bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments);

}  // namespace sys
