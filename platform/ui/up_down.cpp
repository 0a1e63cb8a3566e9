/*
 * Steps a ranged position and keeps it in line with a buddy window's text. SetPosition writes the
 * number into the buddy, and UserSpin reads it back before each step, so typed numbers count. The
 * buddy is held by handle and looked up at each use.
 */
#include "platform/ui/up_down.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

#include "platform/ui/style.h"
#include "platform/ui/window_system.h"

namespace ui {
namespace {

bool ParseInt(const std::u16string& text, int* value) {
  std::string narrow;
  for (char16_t c : text) {
    if (c > 0x7F) return false;
    narrow.push_back(static_cast<char>(c));
  }
  const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), *value);
  // The whole text must be a number: empty text or a trailing space fails.
  return error == std::errc() && end == narrow.data() + narrow.size();
}

}  // namespace

UpDown::UpDown(WindowSystem& system) : RangeControl(system, ControlKind::kUpDown) {}

void UpDown::OnCreated(const ControlTemplate& control) {
  if (!(control.style & style::kAutoBuddy)) return;
  const std::vector<Window*>& siblings = parent()->children();
  // This control is already the last child of its parent, so the one before it is second from the
  // end.
  if (siblings.size() >= 2) buddy_ = siblings[siblings.size() - 2]->handle();
}

void UpDown::SetPosition(int position) {
  RangeControl::SetPosition(position);
  Window* shown_in = buddy();
  if (shown_in && (style() & style::kSetBuddyInt)) {
    const std::string digits = std::to_string(this->position());
    shown_in->SetText(std::u16string(digits.begin(), digits.end()));
  }
}

Window* UpDown::buddy() const { return system().Find(buddy_); }

void UpDown::SetBuddy(Window* buddy) { buddy_ = buddy ? buddy->handle() : 0; }

void UpDown::UserSpin(int steps) {
  const int direction = steps < 0 ? -1 : 1;
  for (int step = 0; step < std::abs(steps); ++step) {
    int from = position();
    Window* shown_in = buddy();
    if (shown_in && (style() & style::kSetBuddyInt) && ParseInt(shown_in->Text(), &from)) {
      from = Clamp(from);
    }
    // The base method stores the typed number without rewriting the buddy's text.
    if (from != position()) RangeControl::SetPosition(from);
    Event event = MakeNotification(Notify::kDeltaPos);
    event.index = from;
    event.delta = direction;
    NotifyParent(event);
    // A refusal skips this step only; the next one asks the parent again.
    if (event.refuse) continue;
    // With range 0 to 100 and the buddy showing "250", a down click starts from 100 and sets 99.
    const int to = Clamp(from + direction);
    if (to != from) SetPosition(to);
  }
}

}  // namespace ui
