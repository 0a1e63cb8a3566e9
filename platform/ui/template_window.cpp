/*
 * Turns a dialog template into a live window with its controls, and works on those controls by
 * number. The template is looked up and checked for repeated control numbers before Build uses it.
 * Build fills the child list that the check, radio, focus and key methods search. It also picks
 * the default button number, which can be replaced later and decides what Enter presses.
 */
#include "platform/ui/template_window.h"

#include <set>

#include "platform/ui/button.h"
#include "platform/ui/style.h"
#include "platform/ui/window_system.h"

namespace ui {

TemplateWindow::TemplateWindow(WindowSystem& system, int template_id)
    : Window(system), template_id_(template_id) {}

void TemplateWindow::SetDefaultId(int id) {
  default_id_ = id;
  NotifyChange(Change::kState);
}

bool TemplateWindow::IsChecked(int id) const {
  const auto* button = ItemAs<Button>(id);
  return button && button->IsChecked();
}

void TemplateWindow::Check(int id, bool on) {
  if (auto* button = ItemAs<Button>(id)) button->SetCheck(on);
}

// Buttons outside first..last keep their state; an `id` outside that range clears the whole range.
void TemplateWindow::CheckRadioButton(int first, int last, int id) {
  for (Window* child : children()) {
    auto* button = dynamic_cast<Button*>(child);
    if (button && child->id() >= first && child->id() <= last) button->SetCheck(child->id() == id);
  }
}

bool TemplateWindow::HandleDialogKey(Key key) {
  if (key == Key::kEscape) {
    const Window* cancel = Item(kIdCancel);
    if (!cancel || cancel->IsEnabled()) SendCommand(kIdCancel);
    return true;
  }
  if (key != Key::kEnter) return false;
  // A push button directly in this window takes Enter itself; with a check box focused, the
  // default button is pressed instead.
  auto* focused = dynamic_cast<Button*>(system().Focus());
  if (focused && focused->parent() == this && focused->kind() == ControlKind::kButton) {
    focused->UserClick();
    return true;
  }
  Window* target = Item(default_id_);
  auto* button = dynamic_cast<Button*>(target);
  if (!target) {
    SendCommand(default_id_);
  } else if (button && button->IsEnabled() && button->IsVisible()) {
    button->UserClick();
  }
  return true;
}

const DialogTemplate* TemplateWindow::LoadTemplate() const {
  const DialogTemplate* dialog = system().resources().FindDialog(template_id_);
  if (!dialog) return nullptr;
  std::set<int> seen;
  for (const ControlTemplate& control : dialog->controls) {
    // Item returns the first match, so a second control with the same number could not be reached;
    // kNoId may repeat.
    if (control.id != kNoId && !seen.insert(control.id).second) return nullptr;
  }
  return dialog;
}

void TemplateWindow::Build(Window* parent, const DialogTemplate& dialog, const Rect& pixels) {
  // CreateControl makes nothing in a window that is not live, so attaching comes first.
  Attach(parent, template_id_, dialog.caption, 0, pixels);
  default_id_ = kIdOk;
  for (const ControlTemplate& control : dialog.controls) {
    CreateControl(control);
    if (control.kind == ControlKind::kButton && (control.style & style::kDefault)) {
      default_id_ = control.id;
    }
  }
}

void TemplateWindow::FocusFirstControl() {
  for (Window* child : children()) {
    auto* control = dynamic_cast<Control*>(child);
    if (control && control->TakesFocus() && control->IsEnabled() && control->IsShown()) {
      system().SetFocus(*control);
      return;
    }
  }
}

}  // namespace ui
