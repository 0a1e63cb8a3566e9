#pragma once
// A window of the model: a top-level window (frame, dialog, message box,
// property sheet, file dialog) or a child (view, page, control). A window
// object exists before and after its window: Attach makes the window live,
// Destroy ends it (children first), and the object may be created again.
//
// Children are kept in creation order, which for controls is template order.
// Controls a window creates from templates are owned by it; views and pages
// are owned by their program objects and only linked here.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/backend.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/resource_module.h"
#include "platform/ui/types.h"

namespace ui {

class Control;
class WindowSystem;

class Window : public CmdTarget {
 public:
  explicit Window(WindowSystem& system);
  // Ends a window still live without calling OnDestroy: call Destroy first
  // where OnDestroy matters.
  ~Window() override;

  WindowSystem& system() const { return system_; }
  Handle handle() const { return handle_; }
  bool IsCreated() const { return handle_ != 0; }
  int id() const { return id_; }
  Window* parent() const { return parent_; }
  const std::vector<Window*>& children() const { return children_; }
  // The window without parent this one lies in; itself for a top-level one.
  Window* TopLevel();
  // "dialog", "edit", ... for dumps and diagnostics.
  virtual std::string_view KindName() const = 0;

  // The caption, or a control's contents as text.
  virtual std::u16string Text() const { return text_; }
  virtual void SetText(std::u16string_view text);
  std::uint32_t style() const { return style_; }
  bool IsEnabled() const { return enabled_; }
  // Disabling or hiding a child window that has or holds the focus takes the
  // focus away, with its kill-focus. A top-level window keeps its focus while
  // a modal window runs over it, and gets it back without notifications.
  void Enable(bool on);
  // Shown: this window's own flag. Visible: it and every parent are shown.
  bool IsShown() const { return shown_; }
  bool IsVisible() const;
  void Show(bool on);
  // Pixels, relative to the parent.
  const Rect& rect() const { return rect_; }
  void Move(const Rect& pixels);

  // The child with number `id`; nullptr when there is none.
  Window* Item(int id) const;
  template <typename T>
  T* ItemAs(int id) const {
    return dynamic_cast<T*>(Item(id));
  }
  // The control with number `id` that the user sees in this top-level window:
  // a frame looks in its view, a property sheet in its page, then in itself.
  virtual Window* FindControl(int id) const { return Item(id); }

  // Shorthands over Item(id); nothing happens, or empty, when it is missing.
  void SetItemText(int id, std::u16string_view text);
  std::u16string ItemText(int id) const;
  void EnableItem(int id, bool on);
  void ShowItem(int id, bool on);

  // Creates a control from `control` (its rectangle in dialog units) as a
  // child owned by this window. nullptr when this window is not live.
  Control* CreateControl(const ControlTemplate& control);

  // Dispatches message `message` now and returns the handler's result (0 when
  // none handled it).
  std::intptr_t Send(std::uint32_t message, std::intptr_t wparam = 0, std::intptr_t lparam = 0);
  // Queues message `message`; the next loop that looks at the queue delivers it.
  void Post(std::uint32_t message, std::intptr_t wparam = 0, std::intptr_t lparam = 0);

  // Enter or Escape pressed in a control of this window: true when the
  // window took the key (dialogs, views and sheets do; see TemplateWindow).
  virtual bool HandleDialogKey(Key /*key*/) { return false; }
  // Delete, Up or Down pressed in a control of this window, before the
  // control itself gets the key (a view may answer a key for all its fields).
  virtual void PreviewKey(Key /*key*/) {}

  // Asks the window to close; what that means is the window's OnClose.
  void Close() { OnClose(); }
  // Ends the window and every child. Nothing when it is not live.
  void Destroy();

  // This window, then the application.
  bool RouteCommand(Event& event) override;
  // A child control's notification: a click goes the command route, any
  // other notification to this window's map.
  virtual void ReceiveNotification(Event& event);

 protected:
  // Makes the window live under `parent` (nullptr: a top-level window, shown
  // only once Show(true) is called). Style bits kDisabled and kHidden set the
  // first state.
  void Attach(Window* parent, int id, std::u16string_view text, std::uint32_t style,
              const Rect& pixels);
  // Tells the backend about a change of this window.
  void NotifyChange(Change what, int index = -1);

  // Default: Destroy().
  virtual void OnClose() { Destroy(); }
  // The window is about to end; its children are still there.
  virtual void OnDestroy() {}
  // A top-level window became, or stopped being, the active window.
  virtual void OnActivate(bool /*active*/) {}
  // This control got or lost the focus within its top-level window.
  virtual void OnFocusChange(bool /*gained*/) {}
  // The window's size changed (pixels).
  virtual void OnSize(int /*width*/, int /*height*/) {}

  std::u16string text_;

 private:
  friend class WindowSystem;
  void Teardown();

  WindowSystem& system_;
  Handle handle_ = 0;
  int id_ = 0;
  Window* parent_ = nullptr;
  std::vector<Window*> children_;
  std::vector<std::unique_ptr<Control>> owned_controls_;
  std::uint32_t style_ = 0;
  bool enabled_ = true;
  bool shown_ = true;
  Rect rect_;
  Handle focus_ = 0;  // top-level windows: the control with the focus within
};

}  // namespace ui
