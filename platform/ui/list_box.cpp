/*
 * Turns user input into selection changes and tells the parent afterwards, so its handlers already
 * read the new selection.
 */
#include "platform/ui/list_box.h"

namespace ui {

ListBox::ListBox(WindowSystem& system) : ListControl(system, ControlKind::kListBox) {}

void ListBox::UserSelect(int index) {
  if (index == selection() || !SetSelection(index)) return;
  NotifyParent(Notify::kSelChange);
}

void ListBox::UserDoubleClick(int index) {
  UserSelect(index);
  Event event = MakeNotification(Notify::kDblClick);
  event.index = index;
  NotifyParent(event);
}

void ListBox::UserKey(Key key) {
  const int step = ArrowStep(key);
  // There is no wrapping at either end. With nothing selected (-1), Down selects item 0 and Up
  // does nothing.
  if (step != 0 && IsValid(selection() + step)) UserSelect(selection() + step);
}

}  // namespace ui
