/*
 * Backs up the whole database to a file, restores it from one and imports QIF statements. Each
 * handler checks the connection, disables the page, asks for a file and passes the application's
 * database to the backup or QIF functions. Import also borrows the lookup lists that the selection
 * page owns and fills on connecting.
 */
#include "connector/app/dialog2.h"

#include "connector/app/connector_app.h"
#include "connector/app/connector_ids.h"
#include "connector/app/dialog1.h"
#include "connector/app/window_operation_ui.h"
#include "connector/backup/full_backup.h"
#include "connector/backup/full_restore.h"
#include "connector/backup/transfer_file.h"
#include "connector/qif/qif_import.h"
#include "platform/sys/text.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/wait_cursor.h"

namespace connector {

using namespace ids;

// Keeps a reference to the selection page, which must therefore outlive this one.
CDialog2::CDialog2(CConnectorApp& app, CDialog1& selection)
    : ui::PropertyPage(app.system(), IDD_BACKUP_PAGE), app_(app), selection_(selection) {}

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
  // Stays false when the file choice is cancelled or the backup cannot be opened, so the program
  // ends only if FullRestore answers true.
  bool confirmed = false;
  if (file.Choose()) {
    WindowOperationUi ui(app_);
    if (const auto content = backup::OpenBackup(file.path(), ui))
      confirmed = backup::FullRestore(app_.database(), app_.tables(), app_.templates(), ui, *content);
  }
  if (confirmed) app_.EndProgram();
  Enable(true);
}

void CDialog2::OnImport() {
  if (!app_.CheckConnection()) return;
  ui::WaitCursor wait(system());
  Enable(false);
  using ui::FileDialog;
  FileDialog dialog(
      system(), FileDialog::Mode::kOpen, system().LoadString(IDS_QIF_EXTENSION), u"",
      FileDialog::kHideReadOnly | FileDialog::kOverwritePrompt | FileDialog::kPathMustExist,
      system().LoadString(IDS_QIF_FILTER));
  if (dialog.DoModal() == ui::kIdOk && !dialog.path().empty()) {
    WindowOperationUi ui(app_);
    // The file is read in full before the import starts; without a statement the database is not
    // touched.
    if (const auto statement =
            qif::OpenStatement(sys::ToUtf8(dialog.path()), qif::UserDayOrder(), ui)) {
      // Fetched at import time because the pointers are null until the selection page exists. That
      // page keeps ownership, so they are only lent for this call.
      const qif::ImportLists lists{selection_.expense_types(), selection_.income_types(),
                                   selection_.accounts(), selection_.objects()};
      qif::ImportStatement(app_.database(), app_.tables(), app_.templates(), ui, *statement, lists,
                           true);
    }
  }
  Enable(true);
}

const ui::MessageMap* CDialog2::GetMessageMap() const {
  using D = CDialog2;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnBackup>(IDC_BACKUP),
      ui::OnCommand<&D::OnRestore>(IDC_RESTORE),
      ui::OnCommand<&D::OnImport>(IDC_IMPORT),
  };
  // Built once on first use and kept, as the returned pointer must stay valid after the call.
  static const ui::MessageMap kMap{kEntries, ui::PropertyPage::GetMessageMap()};
  return &kMap;
}

}  // namespace connector
