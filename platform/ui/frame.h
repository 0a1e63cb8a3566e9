#pragma once
// The main frame of a document program: title, menu bar, a command bar of
// buttons under it, accelerators and one form view at a time, which fills it. Commands go to the active view and
// its document, then the frame, then the application. Closing destroys the
// frame; as the main window, that ends the run.

#include <memory>
#include <span>

#include "platform/ui/command_bar.h"
#include "platform/ui/command_state.h"
#include "platform/ui/form_view.h"
#include "platform/ui/menu.h"

namespace ui {

class Frame : public Window {
 public:
  explicit Frame(WindowSystem& system);
  ~Frame() override;

  std::string_view KindName() const override { return "frame"; }

  // Creates the frame, hidden, `width` x `height` pixels, with menu `menu_id`
  // and accelerator table `accelerators_id` (0, or a number the chain lacks:
  // none). The frame becomes the main window when there is none. False when it
  // is live already.
  bool Create(std::u16string_view title, int menu_id, int accelerators_id, int width, int height);

  Menu* menu() const { return menu_.get(); }
  const CommandBar& command_bar() const { return command_bar_; }
  // Appends `buttons` to the command bar, their images from bitmap
  // `bitmap_id`; the backend hears of each new entry (Change::kItemAdded).
  // False, adding nothing, when the chain lacks the bitmap or a button's
  // image lies outside it.
  bool AddCommandBarButtons(int bitmap_id, std::span<const CommandBarButton> buttons);
  // Command update for every button of the command bar; the backend hears of
  // each button whose state changed (Change::kItemChanged).
  void UpdateCommandBar();
  FormView* active_view() const { return view_.get(); }
  // Destroys the active view, then creates `view` in its place, sends it its
  // initial update and, unless that placed the focus, focuses its first
  // control. False, leaving the frame without view, when `view` cannot be
  // created.
  bool SetView(std::unique_ptr<FormView> view, Document* document);
  void DestroyView();

  Window* FindControl(int id) const override;
  bool RouteCommand(Event& event) override;

  // The state a menu item of `command` shows (command update); removed()
  // means left out of the menu.
  CommandState CommandStatus(int command);
  // Command update for every item of the menu bar, as before it shows.
  void UpdateMenu();
  // Routes `command` as a click on its menu item or command-bar button; false, doing nothing, when
  // command update disables it or leaves it out.
  bool ExecuteCommand(int command);
  // The accelerator matching `key` and `modifiers` runs as ExecuteCommand;
  // false when none matches.
  bool TranslateAccelerator(Key key, std::uint8_t modifiers);

  // The user's or the program's new size, in pixels.
  void Resize(int width, int height);

 protected:
  // The view fills the frame.
  void OnSize(int width, int height) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Menu> menu_;
  CommandBar command_bar_;
  const AcceleratorTable* accelerators_ = nullptr;
  std::unique_ptr<FormView> view_;
};

}  // namespace ui
