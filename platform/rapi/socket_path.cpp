/*
 * Picks the socket path from the environment alone and creates nothing; the /tmp fallback carries
 * the effective user id, so users' paths differ.
 */
#include "platform/rapi/socket_path.h"

#include <unistd.h>

#include <string>

#include "platform/sys/device.h"

namespace rapi {

std::filesystem::path RapiSocketPath() {
  if (const char* path = sys::NonEmptyVariable("TALVERO_RAPI")) return path;
  if (const char* runtime = sys::NonEmptyVariable("XDG_RUNTIME_DIR"))
    return std::filesystem::path(runtime) / "talvero-rapi.sock";
  return "/tmp/talvero-rapi-" + std::to_string(geteuid()) + ".sock";
}

}  // namespace rapi
