#pragma once
// The attachments dialog, 183 (caption "Multimedfia"), opened from the
// overview: the current booking's picture and voice attachments as the
// "Multimédia" tab shows them (attachments_form.h), read when it opens.
// Every change is written at once; closing writes changed path fields.

#include "device/bookings/attachments_form.h"
#include "platform/ui/dialog.h"

namespace bookings {

class CMultimediaDlg : public AttachmentsForm<ui::Dialog> {
 public:
  // REQUIRES: `context` outlives the dialog.
  explicit CMultimediaDlg(shell::ShellContext& context);

 protected:
  bool OnInitDialog() override;
  void OnCancel() override;
};

}  // namespace bookings
