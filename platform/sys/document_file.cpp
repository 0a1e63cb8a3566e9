/*
 * Streams a document into a hidden temporary file and gives it its numbered name only once all
 * bytes are written and the file is closed. Write collects bytes in buffer_, and Flush passes them
 * on; the first failure sets failed_, after which further writes are ignored. Finish ends the work
 * either way: it renames the file or discards it. The destructor discards whatever still has a
 * temporary name.
 */
#include "platform/sys/document_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace sys {
namespace {

constexpr std::size_t kBlock = 64 * 1024;
constexpr int kTemporaryNameAttempts = 16;
constexpr unsigned kNames = 65536;  // n is a 16-bit number

// The folder exists as a folder afterwards (made 0700 when missing).
bool EnsureFolder(const std::filesystem::path& folder) {
  if (::mkdir(folder.c_str(), 0700) == 0) {
    ::chmod(folder.c_str(), 0700);  // whatever the umask took away
    return true;
  }
  struct stat info {};
  // Only the last folder of the path is made, so a missing parent fails here.
  return errno == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Renames `from` onto `to` unless `to` exists: 0, or the errno (EEXIST when taken).
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // Other errors, EEXIST among them, go back to the caller, which uses EEXIST to move on to the
  // next number.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a hard link never replaces either.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

DocumentFile::DocumentFile(std::filesystem::path folder, std::string stem)
    : folder_(std::move(folder)), stem_(std::move(stem)) {
  if (EnsureFolder(folder_)) {
    std::random_device random;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && !file_.IsValid(); ++attempt) {
      char name[48];
      std::snprintf(name, sizeof name, ".%s-%08x.part", stem_.c_str(),
                    static_cast<unsigned>(random()));
      temporary_ = folder_ / name;
      file_ = CreateExclusive(temporary_);
      // Only a name already taken is worth another random number; other errors would just repeat.
      if (!file_.IsValid() && errno != EEXIST) break;
    }
  }
  failed_ = !file_.IsValid();
  if (!failed_) buffer_.reserve(kBlock);
}

DocumentFile::~DocumentFile() { Discard(); }

void DocumentFile::Write(std::string_view bytes) {
  if (failed_) return;
  buffer_.append(bytes);
  if (buffer_.size() >= kBlock) Flush();
}

bool DocumentFile::Flush() {
  if (!failed_ && !file_.Write(buffer_)) failed_ = true;
  // Emptied even after a failure, so unwritten bytes do not pile up.
  buffer_.clear();
  return !failed_;
}

std::filesystem::path DocumentFile::Finish() {
  // Closing comes before naming because a write error may surface only at close.
  if (!Flush() || !file_.Close()) {
    Discard();
    return {};
  }
  for (unsigned n = 0; n < kNames; ++n) {
    const std::filesystem::path name = folder_ / (stem_ + std::to_string(n) + ".rtf");
    // The rename itself tests whether the name is free, leaving no gap between test and use. With
    // 0 and 1 taken, the document gets number 2.
    const int error = RenameNoReplace(temporary_, name);
    if (error == 0) {
      // The temporary name no longer exists; clearing it leaves the destructor nothing to unlink.
      temporary_.clear();
      return name;
    }
    if (error != EEXIST) break;
  }
  failed_ = true;
  Discard();
  return {};
}

void DocumentFile::Discard() {
  file_.Close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace sys
