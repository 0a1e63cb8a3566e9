/*
 * Finds the control a step acts on and moves the focus to it as a user would. The lookups write
 * verdict when they fail and leave it alone on success, so a step has to set Ok itself once its
 * checks pass.
 */
#include "platform/ui/automation/step_support.h"

#include "platform/ui/automation/window_dump.h"
#include "platform/ui/edit.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_system.h"

namespace ui::steps {

Window* FindControl(WindowSystem& system, int id, bool usable, Status& verdict) {
  const std::string wanted = "control " + std::to_string(id);
  Window* top = system.TopWindow();
  if (system.open_popup()) {
    verdict = Status::Failed(wanted, "a pop-up menu open");
    return nullptr;
  }
  // top may be null here; DescribeWindow gets it either way, to say what was found instead.
  if (!top || dynamic_cast<MessageBox*>(top) || dynamic_cast<FileDialog*>(top)) {
    verdict = Status::Failed(wanted, DescribeWindow(top));
    return nullptr;
  }
  Window* control = top->FindControl(id);
  if (!control) {
    verdict = Status::Failed(wanted + " in " + DescribeWindow(top), "no such control");
    return nullptr;
  }
  return !usable || CheckUsable(*control, verdict) ? control : nullptr;
}

bool CheckUsable(const Window& window, Status& verdict) {
  const std::string wanted = std::string(window.KindName()) + " " + std::to_string(window.id());
  if (!window.IsVisible()) {
    verdict = Status::Failed(wanted + " visible", "it hidden");
    return false;
  }
  if (!window.IsEnabled()) {
    verdict = Status::Failed(wanted + " enabled", "it disabled");
    return false;
  }
  return true;
}

Control* Tap(WindowSystem& system, Control& control) {
  // Moving the focus can run handlers that destroy the control, so the handle is taken first and
  // the pointer is afterwards compared, not dereferenced, until Find confirms it.
  const Handle handle = control.handle();
  const bool had_focus = system.Focus() == &control;
  if (control.TakesFocus()) system.SetFocus(control);
  if (system.Find(handle) != &control) return nullptr;
  auto* edit = dynamic_cast<Edit*>(&control);
  // An edit that already had the focus keeps its caret, so a second tap does not move the place
  // where typing goes on.
  if (edit && !had_focus && system.Focus() == edit) edit->UserPlaceCaretAtEnd();
  return &control;
}

}  // namespace ui::steps
