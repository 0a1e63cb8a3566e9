#pragma once
// What reaches a message map: a command, a command-update query, a control's
// notification, or a numbered window message.

#include <cstdint>

#include "platform/ui/types.h"

namespace ui {

class CommandState;
class Window;

enum class EventKind : std::uint8_t {
  kCommand,  // menu item, accelerator, or a button's click (the button's number)
  kUpdate,   // asks a command's state before a menu shows
  kNotify,   // a control tells its parent what happened
  kMessage,  // a numbered message, sent or posted
};

// Notifications. Which ones code-made changes send and which come from the
// user only is stated at each control's class.
enum class Notify : std::uint8_t {
  kClicked,      // button, check box, radio (reaches the parent as a command)
  kChange,       // edit: the text changed
  kEditChange,   // editable combo box: the user changed the text
  kSetFocus,     // any control got the focus
  kKillFocus,    // any control lost the focus
  kSelChange,    // combo, list box, tab strip: the selection changed
  kSelChanging,  // tab strip: about to change; a handler may refuse
  kDropDown,     // combo box or date picker opens its list or calendar
  kCloseUp,      // ... and closes it
  kDblClick,     // list view row or list box item
  kItemChanged,  // list view: an item's state bits changed
  kColumnClick,  // list view: a header was clicked
  kKeyDown,      // list view: a key was pressed
  kDateChange,   // date picker: the value changed
  kDeltaPos,     // up-down: about to move by `delta`; a handler may refuse
};

struct Event {
  EventKind kind = EventKind::kCommand;
  int id = 0;                      // the command, or the notifying control's number
  Notify code = Notify::kClicked;  // kNotify
  std::uint32_t message = 0;       // kMessage
  Window* sender = nullptr;        // the notifying or clicked control
  int index = -1;                  // row, item or tab concerned
  int column = -1;                 // kColumnClick
  Key key = Key::kNone;            // kKeyDown
  std::uint32_t old_state = 0;     // kItemChanged: ListView state bits
  std::uint32_t new_state = 0;
  int delta = 0;             // kDeltaPos
  std::intptr_t wparam = 0;  // kMessage parameters
  std::intptr_t lparam = 0;
  CommandState* state = nullptr;  // kUpdate
  std::intptr_t result = 0;       // kMessage: the handler's answer
  bool refuse = false;            // kSelChanging, kDeltaPos: keep things as they are
  bool pass_on = false;           // a control hook lets the parent see it too
  bool probe = false;             // only ask whether a handler exists
};

}  // namespace ui
