// The server's listening Unix socket. The socket file is made with mode 0600
// (only its owner may connect) and removed again when the listener ends.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

namespace rapi {

class SocketListener {
 public:
  // Listens at `path`. A socket file that nobody listens on any more (a
  // server that died) is replaced; a live one, or a file that is not a
  // socket, is left alone and refused. null with `error` saying why.
  static std::unique_ptr<SocketListener> Listen(const std::filesystem::path& path, std::string& error);
  ~SocketListener();
  SocketListener(const SocketListener&) = delete;
  SocketListener& operator=(const SocketListener&) = delete;

  // Non-blocking: poll it for POLLIN before Accept.
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  // A connected socket (blocking, close-on-exec), or -1 when none is waiting.
  int Accept();

 private:
  SocketListener(int fd, std::filesystem::path path, dev_t device, ino_t inode)
      : fd_(fd), path_(std::move(path)), device_(device), inode_(inode) {}

  int fd_;
  std::filesystem::path path_;
  dev_t device_;  // the socket file this listener made; removed only if still there
  ino_t inode_;
};

}  // namespace rapi
