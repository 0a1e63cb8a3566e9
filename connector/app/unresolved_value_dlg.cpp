/*
 * Shows the unresolved-value message as a modal dialog and carries its check box to and from the
 * caller's flag: OnInitDialog sets the box from it and OnOK writes it back. Only Show tests the
 * flag beforehand; a dialog constructed directly appears whatever it says.
 */
#include "connector/app/unresolved_value_dlg.h"

#include "connector/app/connector_ids.h"
#include "platform/ui/format_text.h"
#include "platform/ui/window_system.h"

namespace connector {

CUnresolvedValueDlg::CUnresolvedValueDlg(ui::WindowSystem& system, bool& suppress,
                                         std::u16string field, std::u16string record)
    : ui::Dialog(system, ids::IDD_UNRESOLVED_VALUE),
      suppress_(suppress),
      field_(std::move(field)),
      record_(std::move(record)) {}

void CUnresolvedValueDlg::Show(ui::WindowSystem& system, bool& suppress, std::u16string field,
                               std::u16string record) {
  if (suppress) return;
  CUnresolvedValueDlg dialog(system, suppress, std::move(field), std::move(record));
  dialog.DoModal();
}

bool CUnresolvedValueDlg::OnInitDialog() {
  SetItemText(ids::IDC_MESSAGE_TEXT,
              ui::FormatText(system().LoadString(ids::IDS_UNRESOLVED_VALUE), {field_, record_}));
  Check(ids::IDC_SUPPRESS, suppress_);
  return true;
}

void CUnresolvedValueDlg::OnOK() {
  // Read before EndDialog, while the check box is still there to ask.
  suppress_ = IsChecked(ids::IDC_SUPPRESS);
  EndDialog(ui::kIdOk);
}

}  // namespace connector
