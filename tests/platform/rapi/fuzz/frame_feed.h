// Feeds a byte stream to one server connection as rapisrv serves it: the
// connection is greeted first, then frames are cut from `bytes` and run one
// by one until one is refused or the bytes end. Every frame body that
// decodes (as a request or a reply) must encode back to the same bytes.
// false when that fails: an encoder and decoder that disagree.
#pragma once

#include <cstdint>
#include <span>

#include "platform/rapi/shared_store.h"

namespace rapi::testing {

bool FeedServerConnection(std::span<const std::uint8_t> bytes, SharedStore& shared);

}  // namespace rapi::testing
