#include "connector/app/dialog2.h"

#include "connector/app/connector_app.h"
#include "connector/app/connector_ids.h"
#include "connector/app/window_operation_ui.h"
#include "connector/backup/full_backup.h"
#include "connector/backup/full_restore.h"
#include "connector/backup/transfer_file.h"
#include "platform/ui/wait_cursor.h"

namespace connector {

using namespace ids;

CDialog2::CDialog2(CConnectorApp& app) : ui::PropertyPage(app.system(), IDD_BACKUP_PAGE), app_(app) {}

void CDialog2::OnBackup() {
  if (!app_.CheckConnection()) return;
  ui::WaitCursor wait(system());
  Enable(false);
  backup::TransferFile file(system(), backup::TransferFile::Mode::kSave);
  if (file.Choose()) {
    WindowOperationUi ui(app_);
    backup::FullBackup(app_.database(), app_.tables(), ui, file.path());
  }
  Enable(true);
}

void CDialog2::OnRestore() {
  if (!app_.CheckConnection()) return;
  ui::WaitCursor wait(system());
  Enable(false);
  backup::TransferFile file(system(), backup::TransferFile::Mode::kOpen);
  bool confirmed = false;
  if (file.Choose()) {
    WindowOperationUi ui(app_);
    if (const auto content = backup::OpenBackup(file.path(), ui))
      confirmed = backup::FullRestore(app_.database(), app_.tables(), app_.templates(), ui, *content);
  }
  if (confirmed) app_.EndProgram();
  Enable(true);
}

void CDialog2::OnOperation() {
  if (!app_.CheckConnection()) return;
  // The import comes with its own feature.
}

const ui::MessageMap* CDialog2::GetMessageMap() const {
  using D = CDialog2;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnBackup>(IDC_BACKUP),
      ui::OnCommand<&D::OnRestore>(IDC_RESTORE),
      ui::OnCommand<&D::OnOperation>(IDC_IMPORT),
  };
  static const ui::MessageMap kMap{kEntries, ui::PropertyPage::GetMessageMap()};
  return &kMap;
}

}  // namespace connector
