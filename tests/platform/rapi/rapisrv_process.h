// A real rapisrv process serving a device folder on a socket, for tests.
// Its standard error goes to a log file. Killed when the object ends, if it
// still runs.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/rapi/unix_socket.h"

namespace rapi::testing {

class RapisrvProcess {
 public:
  RapisrvProcess(const std::filesystem::path& device, const std::filesystem::path& socket,
                 std::filesystem::path log)
      : log_(std::move(log)) {
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that crashed
      const int fd = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      dup2(fd, STDOUT_FILENO);
      dup2(fd, STDERR_FILENO);
      execl(RAPISRV_PATH, "rapisrv", "--device", device.c_str(), "--socket", socket.c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    socket_ = socket;
  }
  ~RapisrvProcess() {
    if (pid_ > 0) Stop(SIGKILL);
  }
  RapisrvProcess(const RapisrvProcess&) = delete;
  RapisrvProcess& operator=(const RapisrvProcess&) = delete;

  // true once a connection to the socket succeeds (within ten seconds);
  // false when the server ended or never listened.
  bool WaitUntilListening() {
    for (int i = 0; i < 1000 && Running(); ++i) {
      const int fd = ConnectUnixSocket(socket_);
      if (fd >= 0) {
        close(fd);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  bool Running() { return !Reap(WNOHANG); }
  pid_t pid() const { return pid_; }
  void Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
  }
  // Stops the process (SIGSTOP) and waits until it has stopped; Signal(SIGCONT)
  // lets it go on.
  void Pause() {
    int status = 0;
    Signal(SIGSTOP);
    if (pid_ > 0) waitpid(pid_, &status, WUNTRACED);
  }
  // Sends `signal` and waits: the exit code, -1 when killed by a signal.
  int Stop(int signal = SIGTERM) {
    Signal(signal);
    return Wait();
  }
  // Waits for the process to end by itself: its exit code.
  int Wait() {
    Reap(0);
    return exitCode_;
  }

  std::string Log() const {
    std::ifstream in(log_);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  // true when the process has ended (now or before).
  bool Reap(int flags) {
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, flags) == pid_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      pid_ = -1;
    }
    return pid_ <= 0;
  }

  pid_t pid_ = -1;
  int exitCode_ = -1;
  std::filesystem::path socket_;
  std::filesystem::path log_;
};

}  // namespace rapi::testing
