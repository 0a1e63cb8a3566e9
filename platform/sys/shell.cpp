#include "platform/sys/shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform/sys/file.h"

extern char** environ;

namespace sys {
namespace {

const char* LogFile() {
  const char* log_file = std::getenv("TALVERO_SHELL_LOG");
  return log_file && *log_file ? log_file : nullptr;
}

bool AppendToLog(const char* log_file, const std::string& line) {
  File log(::open(log_file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
  return log.Write(line + "\n") && log.Close();
}

// A path starting with '-' would be read as an option by the started program.
std::string AsArgument(const std::filesystem::path& path) {
  return path.native().front() == '-' ? "./" + path.native() : path.native();
}

// Starts argv[0] without waiting for it; a detached thread reaps it. A name
// without a slash is looked up on PATH.
bool Start(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  std::thread([pid] {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool OpenDocument(const std::filesystem::path& document) {
  if (document.empty()) return false;
  if (const char* log_file = LogFile()) return AppendToLog(log_file, "open " + document.string());
  return Start({"xdg-open", AsArgument(document)});
}

bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  std::vector<std::string> argv{program.native()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  if (const char* log_file = LogFile()) {
    std::string line = "start";
    for (const std::string& argument : argv) line += " " + argument;
    return AppendToLog(log_file, line);
  }
  return Start(argv);
}

}  // namespace sys
