/*
 * Holds the titles and the selected index, and reports changes to them through NotifyChange. Only
 * UserSelect also notifies the parent, before and after it goes through SetSelection.
 */
#include "platform/ui/tab_strip.h"

namespace ui {

TabStrip::TabStrip(WindowSystem& system) : Control(system, ControlKind::kTabStrip) {}

int TabStrip::InsertTab(int index, std::u16string_view title) {
  if (index == -1) index = static_cast<int>(tabs_.size());
  if (index < 0 || index > static_cast<int>(tabs_.size())) return -1;
  tabs_.insert(tabs_.begin() + index, std::u16string(title));
  if (selection_ == -1) {
    selection_ = 0;
  } else if (selection_ >= index) {
    // Keeps the same tab selected: with tab 1 selected, an insert at 1 moves it to 2.
    ++selection_;
  }
  NotifyChange(Change::kItemAdded, index);
  return index;
}

void TabStrip::DeleteAllTabs() {
  tabs_.clear();
  selection_ = -1;
  NotifyChange(Change::kItemsReset);
}

bool TabStrip::SetSelection(int index) {
  if (index < -1 || index >= static_cast<int>(tabs_.size())) return false;
  selection_ = index;
  NotifyChange(Change::kState);
  return true;
}

void TabStrip::UserSelect(int index) {
  if (index == selection_ || index < 0 || index >= static_cast<int>(tabs_.size())) return;
  Event changing = MakeNotification(Notify::kSelChanging);
  changing.index = index;
  NotifyParent(changing);
  // The handler answers through the event itself, so this is read after the call and before the
  // selection changes.
  if (changing.refuse) return;
  SetSelection(index);
  NotifyParent(Notify::kSelChange);
}

}  // namespace ui
