#pragma once
// Combo box: a drop-down list, or with style::kEditable a text field with a
// list. Code-made changes (filling, selecting, setting the text) send nothing.
// A user's choice from the list (UserChoose) sends kDropDown, kSelChange (when
// the selection changed) and kCloseUp, in that order; typing in an editable
// combo box sends kEditChange once per character. An editable combo box
// selects nothing once its text differs from the selected item's.

#include "platform/ui/list_control.h"

namespace ui {

class ComboBox : public ListControl {
 public:
  explicit ComboBox(WindowSystem& system);

  bool IsEditable() const;
  bool dropped_down() const { return dropped_down_; }

  // Editable: the field's text. Drop-down list: the selected item's text.
  std::u16string Text() const override;
  // Editable: sets the field. Drop-down list: selects the item with this text
  // (but for case), when there is one.
  void SetText(std::u16string_view text) override;
  bool SetSelection(int index) override;
  // Editable: selects the field's whole text, so the next typed character
  // replaces it (as choosing an item does).
  void SelectAllText();
  bool all_text_selected() const { return all_selected_; }

  // Input
  void UserChoose(int index);
  // Up and Down move the selection by one, as a user's choice without the list.
  void UserKey(Key key);
  // Editable only (false otherwise): one character at the caret.
  bool UserTypeChar(char16_t c);
  // Editable only (false otherwise): the whole text at once, one kEditChange.
  bool UserReplaceText(std::u16string_view text);

 private:
  void SetEditText(std::u16string_view text);

  std::u16string edit_text_;
  bool all_selected_ = false;  // the field's text is selected: typing replaces it
  bool dropped_down_ = false;
};

}  // namespace ui
