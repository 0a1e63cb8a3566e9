#pragma once
// A window built from a dialog template of the resource chain: dialogs, form
// views and property pages. It owns the template's controls (children in
// template order), knows its default button, and takes Enter and Escape the
// way dialogs do.

#include "platform/ui/window.h"

namespace ui {

class TemplateWindow : public Window {
 public:
  TemplateWindow(WindowSystem& system, int template_id);

  int template_id() const { return template_id_; }

  // The button Enter presses: the template's style::kDefault button, else kIdOk.
  int default_id() const { return default_id_; }
  void SetDefaultId(int id);

  // Check boxes and radio buttons by number, from code (no notification).
  bool IsChecked(int id) const;
  void Check(int id, bool on);
  // Ticks `id` and clears the other radio buttons numbered first..last.
  void CheckRadioButton(int first, int last, int id);

  // Enter presses the focused push button, else the default button (a
  // disabled one does nothing; when there is no such button its command is
  // still sent). Escape sends Cancel unless a Cancel button is disabled.
  // Returns false for other keys.
  bool HandleDialogKey(Key key) override;

  // Gives the focus to the first control that takes it (enabled, shown).
  void FocusFirstControl();

 protected:
  // The template, or nullptr when the chain lacks it or it names a control
  // number twice.
  const DialogTemplate* LoadTemplate() const;
  // Makes the window live under `parent` with every control of `dialog`.
  void Build(Window* parent, const DialogTemplate& dialog, const Rect& pixels);

 private:
  int template_id_;
  int default_id_ = kIdOk;
};

}  // namespace ui
