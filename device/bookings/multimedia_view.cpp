/*
 * Ties the shared attachment form to the view's events: changed paths are saved before
 * ShowAttachments fills the fields again, and a failed save also leads to a redisplay.
 */
#include "device/bookings/multimedia_view.h"

namespace bookings {

CMultimediaView::CMultimediaView(shell::ShellContext& context, int row)
    : AttachmentsForm(context, context, row) {}

void CMultimediaView::OnInitialUpdate() {
  AttachmentsForm::OnInitialUpdate();
  ShowAttachments();
}

bool CMultimediaView::SaveIfModified() {
  if (!SavePaths()) ShowAttachments();
  return true;
}

void CMultimediaView::ShowCurrentRecord() {
  SavePaths();
  ShowAttachments();
}

}  // namespace bookings
