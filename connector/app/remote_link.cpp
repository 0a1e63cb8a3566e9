/*
 * Builds the link's client around a dialer for `socket`, which the client then owns.
 */
#include "connector/app/remote_link.h"

#include "platform/rapi/socket_dialer.h"

namespace connector {

SocketLink::SocketLink(const std::filesystem::path& socket, std::chrono::milliseconds call_timeout)
    : client_(std::make_unique<rapi::SocketDialer>(socket), call_timeout) {}

}  // namespace connector
