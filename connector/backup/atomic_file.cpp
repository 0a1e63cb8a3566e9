/*
 * Collects the bytes in a temporary file and puts it in the target's place by a rename. Calls go
 * Create, any number of Write, then Commit. A failed Write bars the commit, and Discard clears up
 * after every path that does not end in a rename.
 */
#include "connector/backup/atomic_file.h"

#include <cstdio>
#include <system_error>

namespace connector::backup {

AtomicFile::AtomicFile(std::filesystem::path target, FileFaults* faults)
    : target_(std::move(target)), faults_(faults) {}

AtomicFile::~AtomicFile() { Discard(); }

// May be called repeatedly, as an empty name means there is nothing to remove.
void AtomicFile::Discard() {
  file_.Close();
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
    temporary_.clear();
  }
}

bool AtomicFile::Create() {
  Discard();
  failed_ = false;
  if (Fails(FileStep::Create)) return false;
  file_ = sys::CreateTemporaryBeside(target_, temporary_);
  if (!file_.IsValid()) temporary_.clear();
  return file_.IsValid();
}

bool AtomicFile::Write(std::string_view bytes) {
  if (failed_ || !file_.IsValid() || Fails(FileStep::Write) || !file_.Write(bytes)) {
    failed_ = true;
    return false;
  }
  return true;
}

bool AtomicFile::Commit() {
  if (failed_ || !file_.IsValid() || Fails(FileStep::Sync) || !file_.Sync() || !file_.Close()) {
    Discard();
    return false;
  }
  if (Fails(FileStep::Rename) || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    Discard();
    return false;
  }
  // The name is forgotten after the rename, so the destructor has no file left to remove.
  temporary_.clear();
  sys::SyncFolder(target_.parent_path());
  return true;
}

}  // namespace connector::backup
