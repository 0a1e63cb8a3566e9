// rapisrv [--device DIR] [--socket PATH]
//
// Serves the object store of one device folder (default: the device of
// TALVERO_DEVICE and the usual places) on the remote API's Unix socket
// (default: TALVERO_RAPI and the usual places). Only the user running it may
// connect. Ends on SIGTERM or SIGINT, closing every connection and removing
// its socket. Exit codes: 0 after a clean stop, 1 when it cannot start,
// 2 for a wrong command line.
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "platform/objstore/object_store.h"
#include "platform/rapi/rapi_server.h"
#include "platform/rapi/socket_listener.h"
#include "platform/rapi/socket_path.h"
#include "platform/sys/device.h"

namespace {

struct Options {
  std::filesystem::path device;
  std::filesystem::path socket;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options{sys::DeviceRoot(), rapi::RapiSocketPath()};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--device" || arg == "--socket") && i + 1 < argc && *argv[i + 1]) {
      (arg == "--device" ? options.device : options.socket) = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// A descriptor that becomes readable when SIGTERM or SIGINT arrives. The
// signals are blocked first, so every thread started later leaves them to it.
int StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) return -1;
  return signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: rapisrv [--device DIR] [--socket PATH]\n";
    return 2;
  }
  const int stopFd = StopSignals();
  if (stopFd < 0) {
    std::cerr << "rapisrv: cannot watch for stop signals\n";
    return 1;
  }
  if (!sys::CreateDeviceFolder(options->device)) {
    std::cerr << "rapisrv: cannot create the device folder " << options->device.string() << "\n";
    return 1;
  }
  if (const std::string warning = sys::DeviceFolderWarning(options->device); !warning.empty())
    std::cerr << "rapisrv: " << warning << "\n";
  std::string error;
  auto store = objstore::ObjectStore::Open(sys::ObjectStorePath(options->device), error);
  if (!store) {
    std::cerr << "rapisrv: " << error << "\n";
    return 1;
  }
  auto listener = rapi::SocketListener::Listen(options->socket, error);
  if (!listener) {
    std::cerr << "rapisrv: " << error << "\n";
    return 1;
  }
  std::cerr << "rapisrv: serving " << options->device.string() << " on "
            << options->socket.string() << std::endl;
  rapi::RapiServer server(*store, std::cerr);
  const bool stopped = server.Run(*listener, stopFd);
  // Closing the connections and the store follows; a second signal ends at
  // once. The first one is taken off first, or unblocking would deliver it.
  signalfd_siginfo first{};
  [[maybe_unused]] const ssize_t taken = ::read(stopFd, &first, sizeof first);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
  return stopped ? 0 : 1;
}
