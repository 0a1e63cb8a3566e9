/*
 * Shows the attachments on opening and, on closing, saves the path fields before ending the
 * dialog, whatever SavePaths answers.
 */
#include "device/bookings/multimedia_dlg.h"

#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace bookings {

CMultimediaDlg::CMultimediaDlg(shell::ShellContext& context)
    : AttachmentsForm(context, context.system, res::IDD_MULTIMEDIA) {}

bool CMultimediaDlg::OnInitDialog() {
  ShowAttachments();
  return true;
}

void CMultimediaDlg::OnCancel() {
  SavePaths();
  EndDialog(ui::kIdCancel);
}

}  // namespace bookings
