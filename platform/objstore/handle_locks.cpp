/*
 * Keeps one shared byte lock per open database, counting handles in memory, while deletions claim
 * the same byte through a descriptor of their own.
 */
#include "platform/objstore/handle_locks.h"

#include <fcntl.h>
#include <unistd.h>

namespace objstore {
namespace {

bool Lock(int fd, short type, std::uint32_t oid, bool wait) {
  // Zeroing matters: open-file-description locks require l_pid to be 0.
  struct flock lock = {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(oid);
  lock.l_len = 1;
  return fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0;
}

int OpenLockFile(const std::filesystem::path& path) {
  return open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

}  // namespace

HandleLocks::HandleLocks(const std::filesystem::path& lockFile) : fd_(OpenLockFile(lockFile)) {}

HandleLocks::~HandleLocks() {
  if (fd_ >= 0) close(fd_);
}

bool HandleLocks::Acquire(std::uint32_t oid) {
  int& count = counts_[oid];
  // Only the first handle takes the lock, because locks on one descriptor do not add up: a single
  // unlock would drop it for all handles. A failed first lock removes the zero entry just made.
  if (count == 0 && !Lock(fd_, F_RDLCK, oid, /*wait=*/true)) {
    counts_.erase(oid);
    return false;
  }
  ++count;
  return true;
}

void HandleLocks::Release(std::uint32_t oid) {
  auto it = counts_.find(oid);
  if (it == counts_.end()) return;
  if (--it->second == 0) {
    Lock(fd_, F_UNLCK, oid, /*wait=*/false);
    counts_.erase(it);
  }
}

HandleLocks::Exclusive::Exclusive(const std::filesystem::path& lockFile, std::uint32_t oid)
    : fd_(OpenLockFile(lockFile)) {
  held_ = fd_ >= 0 && Lock(fd_, F_WRLCK, oid, /*wait=*/false);
}

HandleLocks::Exclusive::~Exclusive() {
  if (fd_ >= 0) close(fd_);  // closing the descriptor drops its lock
}

}  // namespace objstore
