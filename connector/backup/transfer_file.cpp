/*
 * Shows an open or save dialog and keeps the path picked. The mode decides the flags, the format
 * decides the extension and filter strings.
 */
#include "connector/backup/transfer_file.h"

#include "connector/app/connector_ids.h"
#include "platform/sys/text.h"
#include "platform/ui/file_dialog.h"

namespace connector::backup {

bool TransferFile::Choose() {
  using ui::FileDialog;
  const bool saving = mode_ == Mode::kSave;
  const std::uint32_t flags =
      FileDialog::kHideReadOnly | FileDialog::kPathMustExist |
      (saving ? FileDialog::kOverwritePrompt : FileDialog::kFileMustExist);
  const bool archive = format_ == Format::kArchive;
  FileDialog dialog(system_, saving ? FileDialog::Mode::kSave : FileDialog::Mode::kOpen,
                    system_.LoadString(archive ? ids::IDS_ARCHIVE_EXTENSION : ids::IDS_BACKUP_EXTENSION),
                    u"", flags,
                    system_.LoadString(archive ? ids::IDS_ARCHIVE_FILTER : ids::IDS_BACKUP_FILTER));
  // Cleared before the dialog runs, so cancelling a second Choose does not leave the path of the
  // first one in place.
  path_.clear();
  if (dialog.DoModal() != ui::kIdOk || dialog.path().empty()) return false;
  path_ = sys::ToUtf8(dialog.path());
  return true;
}

}  // namespace connector::backup
