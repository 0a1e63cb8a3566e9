#include "connector/app/dialog2.h"

#include "connector/app/connector_app.h"
#include "connector/app/connector_ids.h"

namespace connector {

using namespace ids;

CDialog2::CDialog2(CConnectorApp& app) : ui::PropertyPage(app.system(), IDD_BACKUP_PAGE), app_(app) {}

void CDialog2::OnOperation() {
  if (!app_.CheckConnection()) return;
  // The operations themselves come with the backup and import features.
}

const ui::MessageMap* CDialog2::GetMessageMap() const {
  using D = CDialog2;
  static constexpr ui::MessageEntry kEntries[] = {
      ui::OnCommand<&D::OnOperation>(IDC_BACKUP),
      ui::OnCommand<&D::OnOperation>(IDC_RESTORE),
      ui::OnCommand<&D::OnOperation>(IDC_IMPORT),
  };
  static const ui::MessageMap kMap{kEntries, ui::PropertyPage::GetMessageMap()};
  return &kMap;
}

}  // namespace connector
