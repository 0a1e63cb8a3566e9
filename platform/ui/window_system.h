#pragma once
// The window system of one user-interface thread: its windows, the focus, the
// message queue and the loops that empty it, pop-up menus, the clipboard, the
// wait cursor, and the backend that shows it all.
//
// Loops. Run() is the main loop; modal dialogs, message boxes and pop-up
// menus run nested loops (RunModalLoop). Every loop delivers the posted
// messages first, whichever loop posted them, then asks the backend for input.
// Quit(code) ends every loop, innermost first: a modal dialog then returns -1,
// a message box 0, a pop-up menu 0, and Run() returns the code. A backend that
// has no more input (WaitForInput false) ends the run the same way, and once
// ended, new dialogs and message boxes return at once without showing.
//
// Threads. Everything here runs on the one user-interface thread, except
// PostFromAnyThread.

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/resource_chain.h"
#include "platform/ui/types.h"

namespace ui {

class CmdTarget;
class Menu;
class Window;

class WindowSystem {
 public:
  // REQUIRES: `backend` and `resources` outlive this object.
  WindowSystem(Backend& backend, const ResourceChain& resources);
  ~WindowSystem();

  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  Backend& backend() const { return backend_; }
  const ResourceChain& resources() const { return resources_; }
  std::u16string LoadString(int id) const { return resources_.LoadString(id); }

  // The last target of every command route; nullptr for none.
  void SetApplication(CmdTarget* application) { application_ = application; }
  CmdTarget* application() const { return application_; }
  // The caption of message boxes that bring none of their own.
  void SetAppName(std::u16string name) { app_name_ = std::move(name); }
  const std::u16string& app_name() const { return app_name_; }

  // --- Windows
  Window* Find(Handle handle) const;
  // The program's main window: destroying it quits the run with code 0.
  // A frame or property sheet takes the place when it is empty.
  Window* main_window() const;
  void SetMainWindow(Window* window);
  // The front-most shown top-level window: what the user acts on.
  Window* TopWindow() const;
  // Brings `top_level` to the front, unless a modal window keeps it disabled;
  // the front window then becomes the active one.
  void BringToFront(Window& top_level);
  // Another program came to the front: no window of ours is active.
  void Deactivate();

  // --- Focus: one control per top-level window; the user's is the top window's.
  Window* Focus() const;
  // The control with the focus within `top_level`; nullptr for none.
  Window* FocusWithin(const Window& top_level) const;
  // Moves the focus within `control`'s top-level window: kill-focus to the
  // control that had it, then set-focus to `control`. When the kill-focus
  // handler moves the focus itself, that move stands instead. Nothing when
  // `control` has the focus already.
  void SetFocus(Window& control);
  // `control` becomes disabled or hidden: when it has the focus, the focus
  // goes to none, with its kill-focus.
  void DropFocus(Window& control);

  // --- Messages
  void Post(Window& target, std::uint32_t message, std::intptr_t wparam, std::intptr_t lparam);
  // Routes `command` from `target` once the current message is finished.
  void PostCommand(Window& target, int command);
  // Queues `task` from any thread; it runs on the user-interface thread in
  // the next loop that looks at the queue.
  void PostFromAnyThread(std::function<void()> task);
  void Quit(int exit_code);
  bool quitting() const { return quitting_; }
  // Lets a program run again on this window system once its run ended
  // (automation's restart): the ended state and exit code are cleared.
  // REQUIRES: no window is left.
  void BeginNewRun();
  int exit_code() const { return exit_code_; }
  // The main loop; returns the exit code.
  int Run();
  // A nested loop: runs until `done()` holds (true) or the run ends (false).
  bool RunModalLoop(const std::function<bool()>& done);
  // Delivers every waiting posted message without waiting for input.
  void PumpWaitingMessages();

  // --- Pop-up menus
  // Shows `menu` over `owner` after asking `owner`'s command route for the
  // state of each item, and waits for the user. Returns the command chosen,
  // 0 when dismissed; the command is then posted to `owner`'s route.
  int TrackPopupMenu(Menu& menu, Window& owner);
  Menu* open_popup() const { return popup_; }
  // The user's answer to the open pop-up menu: a command of it, or 0 to
  // dismiss it. False when no pop-up menu is open, or the command is not an
  // enabled item of it.
  bool ChoosePopupItem(int command);

  // --- Clipboard, wait cursor, dialog units
  const std::u16string& clipboard() const { return clipboard_; }
  void SetClipboard(std::u16string text) { clipboard_ = std::move(text); }
  void BeginWaitCursor();
  void EndWaitCursor();
  bool wait_cursor() const { return wait_cursor_count_ > 0; }
  Rect ToPixels(const Rect& dialog_units) const;

 private:
  friend class Window;
  Handle Register(Window& window);
  void Unregister(Window& window);
  void AddTopLevel(Window& window);
  void RemoveTopLevel(Window& window);
  void RaiseTopLevel(Window& window);
  void UpdateActive();
  bool DeliverOnePosted();

  Backend& backend_;
  const ResourceChain& resources_;
  CmdTarget* application_ = nullptr;
  std::u16string app_name_;

  std::unordered_map<Handle, Window*> windows_;
  Handle next_handle_ = 1;
  std::vector<Window*> top_levels_;  // back to front
  Handle main_window_ = 0;
  Handle active_ = 0;
  bool deactivated_ = false;

  std::mutex queue_mutex_;
  std::deque<std::function<void()>> queue_;
  bool quitting_ = false;
  int exit_code_ = 0;

  Menu* popup_ = nullptr;
  int popup_choice_ = -1;

  std::u16string clipboard_;
  int wait_cursor_count_ = 0;
};

}  // namespace ui
