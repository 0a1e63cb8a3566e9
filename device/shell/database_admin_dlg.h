#pragma once
// Database administration, dialog 168: sorted list 1183 names every database
// of the device's object store, of every type (item data: its object id), and
// "Supprimer" (1010) deletes the selected one after question 61210 (OK and
// Cancel). Every message here has the exclamation icon.
//
// Deleting: for the program's own database, the program's database object is
// closed first. The selected database is opened by its object id (it must
// still be there), that handle closed, and the database deleted; the store
// refuses while any handle to it is open anywhere. Deleted: its line goes;
// message 61212, or for the program's own database 61213 and the run ends
// with exit code 18 (kExitOwnDatabaseDeleted). Not deleted: message 61211 and
// the list stays; the program's own database is first opened again as at
// start-up, so the run goes on with its data instead of failing every later
// posting.

#include "platform/objstore/object_store.h"
#include "platform/ui/dialog.h"
#include "store/budget_database.h"

namespace shell {

// The run's exit code after its own database was deleted.
inline constexpr int kExitOwnDatabaseDeleted = 18;

class CDatabaseAdminDlg : public ui::Dialog {
 public:
  // `objects` may be null (no store): the list stays empty. REQUIRES:
  // `objects` and `own` outlive the dialog; `own` is a database of `objects`.
  CDatabaseAdminDlg(ui::WindowSystem& system, objstore::ObjectStore* objects,
                    store::BudgetDatabase& own);

 protected:
  bool OnInitDialog() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnDelete();
  // Opens `oid` to see it is there, closes that handle, deletes it.
  bool DeleteDatabase(objstore::CEOID oid);

  objstore::ObjectStore* objects_;
  store::BudgetDatabase& own_;
};

}  // namespace shell
