/*
 * Keeps track of one thread's windows by handle, their stacking order, focus and activation, and
 * runs queued tasks in loops that may nest. Focus, activation, the main window and queued messages
 * are held as handles, so a window unregistered in the meantime just fails Find. BringToFront,
 * Deactivate and RemoveTopLevel all end in UpdateActive, which notifies windows only when the
 * front shown window differs from active_. Post and PostCommand wrap their work in a closure for
 * PostFromAnyThread, and DeliverOnePosted later runs it for whichever loop is innermost.
 */
#include "platform/ui/window_system.h"

#include <algorithm>

#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace ui {

WindowSystem::WindowSystem(Backend& backend, const ResourceChain& resources)
    : backend_(backend), resources_(resources) {}

WindowSystem::~WindowSystem() = default;

Window* WindowSystem::Find(Handle handle) const {
  auto found = windows_.find(handle);
  return found == windows_.end() ? nullptr : found->second;
}

Window* WindowSystem::main_window() const { return Find(main_window_); }

void WindowSystem::SetMainWindow(Window* window) { main_window_ = window ? window->handle() : 0; }

Window* WindowSystem::TopWindow() const {
  for (auto window = top_levels_.rbegin(); window != top_levels_.rend(); ++window) {
    if ((*window)->IsShown()) return *window;
  }
  return nullptr;
}

void WindowSystem::BringToFront(Window& top_level) {
  deactivated_ = false;
  if (top_level.IsEnabled()) RaiseTopLevel(top_level);
  UpdateActive();
}

void WindowSystem::Deactivate() {
  deactivated_ = true;
  UpdateActive();
}

Window* WindowSystem::Focus() const {
  Window* top = TopWindow();
  return top ? FocusWithin(*top) : nullptr;
}

Window* WindowSystem::FocusWithin(const Window& top_level) const { return Find(top_level.focus_); }

void WindowSystem::SetFocus(Window& control) {
  Window* top = control.TopLevel();
  if (top->focus_ == control.handle()) return;
  if (Window* previous = Find(top->focus_)) {
    // Cleared before the handler runs, so that a nonzero focus_ afterwards can only mean that a
    // focus was set during the call.
    top->focus_ = 0;
    previous->OnFocusChange(false);
    if (top->focus_ != 0) return;  // the kill-focus handler moved the focus itself
  }
  // Tested after the kill-focus handler, which may have destroyed `control`; the focus then stays
  // at none.
  if (!control.IsCreated()) return;
  top->focus_ = control.handle();
  control.NotifyChange(Change::kFocus);
  control.OnFocusChange(true);
}

// Walks up from the focused window, so disabling or hiding a parent also takes the focus from a
// control nested in it.
void WindowSystem::DropFocus(Window& control) {
  Window* top = control.TopLevel();
  Window* focus = Find(top->focus_);
  for (Window* window = focus; window; window = window->parent()) {
    if (window != &control) continue;
    top->focus_ = 0;
    focus->OnFocusChange(false);
    return;
  }
}

void WindowSystem::Post(Window& target, std::uint32_t message, std::intptr_t wparam,
                        std::intptr_t lparam) {
  // The closure keeps the handle, not the reference: if the window is gone when the task runs,
  // Find returns null and the message is dropped.
  const Handle handle = target.handle();
  PostFromAnyThread([this, handle, message, wparam, lparam] {
    if (Window* window = Find(handle)) window->Send(message, wparam, lparam);
  });
}

void WindowSystem::PostCommand(Window& target, int command) {
  const Handle handle = target.handle();
  PostFromAnyThread([this, handle, command] {
    if (Window* window = Find(handle)) window->SendCommand(command);
  });
}

void WindowSystem::PostFromAnyThread(std::function<void()> task) {
  {
    std::lock_guard lock(queue_mutex_);
    queue_.push_back(std::move(task));
  }
  backend_.Wake();
}

void WindowSystem::Quit(int exit_code) {
  // The first call wins: a later one cannot change the exit code until BeginNewRun clears the
  // state.
  if (quitting_) return;
  quitting_ = true;
  exit_code_ = exit_code;
}

void WindowSystem::BeginNewRun() {
  quitting_ = false;
  exit_code_ = 0;
}

int WindowSystem::Run() {
  RunModalLoop([] { return false; });
  return exit_code_;
}

bool WindowSystem::RunModalLoop(const std::function<bool()>& done) {
  while (!done()) {
    // One task per pass, so done() is asked again after each. quitting_ counts only once the queue
    // is empty: tasks queued before Quit still run, unless done() holds first.
    if (DeliverOnePosted()) continue;
    if (quitting_) return false;
    if (!backend_.WaitForInput()) {
      Quit(exit_code_);
      return false;
    }
  }
  return true;
}

void WindowSystem::PumpWaitingMessages() {
  while (DeliverOnePosted()) {
  }
}

int WindowSystem::TrackPopupMenu(Menu& menu, Window& owner) {
  if (quitting_ || popup_) return 0;
  menu.Update(owner);
  popup_ = &menu;
  popup_choice_ = -1;
  backend_.OnPopupMenu(menu, owner);
  const Handle owner_handle = owner.handle();
  RunModalLoop([this] { return popup_choice_ >= 0; });
  // A loop ended by Quit leaves the choice at -1, which becomes 0 here, the same result as a
  // dismissal.
  const int command = std::max(popup_choice_, 0);
  popup_ = nullptr;
  popup_choice_ = -1;
  Window* still_there = Find(owner_handle);
  if (command && still_there) PostCommand(*still_there, command);
  return command;
}

bool WindowSystem::ChoosePopupItem(int command) {
  if (!popup_) return false;
  if (command != 0) {
    const Menu::Item* item = popup_->FindCommand(command);
    if (!item || !item->shown || !item->enabled) return false;
  }
  popup_choice_ = command;
  return true;
}

void WindowSystem::BeginWaitCursor() {
  if (wait_cursor_count_++ == 0) backend_.OnWaitCursor(true);
}

void WindowSystem::EndWaitCursor() {
  if (wait_cursor_count_ == 0) return;
  if (--wait_cursor_count_ == 0) backend_.OnWaitCursor(false);
}

// Multiplies before dividing to lose less to integer truncation: with a character width of 6, 155
// units give 930 / 4 = 232 pixels, while 155 / 4 * 6 would give 228.
Rect WindowSystem::ToPixels(const Rect& dialog_units) const {
  const int cx = backend_.CharWidth();
  const int cy = backend_.CharHeight();
  return Rect{dialog_units.x * cx / 4, dialog_units.y * cy / 8, dialog_units.width * cx / 4,
              dialog_units.height * cy / 8};
}

Handle WindowSystem::Register(Window& window) {
  const Handle handle = next_handle_++;
  windows_[handle] = &window;
  return handle;
}

void WindowSystem::Unregister(Window& window) { windows_.erase(window.handle()); }

void WindowSystem::AddTopLevel(Window& window) { top_levels_.push_back(&window); }

void WindowSystem::RemoveTopLevel(Window& window) {
  std::erase(top_levels_, &window);
  if (window.handle() == main_window_) {
    main_window_ = 0;
    Quit(0);
  }
  if (window.handle() == active_) active_ = 0;
  UpdateActive();
}

void WindowSystem::RaiseTopLevel(Window& window) {
  std::erase(top_levels_, &window);
  top_levels_.push_back(&window);
}

void WindowSystem::UpdateActive() {
  Window* top = deactivated_ ? nullptr : TopWindow();
  const Handle now = top ? top->handle() : 0;
  if (now == active_) return;
  Window* previous = Find(active_);
  active_ = now;
  if (previous) previous->OnActivate(false);
  // OnActivate(false) may itself change the active window; the nested UpdateActive has then done
  // its own notifying, and this outdated activation is skipped.
  if (top && active_ == now) {
    top->NotifyChange(Change::kActive);
    top->OnActivate(true);
  }
}

bool WindowSystem::DeliverOnePosted() {
  std::function<void()> task;
  {
    std::lock_guard lock(queue_mutex_);
    if (queue_.empty()) return false;
    task = std::move(queue_.front());
    queue_.pop_front();
  }
  // Runs with the mutex released, because the task may post again and std::mutex is not recursive.
  task();
  return true;
}

}  // namespace ui
