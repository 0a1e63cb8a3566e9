/*
 * Runs the life of a window, from going live to teardown, with its state, child lookup and event
 * routing. Attach registers a handle and links the window to its parent or the top-level list; a
 * nonzero handle is what counts as live. Setters work before that too, but the backend hears of
 * changes only while the window is live. Teardown undoes the links, children first, and leaves the
 * object ready to be attached again.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/ui/control.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/style.h"
#include "platform/ui/window_system.h"

namespace ui {

Window::Window(WindowSystem& system) : system_(system) {}

// The derived parts are already gone here, so a virtual OnDestroy could no longer reach them.
Window::~Window() { Teardown(); }

Window* Window::TopLevel() {
  Window* window = this;
  while (window->parent_) window = window->parent_;
  return window;
}

void Window::SetText(std::u16string_view text) {
  text_ = text;
  NotifyChange(Change::kText);
}

void Window::Enable(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  NotifyChange(Change::kEnabled);
  if (!on && IsCreated() && parent_) system_.DropFocus(*this);
}

bool Window::IsVisible() const {
  for (const Window* window = this; window; window = window->parent_) {
    if (!window->shown_) return false;
  }
  return true;
}

void Window::Show(bool on) {
  if (shown_ == on) return;
  shown_ = on;
  NotifyChange(Change::kVisible);
  if (!IsCreated()) return;
  // Showing or hiding a top-level window can change which one is active; a hidden child only has
  // to give up the focus.
  if (!parent_) {
    if (on) system_.RaiseTopLevel(*this);
    system_.UpdateActive();
  } else if (!on) {
    system_.DropFocus(*this);
  }
}

void Window::Move(const Rect& pixels) {
  // Compared before rect_ is overwritten. A move without a new size still reaches the backend but
  // does not call OnSize.
  const bool resized = pixels.width != rect_.width || pixels.height != rect_.height;
  rect_ = pixels;
  NotifyChange(Change::kRect);
  if (resized) OnSize(rect_.width, rect_.height);
}

Window* Window::Item(int id) const {
  // The earliest created child wins when a number repeats, as kNoId may.
  for (Window* child : children_) {
    if (child->id_ == id) return child;
  }
  return nullptr;
}

void Window::SetItemText(int id, std::u16string_view text) {
  if (Window* item = Item(id)) item->SetText(text);
}

std::u16string Window::ItemText(int id) const {
  const Window* item = Item(id);
  return item ? item->Text() : std::u16string();
}

void Window::EnableItem(int id, bool on) {
  if (Window* item = Item(id)) item->Enable(on);
}

void Window::ShowItem(int id, bool on) {
  if (Window* item = Item(id)) item->Show(on);
}

Control* Window::CreateControl(const ControlTemplate& control) {
  if (!IsCreated()) return nullptr;
  // Ownership is taken before the control is created; the pointer stays valid when the vector
  // grows, since the vector holds unique_ptrs.
  owned_controls_.push_back(MakeControl(system_, control.kind));
  Control* created = owned_controls_.back().get();
  created->CreateFrom(*this, control);
  return created;
}

std::intptr_t Window::Send(std::uint32_t message, std::intptr_t wparam, std::intptr_t lparam) {
  Event event{.kind = EventKind::kMessage, .message = message, .wparam = wparam, .lparam = lparam};
  Dispatch(event);
  return event.result;
}

void Window::Post(std::uint32_t message, std::intptr_t wparam, std::intptr_t lparam) {
  system_.Post(*this, message, wparam, lparam);
}

void Window::Destroy() {
  if (!IsCreated()) return;
  OnDestroy();
  Teardown();
}

bool Window::RouteCommand(Event& event) {
  if (Dispatch(event)) return true;
  CmdTarget* application = system_.application();
  return application && application->Dispatch(event);
}

void Window::ReceiveNotification(Event& event) {
  if (event.code == Notify::kClicked) {
    // A click is rewritten in place as a command. The event is passed by reference, so the sender
    // can read what a handler stored in it.
    event.kind = EventKind::kCommand;
    RouteCommand(event);
    return;
  }
  Dispatch(event);
}

void Window::Attach(Window* parent, int id, std::u16string_view text, std::uint32_t style,
                    const Rect& pixels) {
  // Registering comes first because the handle makes the window live; the backend is told last,
  // when parent, text, style and rectangle are all set.
  handle_ = system_.Register(*this);
  parent_ = parent;
  id_ = id;
  text_ = text;
  style_ = style;
  enabled_ = !(style & style::kDisabled);
  shown_ = parent ? !(style & style::kHidden) : false;
  rect_ = pixels;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    system_.AddTopLevel(*this);
  }
  system_.backend().OnCreated(*this);
}

void Window::NotifyChange(Change what, int index) {
  if (IsCreated()) system_.backend().OnChanged(*this, what, index);
}

void Window::Teardown() {
  if (!IsCreated()) return;
  // Each child erases itself from children_ as it ends, so the loop runs over a copy, newest child
  // first.
  const std::vector<Window*> children = children_;
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Destroy();
  // The owned controls have ended by now, so their destructors find nothing left to tear down.
  owned_controls_.clear();
  system_.backend().OnDestroyed(*this);
  // The top-level window is found through parent_, so its focus must be cleared before the links
  // are cut.
  Window* top = TopLevel();
  if (top->focus_ == handle_) top->focus_ = 0;
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    system_.RemoveTopLevel(*this);
  }
  system_.Unregister(*this);
  handle_ = 0;
  parent_ = nullptr;
  focus_ = 0;
}

}  // namespace ui
