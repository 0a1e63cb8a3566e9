#pragma once
// The answer to a command-update query: what a menu item shows for a command.

namespace ui {

class CmdTarget;

class CommandState {
 public:
  explicit CommandState(int command) : command_(command) {}

  int command() const { return command_; }
  void Enable(bool on = true) { enabled_ = on; }
  void SetCheck(bool on = true) { checked_ = on; }
  // Leaves the item out of the menu while it shows.
  void Remove() { removed_ = true; }

  bool enabled() const { return enabled_; }
  bool checked() const { return checked_; }
  bool removed() const { return removed_; }

 private:
  int command_;
  bool enabled_ = true;
  bool checked_ = false;
  bool removed_ = false;
};

// Asks `route` for the state of `command`. When no update handler answers,
// the command is enabled exactly when some target on the route handles it.
CommandState QueryCommandState(CmdTarget& route, int command);

}  // namespace ui
