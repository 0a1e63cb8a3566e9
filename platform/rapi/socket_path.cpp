#include "platform/rapi/socket_path.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace rapi {
namespace {
const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}
}  // namespace

std::filesystem::path RapiSocketPath() {
  if (const char* path = NonEmptyEnv("TALVERO_RAPI")) return path;
  if (const char* runtime = NonEmptyEnv("XDG_RUNTIME_DIR"))
    return std::filesystem::path(runtime) / "talvero-rapi.sock";
  return "/tmp/talvero-rapi-" + std::to_string(geteuid()) + ".sock";
}

}  // namespace rapi
