#pragma once
// CDialog2: the sheet's second page (130, "Sauvegarde des données,
// importation"): full backup (10021), restore (10022) and QIF import
// (10016), each of which first checks the connection (32884).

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
  void OnOperation();

  CConnectorApp& app_;
};

}  // namespace connector
