// Where the device's remote API listens: $TALVERO_RAPI when set and not
// empty; else $XDG_RUNTIME_DIR/talvero-rapi.sock; else
// /tmp/talvero-rapi-<uid>.sock. Both sides use the same rule.
#pragma once

#include <filesystem>

namespace rapi {

std::filesystem::path RapiSocketPath();

}  // namespace rapi
