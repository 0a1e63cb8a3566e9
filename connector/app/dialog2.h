#pragma once
// CDialog2: the sheet's second page (130, "Sauvegarde des données,
// importation"): full backup (10021), restore (10022) and QIF import
// (10016), each of which first checks the connection (32884) and runs with
// the wait cursor and the page disabled. A restore the user confirmed ends
// the program (32885, exit code 18) whatever came of it. The import asks
// for a ".qif" file (1094, 1095), checks all of it, and adds the entries it
// creates to the first page's lists; the program goes on.

#include "platform/ui/property_page.h"

namespace connector {

class CConnectorApp;
class CDialog1;

class CDialog2 : public ui::PropertyPage {
 public:
  // REQUIRES: `app` and `selection` (whose lists the import adds to) outlive
  // the page.
  CDialog2(CConnectorApp& app, CDialog1& selection);

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnBackup();
  void OnRestore();
  void OnImport();

  CConnectorApp& app_;
  CDialog1& selection_;
};

}  // namespace connector
