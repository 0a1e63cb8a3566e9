#pragma once
// The "Multimédia" tab, form 132: the current booking's picture and voice
// attachments (attachments_form.h), shown whenever the current booking
// changes. Changed path fields are written when the view is asked to save
// (before navigation, tab changes, closing) and before another booking shows.

#include "device/bookings/attachments_form.h"
#include "device/shell/orvendal_base_view.h"

namespace bookings {

class CMultimediaView : public AttachmentsForm<shell::COrvendalBaseView> {
 public:
  // REQUIRES: `context` outlives the view; `row` is a row of context.views.
  CMultimediaView(shell::ShellContext& context, int row);

  void OnInitialUpdate() override;
  // Always true: a failed write is told and the view shows the booking again.
  bool SaveIfModified() override;
  void ShowCurrentRecord() override;
};

}  // namespace bookings
