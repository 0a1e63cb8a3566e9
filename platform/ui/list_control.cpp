/*
 * Keeps the items and the index of the selected one in step. Insertions and removals shift that
 * index so that it stays on the same item, and then report the change through NotifyChange.
 * AddString only chooses a place and leaves the insertion to InsertString.
 */
#include "platform/ui/list_control.h"

#include <algorithm>

#include "platform/ui/style.h"
#include "platform/ui/text_compare.h"

namespace ui {

ListControl::ListControl(WindowSystem& system, ControlKind kind) : Control(system, kind) {}

bool ListControl::IsSorted() const { return (style() & style::kSorted) != 0; }

int ListControl::AddString(std::u16string_view text) {
  if (!IsSorted()) return InsertString(-1, text);
  // The binary search needs the items to be in order already. Equal texts go after those present:
  // adding "B" to "a", "b", "c" gives index 2.
  auto place = std::upper_bound(items_.begin(), items_.end(), text,
                                [](std::u16string_view value, const Item& item) {
                                  return CompareTextNoCase(value, item.text) < 0;
                                });
  return InsertString(static_cast<int>(place - items_.begin()), text);
}

int ListControl::InsertString(int index, std::u16string_view text) {
  if (index == -1) index = count();
  if (index < 0 || index > count()) return -1;
  items_.insert(items_.begin() + index, Item{std::u16string(text), 0});
  // An item at or after the new one moves down: with item 2 selected, inserting at 2 makes the
  // selection 3. No selection (-1) is below any valid index and stays.
  if (selection_ >= index) ++selection_;
  NotifyChange(Change::kItemAdded, index);
  return index;
}

bool ListControl::DeleteString(int index) {
  if (!IsValid(index)) return false;
  items_.erase(items_.begin() + index);
  // Deleting the selected item selects nothing rather than a neighbour; deleting an earlier one
  // lowers the index by one.
  if (selection_ == index) {
    selection_ = -1;
  } else if (selection_ > index) {
    --selection_;
  }
  NotifyChange(Change::kItemRemoved, index);
  return true;
}

void ListControl::ResetContent() {
  items_.clear();
  selection_ = -1;
  NotifyChange(Change::kItemsReset);
}

std::u16string ListControl::ItemString(int index) const {
  return IsValid(index) ? items_[index].text : std::u16string();
}

ItemData ListControl::data(int index) const { return IsValid(index) ? items_[index].data : 0; }

bool ListControl::SetData(int index, ItemData data) {
  if (!IsValid(index)) return false;
  items_[index].data = data;
  return true;
}

int ListControl::FindExact(std::u16string_view text, int after) const {
  // The default -1 starts at item 0, and lower values are raised to the same start. To find the
  // next match, pass the index of the last one.
  for (int i = std::max(after + 1, 0); i < count(); ++i) {
    if (EqualNoCase(items_[i].text, text)) return i;
  }
  return -1;
}

bool ListControl::SetSelection(int index) {
  if (index != -1 && !IsValid(index)) return false;
  selection_ = index;
  // Sent even when the selection stays the same.
  NotifyChange(Change::kState);
  return true;
}

void ListControl::OnCreated(const ControlTemplate& control) {
  // Goes through AddString, so the template's items are sorted too when the style asks for it.
  for (std::u16string_view item : control.items) AddString(item);
}

}  // namespace ui
