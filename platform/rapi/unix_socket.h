// Unix stream sockets: the address of a socket file, connecting to one, and
// the user id of the process at the other end.
#pragma once

#include <sys/types.h>
#include <sys/un.h>

#include <filesystem>
#include <optional>

namespace rapi {

// The address of the socket file at `path`; nullopt when the path is empty
// or too long for a socket address.
std::optional<sockaddr_un> SocketAddress(const std::filesystem::path& path);

// A connected, blocking socket (close-on-exec), or -1 when nobody listens
// there or the server cannot take another connection now.
int ConnectUnixSocket(const std::filesystem::path& path);

// The effective user id of the peer of a connected Unix socket, as the
// kernel recorded it when the connection was made.
std::optional<uid_t> PeerUid(int fd);

}  // namespace rapi
