#include "platform/sys/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <utility>

namespace sys {
namespace {

constexpr int kTemporaryNameAttempts = 16;

}  // namespace

File CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& tempPath) {
  std::random_device random;
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".tmp-%08x", static_cast<unsigned>(random()));
    tempPath = path;
    tempPath += suffix;
    File file = CreateExclusive(tempPath);
    if (file.IsValid() || errno != EEXIST) return file;
  }
  return File();
}

void SyncFolder(const std::filesystem::path& folder) {
  File dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.IsValid()) dir.Sync();
}

File::File(int fd) : fd_(fd) {}

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

File::~File() { Close(); }

bool File::Write(std::string_view bytes) {
  if (!IsValid()) return false;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool File::Sync() { return IsValid() && ::fsync(fd_) == 0; }

bool File::Close() {
  if (!IsValid()) return false;
  // Linux releases the descriptor even when close reports EINTR: never retry.
  return ::close(std::exchange(fd_, -1)) == 0;
}

File CreateExclusive(const std::filesystem::path& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  } while (fd < 0 && errno == EINTR);
  if (fd >= 0) ::fchmod(fd, 0600);  // exactly, whatever the umask took away
  return File(fd);
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path tempPath;
  File file = CreateTemporaryBeside(path, tempPath);
  if (!file.IsValid()) return false;
  const bool written = file.Write(bytes) && file.Sync() && file.Close() &&
                       ::rename(tempPath.c_str(), path.c_str()) == 0;
  if (!written) {
    ::unlink(tempPath.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace sys
