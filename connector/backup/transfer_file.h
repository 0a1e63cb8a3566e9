// TransferFile: the backup or archive file of one command, chosen in the
// platform's file dialog: default extension ".ovb" (string 1099) and filter
// string 1100 for a backup, ".ova" (1101) and 1102 for an archive, no file
// name offered; saving asks before overwriting and wants an existing
// folder, opening wants an existing file. Cancel leaves the path empty and
// the command does nothing.
#pragma once

#include <filesystem>

#include "platform/ui/window_system.h"

namespace connector::backup {

class TransferFile {
 public:
  enum class Mode { kSave, kOpen };
  enum class Format { kBackup, kArchive };

  // REQUIRES: `system` (with the connector's strings) outlives the object.
  TransferFile(ui::WindowSystem& system, Mode mode, Format format = Format::kBackup)
      : system_(system), mode_(mode), format_(format) {}

  // Shows the dialog; true with path() set when the user chose a file.
  bool Choose();
  const std::filesystem::path& path() const { return path_; }

 private:
  ui::WindowSystem& system_;
  Mode mode_;
  Format format_;
  std::filesystem::path path_;
};

}  // namespace connector::backup
