// Which databases have open handles, across processes.
//
// Each open handle holds a shared lock on the byte at offset <database oid>
// of a lock file beside the store (open-file-description locks). Deleting a
// database first takes an exclusive lock on that byte from a fresh
// descriptor: it fails while any handle of any process, this one included,
// is open. A process that dies drops its locks with it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

namespace objstore {

class HandleLocks {
 public:
  explicit HandleLocks(const std::filesystem::path& lockFile);
  ~HandleLocks();
  HandleLocks(const HandleLocks&) = delete;
  HandleLocks& operator=(const HandleLocks&) = delete;

  bool ok() const { return fd_ >= 0; }

  // One more open handle on `oid`; waits briefly if a delete holds it.
  bool Acquire(std::uint32_t oid);
  void Release(std::uint32_t oid);

  // An exclusive claim on `oid`, held while a deletion runs.
  class Exclusive {
   public:
    Exclusive(const std::filesystem::path& lockFile, std::uint32_t oid);
    ~Exclusive();
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;
    bool held() const { return held_; }

   private:
    int fd_ = -1;
    bool held_ = false;
  };

 private:
  int fd_ = -1;
  std::map<std::uint32_t, int> counts_;  // open handles per database, this store
};

}  // namespace objstore
