/*
 * Hands on to the sheet what a page does not settle itself: dialog keys, commands its own map
 * leaves unhandled, and closing, which becomes the sheet's Cancel.
 */
#include "platform/ui/property_page.h"

#include "platform/ui/property_sheet.h"

namespace ui {

PropertyPage::PropertyPage(WindowSystem& system, int template_id)
    : TemplateWindow(system, template_id) {}

PropertyPage::~PropertyPage() { Destroy(); }

bool PropertyPage::HandleDialogKey(Key key) { return sheet_ && sheet_->HandleDialogKey(key); }

bool PropertyPage::RouteCommand(Event& event) {
  return Dispatch(event) || (sheet_ && sheet_->RouteCommand(event));
}

void PropertyPage::OnClose() {
  if (sheet_) sheet_->SendCommand(kIdCancel);
}

}  // namespace ui
