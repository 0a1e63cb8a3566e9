/*
 * Keeps a button's check state and turns a click into a notice to the parent, updating the check,
 * and for a radio button its whole group, before the parent hears of it.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/ui/style.h"

namespace ui {

Button::Button(WindowSystem& system, ControlKind kind) : Control(system, kind) {}

void Button::SetCheck(bool on) {
  // Setting the same state again sends no change to the backend.
  if (checked_ == on) return;
  checked_ = on;
  NotifyChange(Change::kState);
}

void Button::UserClick() {
  // With kManual the click leaves the check alone and only notifies the parent.
  if (!(style() & style::kManual)) {
    if (kind() == ControlKind::kCheckBox) SetCheck(!checked_);
    if (kind() == ControlKind::kRadio) {
      ClearGroupRadios();
      SetCheck(true);
    }
  }
  NotifyParent(Notify::kClicked);
}

// The group runs from the nearest kGroup sibling at or before this button up to, but not
// including, the next one. With the style on siblings 0 and 3, a click on 2 clears radios 0 and 1.
void Button::ClearGroupRadios() {
  const std::vector<Window*>& siblings = parent()->children();
  const auto self = std::find(siblings.begin(), siblings.end(), this);
  auto first = self;
  while (first != siblings.begin() && !((*first)->style() & style::kGroup)) --first;
  auto last = self + 1;
  while (last != siblings.end() && !((*last)->style() & style::kGroup)) ++last;
  for (auto sibling = first; sibling != last; ++sibling) {
    auto* radio = dynamic_cast<Button*>(*sibling);
    if (radio && radio != this && radio->kind() == ControlKind::kRadio) radio->SetCheck(false);
  }
}

}  // namespace ui
