/*
 * Shows a message in a window of its own and blocks in a modal loop until answer_ is no longer 0.
 * Both free functions build a box on the stack and call Run, which attaches, shows, waits and
 * destroys. UserAnswer, called directly or through UserEscape, sets answer_ and so lets the loop
 * end.
 */
#include "platform/ui/message_box.h"

#include <algorithm>

#include "platform/ui/format_text.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

std::vector<int> AnswersOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return {kIdOk};
    case Buttons::kOkCancel:
      return {kIdOk, kIdCancel};
    case Buttons::kYesNo:
      return {kIdYes, kIdNo};
    case Buttons::kYesNoCancel:
      return {kIdYes, kIdNo, kIdCancel};
  }
  // Reached only by a value outside the enumeration, which gets a box with OK alone.
  return {kIdOk};
}

}  // namespace

int ShowMessageText(WindowSystem& system, int string_id, std::u16string_view text,
                    std::u16string_view caption, Buttons buttons, Icon icon) {
  MessageBox box(system, std::u16string(text), string_id, buttons, icon);
  return box.Run(caption);
}

int ShowMessage(WindowSystem& system, int string_id, Buttons buttons, Icon icon,
                std::initializer_list<std::u16string_view> args) {
  MessageBox box(system, FormatText(system.LoadString(string_id), args), string_id, buttons, icon);
  return box.Run(u"");
}

MessageBox::MessageBox(WindowSystem& system, std::u16string message, int string_id, Buttons buttons,
                       Icon icon)
    : Window(system),
      message_(std::move(message)),
      string_id_(string_id),
      icon_(icon),
      answers_(AnswersOf(buttons)) {}

MessageBox::~MessageBox() { Destroy(); }

bool MessageBox::UserAnswer(int answer) {
  if (std::find(answers_.begin(), answers_.end(), answer) == answers_.end()) return false;
  answer_ = answer;
  return true;
}

// On a yes/no box both attempts fail, so closing it leaves answer_ at 0 and the box open.
bool MessageBox::UserEscape() {
  if (UserAnswer(kIdCancel)) return true;
  return answers_.size() == 1 && UserAnswer(kIdOk);
}

int MessageBox::Run(std::u16string_view caption) {
  if (system().quitting()) return 0;
  // Must come before Attach: it disables whatever window is on top at this moment, which has to be
  // the one beneath the box.
  ModalOwner owner(system());
  Attach(nullptr, 0, caption.empty() ? system().app_name() : caption, 0, Rect{});
  Show(true);
  system().RunModalLoop([this] { return answer_ != 0; });
  owner.Release();
  Destroy();
  // Still 0 if the loop ended without an answer.
  return answer_;
}

}  // namespace ui
