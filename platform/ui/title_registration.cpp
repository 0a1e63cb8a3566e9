/*
 * Lets one process per user hold a title and lets others ask it to show its window. Both sides
 * derive the same socket address from the title; binding it is the claim, connecting to it is the
 * request. A listener thread checks each caller and the full title, posts the raise to the window
 * system and replies with one byte. The destructor stops that thread before the socket is closed.
 */
#include "platform/ui/title_registration.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/sys/text.h"
#include "platform/ui/window.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

constexpr std::uint32_t kLongestTitle = 4096;
constexpr char kYes = '1';

// The abstract socket address of `title` for this user.
sockaddr_un AddressOf(const std::string& title, socklen_t* length) {
  // Hashing turns a title of any length into 16 hex digits, which keeps the name within sun_path.
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : title) hash = (hash ^ c) * 1099511628211ull;
  char name[80];
  const int written =
      std::snprintf(name, sizeof name, "ui-title/%u/%016llx", static_cast<unsigned>(getuid()),
                    static_cast<unsigned long long>(hash));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The first byte of sun_path stays zero, which marks an abstract name. Such names are compared
  // over their full length, so the length counts that byte and the written characters but no
  // terminator.
  std::memcpy(address.sun_path + 1, name, written);
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + written);
  return address;
}

// Whether the process at the other end of `socket` runs as this user.
bool PeerIsSameUser(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// A silent peer makes a receive fail after two seconds instead of blocking the only listener
// thread, which the destructor has to join.
void LimitWaits(int socket) {
  timeval limit{.tv_sec = 2, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

bool SendAll(int socket, const void* data, std::size_t size) {
  // MSG_NOSIGNAL turns a write to a closed peer into an error; otherwise SIGPIPE could end the
  // process.
  return send(socket, data, size, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}

bool ReceiveAll(int socket, void* data, std::size_t size) {
  return size == 0 || recv(socket, data, size, MSG_WAITALL) == static_cast<ssize_t>(size);
}

}  // namespace

std::unique_ptr<TitleRegistration> TitleRegistration::Claim(WindowSystem& system,
                                                            std::u16string_view title) {
  std::string utf8 = sys::ToUtf8(title);
  socklen_t length = 0;
  const sockaddr_un address = AddressOf(utf8, &length);
  const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listening < 0) return nullptr;
  // The kernel lets one socket bind a name, so a second claim fails here. An abstract name
  // disappears with its socket, so a crashed program leaves no stale claim.
  if (bind(listening, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
      listen(listening, 4) != 0) {
    close(listening);
    return nullptr;
  }
  return std::unique_ptr<TitleRegistration>(
      new TitleRegistration(system, std::move(utf8), listening));
}

TitleRegistration::TitleRegistration(WindowSystem& system, std::string title, int socket)
    : system_(system), title_(std::move(title)), socket_(socket) {
  listener_ = std::thread([this] { Serve(); });
}

void TitleRegistration::Attach(Window& window) { window_ = window.handle(); }

TitleRegistration::~TitleRegistration() {
  // Shutdown wakes the blocked accept4, and the join waits for the thread to finish. Closing
  // earlier could let the descriptor number be reused while the thread still uses it.
  shutdown(socket_, SHUT_RDWR);
  listener_.join();
  close(socket_);
}

void TitleRegistration::Serve() {
  while (true) {
    const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // shut down
    }
    LimitWaits(client);
    std::uint32_t size = 0;
    std::string asked;
    // The length is checked before the resize, so a peer cannot make this thread allocate more
    // than kLongestTitle bytes.
    if (PeerIsSameUser(client) && ReceiveAll(client, &size, sizeof size) && size <= kLongestTitle) {
      asked.resize(size);
      // Different titles can share a hash, so the full text decides.
      if (ReceiveAll(client, asked.data(), size) && asked == title_) {
        if (const Handle window = window_) {
          // The task captures the system and a handle, not `this` or a pointer, so it can run
          // after this registration or the window has gone.
          WindowSystem& system = system_;
          system_.PostFromAnyThread([&system, window] {
            if (Window* found = system.Find(window)) system.BringToFront(*found);
          });
        }
        SendAll(client, &kYes, 1);
      }
    }
    close(client);
  }
}

bool AskTitleToFront(std::u16string_view title) {
  const std::string utf8 = sys::ToUtf8(title);
  if (utf8.size() > kLongestTitle) return false;
  socklen_t length = 0;
  const sockaddr_un address = AddressOf(utf8, &length);
  const int asking = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (asking < 0) return false;
  LimitWaits(asking);
  const std::uint32_t size = static_cast<std::uint32_t>(utf8.size());
  char answer = 0;
  // The steps mirror Serve: length, then text, then the one-byte answer. The first failure skips
  // the rest, and the socket is closed either way.
  const bool found = connect(asking, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                     PeerIsSameUser(asking) && SendAll(asking, &size, sizeof size) &&
                     SendAll(asking, utf8.data(), utf8.size()) && ReceiveAll(asking, &answer, 1) &&
                     answer == kYes;
  close(asking);
  return found;
}

}  // namespace ui
