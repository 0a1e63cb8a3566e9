// The connector program run as a process on a script against a device's
// socket, for the tests that kill it, and a look from outside at whether
// the device is inside some connection's transaction.
// REQUIRES: CONNECTOR_PATH, the built TalveroConnector30.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/rapi/rapi_client.h"
#include "platform/rapi/socket_dialer.h"
#include "store/schema.h"

namespace connector::testing {

// Starts TalveroConnector30 on `script` against `socket`; its output is
// appended to `log`. Killed when the test process ends.
inline pid_t StartConnector(const std::filesystem::path& socket, const std::filesystem::path& script,
                            const std::filesystem::path& log) {
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    execl(CONNECTOR_PATH, "TalveroConnector30", "--socket", socket.c_str(), "--script",
          script.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Whether another connection's calls are held back: the device is inside
// some connection's transaction.
inline bool DeviceInTransaction(const std::filesystem::path& socket) {
  using namespace std::chrono_literals;
  rapi::RapiClient probe(std::make_unique<rapi::SocketDialer>(socket), 500ms);
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
  if (probe.CeRapiInitEx(&init) != rapi::S_OK) return false;
  if (!init.heRapiInit->Wait(2s)) return true;
  rapi::CEOID oid = 0;
  const rapi::HANDLE handle = probe.CeOpenDatabase(&oid, store::kDatabaseName, 0, 0, nullptr);
  if (handle == rapi::INVALID_HANDLE_VALUE) return true;
  probe.CeCloseHandle(handle);
  return false;
}

}  // namespace connector::testing
