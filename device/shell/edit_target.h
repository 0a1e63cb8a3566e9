#pragma once
// The edit commands (cut 57635, copy 57634, paste 57637, undo 57643) for the
// control that has the keyboard focus in `top_level`. An edit field takes
// them as edit messages, each allowed only where it makes sense (a selection
// to cut or copy, a writable field, text on the clipboard, a step to undo).
// A list view gets copy and paste as commands of its own: their state and
// the command itself go to the list's program object, which decides.
// Anything else with the focus takes none of them.

namespace ui {
class Window;
}

namespace shell {

bool CanRunEditCommand(const ui::Window& top_level, int command);
// Runs `command` when CanRunEditCommand allows it.
void RunEditCommand(const ui::Window& top_level, int command);

}  // namespace shell
