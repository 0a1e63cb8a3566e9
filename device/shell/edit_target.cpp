/*
 * Decides whether an edit command applies to the focused control, and runs it there. Edit fields
 * are judged by their own state; list views are asked through an event and then receive the
 * command. RunEditCommand repeats the check itself, so callers need not ask first.
 */
#include "device/shell/edit_target.h"

#include "platform/ui/edit.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window_system.h"
#include "resources/resource_ids.h"

namespace shell {
namespace {

ui::Window* FocusedControl(const ui::Window& top_level) {
  return top_level.system().FocusWithin(top_level);
}

bool IsListCommand(int command) {
  return command == res::ID_EDIT_COPY || command == res::ID_EDIT_PASTE;
}

bool CanEdit(const ui::Edit& edit, int command) {
  // Equal ends mean a bare caret with nothing selected.
  const bool selection = edit.selection_start() != edit.selection_end();
  switch (command) {
    case res::ID_EDIT_CUT:
      return selection && !edit.IsReadOnly();
    case res::ID_EDIT_COPY:
      return selection;
    case res::ID_EDIT_PASTE:
      return !edit.IsReadOnly() && !edit.system().clipboard().empty();
    case res::ID_EDIT_UNDO:
      return edit.CanUndo();
  }
  return false;
}

}  // namespace

bool CanRunEditCommand(const ui::Window& top_level, int command) {
  ui::Window* focus = FocusedControl(top_level);
  if (auto* edit = dynamic_cast<ui::Edit*>(focus)) return CanEdit(*edit, command);
  auto* list = dynamic_cast<ui::ListView*>(focus);
  if (!list || !IsListCommand(command)) return false;
  ui::CommandState state(command);
  ui::Event update{.kind = ui::EventKind::kUpdate, .id = command, .state = &state};
  if (list->RouteCommand(update)) return state.enabled();
  // With no update handler to set the state, the list is asked whether it takes the command at
  // all.
  ui::Event probe{.kind = ui::EventKind::kCommand, .id = command, .probe = true};
  return list->RouteCommand(probe);
}

void RunEditCommand(const ui::Window& top_level, int command) {
  if (!CanRunEditCommand(top_level, command)) return;
  ui::Window* focus = FocusedControl(top_level);
  if (auto* list = dynamic_cast<ui::ListView*>(focus)) {
    list->SendCommand(command);
    return;
  }
  // CanRunEditCommand lets through only edit fields and list views, so with lists handled above
  // this cast succeeds.
  auto* edit = dynamic_cast<ui::Edit*>(focus);
  switch (command) {
    case res::ID_EDIT_CUT:
      edit->Cut();
      break;
    case res::ID_EDIT_COPY:
      edit->Copy();
      break;
    case res::ID_EDIT_PASTE:
      edit->Paste();
      break;
    case res::ID_EDIT_UNDO:
      edit->Undo();
      break;
  }
}

}  // namespace shell
