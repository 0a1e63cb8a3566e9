/*
 * Builds a template's controls as a child that fills the frame, and offers each event to the
 * view's own handlers before the document's.
 */
#include "platform/ui/form_view.h"

#include "platform/ui/document.h"
#include "platform/ui/frame.h"

namespace ui {

FormView::FormView(WindowSystem& system, int template_id) : TemplateWindow(system, template_id) {}

FormView::~FormView() { Destroy(); }

bool FormView::Create(Frame& frame, Document* document) {
  const DialogTemplate* form = LoadTemplate();
  if (!form || IsCreated() || !frame.IsCreated()) return false;
  // Set before Build, so that code run while the controls are built can already reach the
  // document.
  document_ = document;
  Build(&frame, *form, Rect{0, 0, frame.rect().width, frame.rect().height});
  return true;
}

bool FormView::RouteCommand(Event& event) {
  return Dispatch(event) || (document_ && document_->Dispatch(event));
}

}  // namespace ui
