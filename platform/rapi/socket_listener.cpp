/*
 * Creates, guards and removes the Unix socket file on which a server accepts connections. Listen
 * binds first and looks at an existing file only when the address is taken, clearing it if nobody
 * answers and binding once more. The device and inode noted at that point let the destructor
 * recognise its own file.
 */
#include "platform/rapi/socket_listener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/rapi/unix_socket.h"

namespace rapi {
namespace {

bool Bind(int fd, const sockaddr_un& address) {
  return bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Removes a socket file at `path` that no server answers on; false (with
// `error`) when the path is served or is not a socket.
bool RemoveStaleSocket(const std::filesystem::path& path, std::string& error) {
  struct stat info {};
  // lstat does not follow a symbolic link, so a link at the path is judged as itself and refused
  // as not a socket.
  if (lstat(path.c_str(), &info) != 0) return true;
  if (!S_ISSOCK(info.st_mode)) {
    error = path.string() + " exists and is not a socket";
    return false;
  }
  const int probe = ConnectUnixSocket(path);
  if (probe >= 0) {
    close(probe);
    error = "another server listens on " + path.string();
    return false;
  }
  if (unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = "cannot remove the old socket " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SocketListener> SocketListener::Listen(const std::filesystem::path& path,
                                                       std::string& error) {
  const auto address = SocketAddress(path);
  if (!address) {
    error = "the socket path is empty or too long: " + path.string();
    return nullptr;
  }
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    error = std::string("cannot create a socket: ") + std::strerror(errno);
    return nullptr;
  }
  // The socket file takes the mode of the socket's inode: owner only, from
  // the first moment it exists.
  bool bound = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && Bind(fd, *address);
  if (!bound && errno == EADDRINUSE && RemoveStaleSocket(path, error)) bound = Bind(fd, *address);
  struct stat info {};
  // Confirms the mode the file really got, and fills `info` with the identity passed to the
  // constructor.
  if (bound && (lstat(path.c_str(), &info) != 0 || (info.st_mode & 0777) != 0600)) {
    unlink(path.c_str());
    bound = false;
    // The checks above may leave errno unrelated to the refusal, and the message below is built
    // from it.
    errno = EPERM;
  }
  if (!bound || listen(fd, SOMAXCONN) != 0) {
    // A reason already given by RemoveStaleSocket is kept, being more exact than errno.
    if (error.empty()) error = "cannot listen on " + path.string() + ": " + std::strerror(errno);
    if (bound) unlink(path.c_str());
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<SocketListener>(new SocketListener(fd, path, info.st_dev, info.st_ino));
}

SocketListener::~SocketListener() {
  struct stat info {};
  // Another server may have replaced the file since; a different device or inode means it is left
  // alone.
  if (lstat(path_.c_str(), &info) == 0 && info.st_dev == device_ && info.st_ino == inode_)
    unlink(path_.c_str());
  close(fd_);
}

int SocketListener::Accept() {
  for (;;) {
    // The listening socket does not block, so with nobody waiting this returns -1 with EAGAIN. The
    // accepted socket is not given SOCK_NONBLOCK, which lets a SocketChannel block in recv when it
    // has no deadline.
    const int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

}  // namespace rapi
