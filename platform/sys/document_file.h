#pragma once
// A document written as a stream and named only when complete. Its bytes go
// into a new temporary file of the target folder (exclusive create, mode
// 0600, never executable); finishing renames it, never over an existing
// file, onto the first free "<stem><n>.rtf" for n = 0 to 65535. Whatever
// fails on the way (the folder cannot be made, a write, the disk full, all
// names taken), no file is left behind: only a complete document ever
// carries a document name.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/sys/file.h"

namespace sys {

class DocumentFile {
 public:
  // Creates `folder` (0700) when missing, and the temporary file in it.
  // IsOpen() tells whether that worked.
  DocumentFile(std::filesystem::path folder, std::string stem);
  // Removes the temporary file of a document not finished.
  ~DocumentFile();
  DocumentFile(const DocumentFile&) = delete;
  DocumentFile& operator=(const DocumentFile&) = delete;

  bool IsOpen() const { return file_.IsValid(); }
  // True once a write failed (or the file could not be created).
  bool Failed() const { return failed_; }

  // Appends bytes; they reach the file in blocks. A failure is remembered.
  void Write(std::string_view bytes);
  // Writes what is left, closes the file and names it. The document's path;
  // empty on any failure, the temporary file then removed.
  std::filesystem::path Finish();

 private:
  bool Flush();
  void Discard();

  std::filesystem::path folder_;
  std::string stem_;
  std::filesystem::path temporary_;
  File file_;
  std::string buffer_;
  bool failed_ = false;
};

}  // namespace sys
