#pragma once
// Modal message boxes. A box shows over the top window, which stays disabled
// meanwhile, and runs its own loop until the user presses a button. It keeps
// the number of the string its text came from, when it was loaded by number.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

enum class Buttons : std::uint8_t { kOk, kOkCancel, kYesNo, kYesNoCancel };
enum class Icon : std::uint8_t { kNone, kInformation, kExclamation, kQuestion, kError };

// Shows a message box with `text`, made from string `string_id` of the
// resource chain (0: from no string), and returns the button pressed (kIdOk,
// kIdCancel, kIdYes, kIdNo); 0 when the run is ending. An empty caption shows
// the application's name.
int ShowMessageText(WindowSystem& system, int string_id, std::u16string_view text,
                    std::u16string_view caption, Buttons buttons, Icon icon = Icon::kNone);
// The same with string `string_id` of the resource chain as text, its %1...
// filled from `args`, and the application's name as caption.
int ShowMessage(WindowSystem& system, int string_id, Buttons buttons, Icon icon = Icon::kNone,
                std::initializer_list<std::u16string_view> args = {});

// The box while it shows, as automation and backends see it.
class MessageBox : public Window {
 public:
  ~MessageBox() override;

  std::string_view KindName() const override { return "message box"; }
  // Text() is the caption; message() the text shown.
  const std::u16string& message() const { return message_; }
  int string_id() const { return string_id_; }
  Icon icon() const { return icon_; }
  // The buttons' numbers, in the order they show.
  const std::vector<int>& answers() const { return answers_; }

  // Input: false when the box has no such button.
  bool UserAnswer(int answer);
  // Escape or the close box: Cancel, or OK on a box with OK alone; false
  // when the box offers neither.
  bool UserEscape();

 protected:
  void OnClose() override { UserEscape(); }

 private:
  friend int ShowMessageText(WindowSystem&, int, std::u16string_view, std::u16string_view,
                             Buttons, Icon);
  friend int ShowMessage(WindowSystem&, int, Buttons, Icon,
                         std::initializer_list<std::u16string_view>);
  MessageBox(WindowSystem& system, std::u16string message, int string_id, Buttons buttons,
             Icon icon);
  int Run(std::u16string_view caption);

  std::u16string message_;
  int string_id_;
  Icon icon_;
  std::vector<int> answers_;
  int answer_ = 0;
};

}  // namespace ui
