/*
 * Joins a menu, a command bar, accelerators and one view into a window that runs commands.
 * Accelerators go through ExecuteCommand, which asks CommandStatus before it sends anything;
 * UpdateCommandBar uses the same query for its buttons. Routed events are offered to the view
 * before the frame's own handling. The view is owned here, and is replaced or dropped through
 * DestroyView.
 */
#include "platform/ui/frame.h"

#include "platform/ui/document.h"
#include "platform/ui/window_system.h"

namespace ui {

Frame::Frame(WindowSystem& system) : Window(system) {}

Frame::~Frame() { Destroy(); }

bool Frame::Create(std::u16string_view title, int menu_id, int accelerators_id, int width,
                   int height) {
  if (IsCreated()) return false;
  const ResourceChain& resources = system().resources();
  const MenuTemplate* menu = menu_id ? resources.FindMenu(menu_id) : nullptr;
  menu_ = menu ? Menu::FromTemplate(menu->items) : nullptr;
  // Points into the resource chain and is not owned, so the table must stay alive as long as the
  // frame uses it.
  accelerators_ = accelerators_id ? resources.FindAccelerators(accelerators_id) : nullptr;
  Attach(nullptr, 0, title, 0, Rect{0, 0, width, height});
  if (!system().main_window()) system().SetMainWindow(this);
  return true;
}

bool Frame::SetView(std::unique_ptr<FormView> view, Document* document) {
  // The old view goes first, even if the new one then fails to be created.
  DestroyView();
  if (!view || !view->Create(*this, document)) return false;
  // Stored before the initial update, so that active_view() and FindControl already find the new
  // view from within it.
  view_ = std::move(view);
  view_->OnInitialUpdate();
  // view_ is tested again because OnInitialUpdate is overridable code that can reach DestroyView.
  if (view_ && !system().FocusWithin(*this)) view_->FocusFirstControl();
  return true;
}

void Frame::DestroyView() {
  if (!view_) return;
  view_->Destroy();
  view_.reset();
}

Window* Frame::FindControl(int id) const {
  // The view's controls come first: an id used in both view and frame finds the view's.
  Window* control = view_ ? view_->Item(id) : nullptr;
  return control ? control : Item(id);
}

bool Frame::RouteCommand(Event& event) {
  return (view_ && view_->RouteCommand(event)) || Window::RouteCommand(event);
}

CommandState Frame::CommandStatus(int command) { return QueryCommandState(*this, command); }

bool Frame::AddCommandBarButtons(int bitmap_id, std::span<const CommandBarButton> buttons) {
  const BitmapTemplate* bitmap = system().resources().FindBitmap(bitmap_id);
  // Counted before adding, so that only the new entries are announced: with 3 present and 2 added,
  // indices 3 and 4.
  const int first = static_cast<int>(command_bar_.entries().size());
  if (!bitmap || !command_bar_.Add(*bitmap, buttons)) return false;
  for (int index = first; index < static_cast<int>(command_bar_.entries().size()); ++index) {
    NotifyChange(Change::kItemAdded, index);
  }
  return true;
}

void Frame::UpdateCommandBar() {
  const auto& entries = command_bar_.entries();
  for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
    const CommandBarButton button = entries[static_cast<std::size_t>(index)].button;
    if (button.IsSeparator()) continue;
    const CommandState state = CommandStatus(button.command);
    // A bar entry keeps its place when its command is removed; it is merely disabled, unlike a
    // menu item, which is left out.
    if (command_bar_.SetEnabled(index, state.enabled() && !state.removed())) {
      NotifyChange(Change::kItemChanged, index);
    }
  }
}

void Frame::UpdateMenu() {
  if (menu_) menu_->Update(*this);
}

bool Frame::ExecuteCommand(int command) {
  // Asked afresh for each command, so the result does not depend on when the menu or bar was last
  // updated.
  const CommandState state = CommandStatus(command);
  if (!state.enabled() || state.removed()) return false;
  SendCommand(command);
  return true;
}

bool Frame::TranslateAccelerator(Key key, std::uint8_t modifiers) {
  if (!accelerators_) return false;
  for (const AcceleratorTemplate& entry : accelerators_->entries) {
    if (entry.key == key && entry.modifiers == modifiers) {
      // The result is ignored on purpose of the key: a match uses up the key even when its command
      // is disabled. The first matching entry wins.
      ExecuteCommand(entry.command);
      return true;
    }
  }
  return false;
}

void Frame::Resize(int width, int height) { Move(Rect{rect().x, rect().y, width, height}); }

void Frame::OnSize(int width, int height) {
  // The view's rectangle is relative to the frame, hence the origin 0, 0 wherever the frame lies.
  if (view_) view_->Move(Rect{0, 0, width, height});
}

void Frame::OnDestroy() { DestroyView(); }

}  // namespace ui
