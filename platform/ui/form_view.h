#pragma once
// A form view: a template's controls shown inside a frame, filling it.
// Commands reach the view, then its document.

#include "platform/ui/template_window.h"

namespace ui {

class Document;
class Frame;

class FormView : public TemplateWindow {
 public:
  FormView(WindowSystem& system, int template_id);
  ~FormView() override;

  std::string_view KindName() const override { return "form view"; }
  // Creates the view inside `frame`, filling it, and connected to `document`
  // (may be null). False when the template is missing or faulty.
  bool Create(Frame& frame, Document* document);
  Document* document() const { return document_; }

  bool RouteCommand(Event& event) override;

  // Once the view is the frame's active view.
  virtual void OnInitialUpdate() {}

 private:
  friend class Frame;
  Document* document_ = nullptr;
};

}  // namespace ui
