#pragma once
// A control of a dialog, form view or page. Its notifications go first to its
// hook, when the program attached one (the program's own class for this
// control, like a subclass), then to its parent. A hook consumes what its map
// handles unless the handler sets event.pass_on.
//
// The User... functions of the control classes are the model's input: what a
// user does. A backend calls them for real input, automation for scripted
// input. They assume the control is enabled and visible and do not move the
// focus; the caller does that first, as a user's tap would.

#include "platform/ui/window.h"

namespace ui {

class ControlHook;

class Control : public Window {
 public:
  Control(WindowSystem& system, ControlKind kind);
  ~Control() override;

  ControlKind kind() const { return kind_; }
  std::string_view KindName() const override { return ui::KindName(kind_); }
  // Whether the user can give this control the focus.
  virtual bool TakesFocus() const { return true; }

  ControlHook* hook() const { return hook_; }

  // Commands sent to the control go to its hook.
  bool RouteCommand(Event& event) override;

  // Makes the control live from its template (rectangle in dialog units).
  void CreateFrom(Window& parent, const ControlTemplate& control);

 protected:
  // +1 for the Down arrow, -1 for Up, 0 for any other key: how list
  // selections move.
  static int ArrowStep(Key key) { return key == Key::kDown ? 1 : key == Key::kUp ? -1 : 0; }
  // Called once the control is live, to take what else the template says.
  virtual void OnCreated(const ControlTemplate& /*control*/) {}
  // A notification of kind `code` with this control as sender.
  Event MakeNotification(Notify code) const;
  // Sends `event` to the hook, then (unless consumed) to the parent.
  void NotifyParent(Event& event);
  void NotifyParent(ui::Notify code);
  void OnFocusChange(bool gained) override;

 private:
  friend class ControlHook;
  ControlKind kind_;
  ControlHook* hook_ = nullptr;
};

}  // namespace ui
