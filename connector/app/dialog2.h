#pragma once
// CDialog2: the sheet's second page (130, "Sauvegarde des données,
// importation"): full backup (10021), restore (10022) and QIF import
// (10016), each of which first checks the connection (32884). Backup and
// restore run with the wait cursor and the page disabled; a restore the
// user confirmed ends the program (32885, exit code 18) whatever came of it.

#include "platform/ui/property_page.h"

namespace connector {

class CConnectorApp;

class CDialog2 : public ui::PropertyPage {
 public:
  // REQUIRES: `app` outlives the page.
  explicit CDialog2(CConnectorApp& app);

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnBackup();
  void OnRestore();
  void OnOperation();

  CConnectorApp& app_;
};

}  // namespace connector
