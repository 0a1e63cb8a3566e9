/*
 * Lists the databases of the object store and deletes the one the user picks, after a question.
 * OnInitDialog stores each object id with its line, and OnDelete hands that id to DeleteDatabase.
 * The program's own database needs extra steps around the same call: it is closed before, then
 * either reopened or the run ends.
 */
#include "device/shell/database_admin_dlg.h"

#include <string>

#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {
namespace {

using namespace res::database_admin;

void Tell(ui::WindowSystem& system, int message) {
  ui::ShowMessage(system, message, ui::Buttons::kOk, ui::Icon::kExclamation);
}

}  // namespace

CDatabaseAdminDlg::CDatabaseAdminDlg(ui::WindowSystem& system, objstore::ObjectStore* objects,
                                     store::BudgetDatabase& own)
    : ui::Dialog(system, res::IDD_DATABASE_ADMIN), objects_(objects), own_(own) {}

const ui::MessageMap* CDatabaseAdminDlg::GetMessageMap() const {
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&CDatabaseAdminDlg::OnDelete>(IDC_DELETE),
  };
  static const ui::MessageMap kMap{kEntries, ui::Dialog::GetMessageMap()};
  return &kMap;
}

bool CDatabaseAdminDlg::OnInitDialog() {
  auto* list = ItemAs<ui::ListBox>(IDC_DATABASES);
  if (list && objects_) {
    for (const objstore::DatabaseInfo& info : objects_->ListDatabases()) {
      // The id is set on the index AddString returns, since a sorted list may place the line
      // anywhere.
      list->SetData(list->AddString(info.name), info.oid);
    }
  }
  return true;
}

void CDatabaseAdminDlg::OnDelete() {
  auto* list = ItemAs<ui::ListBox>(IDC_DATABASES);
  if (!list || list->selection() < 0) return;
  const int line = list->selection();
  const std::u16string name = list->ItemString(line);
  if (ui::ShowMessage(system(), res::IDS_CONFIRM_DELETE_DATABASE, ui::Buttons::kOkCancel,
                      ui::Icon::kExclamation, {name}) != ui::kIdOk) {
    return;
  }
  // The program's own database is recognised by name, not by object id.
  const bool own = name == own_.name();
  if (own) own_.Close();
  if (!DeleteDatabase(static_cast<objstore::CEOID>(list->data(line)))) {
    if (own) own_.OpenOrCreate(store::kSortOnKind);
    Tell(system(), res::IDS_DATABASE_NOT_DELETED);
    return;
  }
  // The line goes only once the store has confirmed the deletion, and after the id has been read
  // from it.
  list->DeleteString(line);
  if (!own) {
    Tell(system(), res::IDS_DATABASE_DELETED);
    return;
  }
  Tell(system(), res::IDS_OWN_DATABASE_DELETED);
  system().Quit(kExitOwnDatabaseDeleted);
}

bool CDatabaseAdminDlg::DeleteDatabase(objstore::CEOID oid) {
  if (!objects_) return false;
  // The open call gets a copy, so the deletion below uses the id exactly as it was passed in.
  objstore::CEOID opened = oid;
  const objstore::DbHandle handle = objects_->OpenDatabase(opened, u"", 0);
  if (handle == objstore::kInvalidHandle) return false;
  objects_->CloseHandle(handle);
  return objects_->DeleteDatabase(oid);
}

}  // namespace shell
