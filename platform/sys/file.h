#pragma once
// Files over POSIX descriptors, created without ever following or truncating
// a file that appeared meanwhile.

#include <filesystem>
#include <string_view>

namespace sys {

// Owns one open descriptor (or none: invalid). Move-only; closes on destruction.
class File {
 public:
  File() = default;
  explicit File(int fd);
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  bool IsValid() const { return fd_ >= 0; }
  int fd() const { return fd_; }

  // Writes all bytes (retrying short writes); false on any error.
  bool Write(std::string_view bytes);
  // Flushes the file's data to the disk.
  bool Sync();
  // Closes the descriptor; false when it was invalid or close reported an error.
  bool Close();

 private:
  int fd_ = -1;
};

// A new file opened for writing, mode 0600 whatever the umask. Invalid when anything exists at
// path already, a symbolic link included.
File CreateExclusive(const std::filesystem::path& path);

// A new file beside path with a random name (exclusive create, mode 0600);
// its path is stored in tempPath. Invalid when none could be made.
File CreateTemporaryBeside(const std::filesystem::path& path, std::filesystem::path& tempPath);
// Makes a rename in `folder` durable; best effort, the rename itself is done.
void SyncFolder(const std::filesystem::path& folder);

// Replaces path with a file holding bytes, all or nothing: writes a new file
// beside it (exclusive create), flushes it and renames it over path. On
// failure the temporary file is removed and path is left as it was. The new
// file has mode 0600.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace sys
