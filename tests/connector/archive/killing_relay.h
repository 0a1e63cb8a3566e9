// A go-between on the path from the connector program to rapisrv: it listens
// on a socket of its own and passes every request and its reply on, one
// exchange at a time (the protocol has at most one request on its way). Each
// request is shown to `decide` first, which may have the connector killed
// (SIGKILL) before the request reaches the device or right after its reply
// went back. The connection then ends, as a cable pulled out would end it.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "platform/rapi/protocol.h"
#include "platform/rapi/socket_listener.h"
#include "platform/rapi/unix_socket.h"

namespace connector::archive::testing {

class KillingRelay {
 public:
  enum class Action { kPass, kKillBefore, kKillAfterReply };
  // Called for every request of every connection, one call at a time.
  using Decide = std::function<Action(const rapi::Request&)>;

  KillingRelay(const std::filesystem::path& socket, std::filesystem::path device, Decide decide)
      : device_(std::move(device)), decide_(std::move(decide)) {
    std::string error;
    listener_ = rapi::SocketListener::Listen(socket, error);
    if (listener_ && pipe(stop_) == 0) accepting_ = std::thread([this] { Accept(); });
  }
  ~KillingRelay() {
    if (accepting_.joinable()) {
      (void)!write(stop_[1], "x", 1);
      accepting_.join();
    }
    for (std::thread& t : connections_) t.join();
    close(stop_[0]);
    close(stop_[1]);
  }
  KillingRelay(const KillingRelay&) = delete;
  KillingRelay& operator=(const KillingRelay&) = delete;

  bool listening() const { return accepting_.joinable(); }
  // The process killed when `decide` says so.
  void SetVictim(pid_t pid) { victim_ = pid; }
  // Kills the victim now (a moment chosen from outside).
  void Kill() {
    const pid_t pid = victim_.exchange(0);
    if (pid > 0) kill(pid, SIGKILL);
  }

 private:
  static bool ReadAll(int fd, char* at, std::size_t size) {
    while (size > 0) {
      const ssize_t n = read(fd, at, size);
      if (n <= 0) return false;
      at += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }
  static bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
      // A peer already killed must not take this process with it (SIGPIPE).
      const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  // One frame, its length word first.
  static bool ReadFrame(int fd, std::string& frame) {
    frame.assign(rapi::kFrameLengthBytes, '\0');
    if (!ReadAll(fd, frame.data(), frame.size())) return false;
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i) length = length << 8 | static_cast<std::uint8_t>(frame[i]);
    if (length > rapi::kMaxFrameBytes) return false;
    frame.resize(rapi::kFrameLengthBytes + length);
    return ReadAll(fd, frame.data() + rapi::kFrameLengthBytes, length);
  }

  void Accept() {
    pollfd fds[] = {{listener_->fd(), POLLIN, 0}, {stop_[0], POLLIN, 0}};
    while (poll(fds, 2, -1) >= 0 && !(fds[1].revents & POLLIN)) {
      if (!(fds[0].revents & POLLIN)) continue;
      const int client = listener_->Accept();
      if (client >= 0) connections_.emplace_back([this, client] { Relay(client); });
    }
  }

  void Relay(int client) {
    const int device = rapi::ConnectUnixSocket(device_);
    std::string request, reply;
    while (device >= 0 && ReadFrame(client, request)) {
      rapi::Request decoded;
      const auto* body = reinterpret_cast<const std::uint8_t*>(request.data()) + rapi::kFrameLengthBytes;
      Action action = Action::kPass;
      if (rapi::DecodeRequest({body, request.size() - rapi::kFrameLengthBytes}, decoded)) {
        std::lock_guard lock(deciding_);
        action = decide_(decoded);
      }
      if (action == Action::kKillBefore) {
        Kill();
        break;
      }
      if (!WriteAll(device, request) || !ReadFrame(device, reply) || !WriteAll(client, reply)) break;
      if (action == Action::kKillAfterReply) {
        Kill();
        break;
      }
    }
    if (device >= 0) close(device);
    close(client);
  }

  std::filesystem::path device_;
  Decide decide_;
  std::mutex deciding_;
  std::atomic<pid_t> victim_{0};
  std::unique_ptr<rapi::SocketListener> listener_;
  int stop_[2] = {-1, -1};
  std::thread accepting_;
  std::list<std::thread> connections_;
};

}  // namespace connector::archive::testing
