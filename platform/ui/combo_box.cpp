/*
 * Keeps a combo box's selection and, when it is editable, its text field in step. Selecting an
 * item copies its string into the field, and SetEditText drops the selection when the field
 * departs from it. The User functions add the notifications to the parent around these same steps.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/style.h"

namespace ui {

ComboBox::ComboBox(WindowSystem& system) : ListControl(system, ControlKind::kComboBox) {}

bool ComboBox::IsEditable() const { return (style() & style::kEditable) != 0; }

std::u16string ComboBox::Text() const {
  return IsEditable() ? edit_text_ : ItemString(selection());
}

void ComboBox::SetText(std::u16string_view text) {
  if (!IsEditable()) {
    const int index = FindExact(text);
    if (index >= 0) SetSelection(index);
    return;
  }
  SetEditText(text);
  all_selected_ = false;
}

bool ComboBox::SetSelection(int index) {
  if (!ListControl::SetSelection(index)) return false;
  if (IsEditable() && index >= 0) {
    edit_text_ = ItemString(index);
    all_selected_ = true;
    NotifyChange(Change::kText);
  }
  return true;
}

void ComboBox::SelectAllText() {
  if (!IsEditable()) return;
  all_selected_ = true;
  NotifyChange(Change::kText);
}

void ComboBox::UserChoose(int index) {
  dropped_down_ = true;
  NotifyParent(Notify::kDropDown);
  // Comparing before and after means that choosing the current item again sends kDropDown and
  // kCloseUp but no kSelChange.
  const int before = selection();
  SetSelection(index);
  if (selection() != before) NotifyParent(Notify::kSelChange);
  dropped_down_ = false;
  NotifyParent(Notify::kCloseUp);
}

void ComboBox::UserKey(Key key) {
  const int step = ArrowStep(key);
  // From no selection (-1), Down gives 0 and selects the first item, while Up gives -2 and is
  // ignored. The ends do not wrap.
  const int target = selection() + step;
  if (step == 0 || target < 0 || target >= count()) return;
  SetSelection(target);
  NotifyParent(Notify::kSelChange);
}

bool ComboBox::UserTypeChar(char16_t c) {
  if (!IsEditable()) return false;
  // With "abc" in the field, typing x gives "x" when all is selected, otherwise "abcx".
  std::u16string text = all_selected_ ? std::u16string() : edit_text_;
  text.push_back(c);
  SetEditText(text);
  all_selected_ = false;
  NotifyParent(Notify::kEditChange);
  return true;
}

bool ComboBox::UserReplaceText(std::u16string_view text) {
  if (!IsEditable()) return false;
  SetEditText(text);
  all_selected_ = false;
  NotifyParent(Notify::kEditChange);
  return true;
}

void ComboBox::SetEditText(std::u16string_view text) {
  edit_text_ = text;
  // The comparison is exact: "red" typed over a selected "Red" clears the selection.
  if (selection() >= 0 && ItemString(selection()) != edit_text_) ListControl::SetSelection(-1);
  NotifyChange(Change::kText);
}

}  // namespace ui
