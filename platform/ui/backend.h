#pragma once
// The seam between the window model and what shows it. The model tells its
// backend about every change; the backend turns what the user does into the
// model's input functions (Button::UserClick, Edit::UserType, ...), which are
// the same functions automation calls. Changes made by code arrive here only;
// a backend applies them to its widgets without reporting them back, so each
// notification reaches the program exactly once.
//
// The headless backend keeps nothing beyond the model. A real backend builds
// widgets in OnCreated, updates them in OnChanged and runs its own event
// processing inside WaitForInput.

#include <filesystem>
#include <string>
#include <string_view>

namespace ui {

class Menu;
class Window;

enum class Change {
  kText,  // text or caption
  kEnabled,
  kVisible,
  kRect,
  kState,        // check, selection, position, value, read-only, default button
  kItemAdded,    // index = the new item (list, combo, list view row, tab, command-bar entry)
  kItemRemoved,  // index = the removed item
  kItemChanged,  // index = the item whose text, data, state or colours changed (also a
                 // command-bar button's enabled state)
  kItemsReset,   // every item changed (cleared, sorted)
  kColumns,      // list view columns
  kFocus,        // the window got the focus (from another within its top window)
  kActive,       // a top-level window became the active one
  kRedraw,       // a list resumed drawing after suspending it
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::string_view Name() const = 0;

  // `window` exists, with its parent linked; its children follow.
  virtual void OnCreated(Window& window) = 0;
  // `window` is about to go; its children went first.
  virtual void OnDestroyed(Window& window) = 0;
  // `index` names the item for item changes, else -1.
  virtual void OnChanged(Window& window, Change what, int index) = 0;
  // The pop-up menu `menu` opened over `owner`; the model waits for a choice.
  virtual void OnPopupMenu(Menu& menu, Window& owner) = 0;
  virtual void OnWaitCursor(bool on) = 0;

  // Called when every loop of the model has nothing to do: returns once at
  // least one input was delivered to the model, or false when no input will
  // ever come (every loop then ends, as when the program quits).
  virtual bool WaitForInput() = 0;
  // Another thread posted a message: a backend blocked in WaitForInput should
  // return soon. The headless backend ignores it: automation delivers such
  // messages at its next step, which keeps runs deterministic.
  virtual void Wake() = 0;
  // Shows every change made so far without taking any input: a long
  // operation calls it between its steps so its progress can be seen.
  virtual void Repaint() {}

  // Pixels per dialog unit, times 4 horizontally and times 8 vertically
  // (the average character's width and height in pixels).
  virtual int CharWidth() const = 0;
  virtual int CharHeight() const = 0;

  // Draws the main window into a PNG file; false, with `*error`, when this
  // backend cannot.
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string* error) = 0;
};

}  // namespace ui
