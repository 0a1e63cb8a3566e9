// A file that replaces its target all at once or not at all: the bytes go
// into a new temporary file beside the target (exclusive create, mode 0600),
// which Commit flushes to the disk and renames over the target, then flushes
// the folder. Until Commit succeeds the target keeps what it held; a file
// that is destroyed uncommitted removes its temporary file.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/sys/file.h"

namespace connector::backup {

// The steps a test may make fail, as a full disk or missing rights would.
enum class FileStep { Create, Write, Sync, Rename };

class FileFaults {
 public:
  virtual ~FileFaults() = default;
  // Asked before each step: true makes it fail.
  virtual bool Fails(FileStep step) = 0;
};

class AtomicFile {
 public:
  // REQUIRES: `faults`, when given, outlives the file.
  explicit AtomicFile(std::filesystem::path target, FileFaults* faults = nullptr);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary file; false when it cannot be made.
  bool Create();
  // Appends bytes; false on any error (the file is then good for nothing).
  bool Write(std::string_view bytes);
  // Flushes, renames over the target and flushes the folder; false when any
  // of it failed (the target is then as it was).
  bool Commit();

  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  bool Fails(FileStep step) { return faults_ && faults_->Fails(step); }
  void Discard();

  std::filesystem::path target_;
  FileFaults* faults_;
  std::filesystem::path temporary_;
  sys::File file_;
  bool failed_ = false;
};

}  // namespace connector::backup
