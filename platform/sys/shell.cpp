#include "platform/sys/shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/file.h"

extern char** environ;

namespace sys {
namespace {

bool AppendToLog(const char* logFile, const std::filesystem::path& target) {
  File log(::open(logFile, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  return log.Write("open " + target.string() + "\n") && log.Close();
}

bool IsExecutableFile(const std::filesystem::path& target) {
  std::error_code error;
  return std::filesystem::is_regular_file(target, error) && ::access(target.c_str(), X_OK) == 0;
}

// Starts the program without waiting for it; a detached thread reaps it.
bool Start(const std::vector<std::string>& arguments, bool searchPath) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int error = searchPath ? posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)
                               : posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
  if (error != 0) return false;
  std::thread([pid] {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool ShellOpen(const std::filesystem::path& target) {
  if (target.empty()) return false;
  if (const char* logFile = std::getenv("TALVERO_SHELL_LOG"); logFile && *logFile) {
    return AppendToLog(logFile, target);
  }
  // A leading '-' would be read as an option.
  const std::string argument = target.native().front() == '-' ? "./" + target.native() : target.native();
  if (IsExecutableFile(target)) return Start({argument}, false);
  return Start({"xdg-open", argument}, true);
}

}  // namespace sys
