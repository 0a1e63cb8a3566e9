/*
 * Connects a control to its parent window and to an optional hook. Derived classes report through
 * NotifyParent, which offers the event to the hook first and then to the parent.
 */
#include "platform/ui/control.h"

#include "platform/ui/control_hook.h"
#include "platform/ui/window_system.h"

namespace ui {

Control::Control(WindowSystem& system, ControlKind kind) : Window(system), kind_(kind) {}

Control::~Control() {
  // The hook may outlive the control; without this its Detach would write to a destroyed object.
  if (hook_) hook_->control_ = nullptr;
}

bool Control::RouteCommand(Event& event) { return hook_ && hook_->Dispatch(event); }

void Control::CreateFrom(Window& parent, const ControlTemplate& control) {
  // Attach comes first, so OnCreated runs with the number, text and style already in place.
  Attach(&parent, control.id, control.text, control.style, system().ToPixels(control.rect));
  OnCreated(control);
}

Event Control::MakeNotification(ui::Notify code) const {
  return Event{
      .kind = EventKind::kNotify, .id = id(), .code = code, .sender = const_cast<Control*>(this)};
}

void Control::NotifyParent(Event& event) {
  if (hook_ && hook_->Dispatch(event) && !event.pass_on) return;
  if (parent()) parent()->ReceiveNotification(event);
}

void Control::NotifyParent(ui::Notify code) {
  Event event = MakeNotification(code);
  NotifyParent(event);
}

void Control::OnFocusChange(bool gained) {
  NotifyParent(gained ? Notify::kSetFocus : Notify::kKillFocus);
}

}  // namespace ui
