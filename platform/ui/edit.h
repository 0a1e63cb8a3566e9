#pragma once
// Edit field, single-line or multi-line. Every change of the text sends
// kChange, made by code (SetText, ReplaceSelection, Cut, Paste, Undo) or by
// the user (once per typed character). Selection positions count UTF-16
// characters.

#include "platform/ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  explicit Edit(WindowSystem& system);

  // Sets the text and sends kChange. The caret goes after the last character
  // (so typing appends unless the program selected text), the modified flag
  // is cleared and the undo step forgotten.
  void SetText(std::u16string_view text) override;

  bool IsReadOnly() const { return read_only_; }
  void SetReadOnly(bool on);
  bool IsMultiLine() const;
  bool IsPassword() const;
  bool IsDigitsOnly() const;
  bool WantsReturn() const;

  int selection_start() const { return selection_start_; }
  int selection_end() const { return selection_end_; }
  // Selects from `start` to `end`, clamped; -1 stands for the end of the
  // text, so (0, -1) selects all and (-1, -1) puts the caret at the end.
  void SetSelection(int start, int end);
  // Replaces the selection with `text` and sends kChange; it can be undone.
  void ReplaceSelection(std::u16string_view text);
  // Whether the user or ReplaceSelection changed the text since SetText.
  bool modified() const { return modified_; }
  void SetModified(bool on) { modified_ = on; }

  // The edit messages. Nothing happens where the field forbids it (read-only,
  // or copying out of a password field); a digits-only field takes only the
  // digits of what is pasted (nothing when it holds none).
  void Cut();
  void Copy() const;
  void Paste();
  bool CanUndo() const { return can_undo_; }
  void Undo();

  // Input. A character is refused (false) in a read-only field, and when it
  // is not a digit in a digits-only field; a line break ('\n') only goes into
  // a multi-line field.
  bool UserTypeChar(char16_t c);
  // The whole text at once, as one change; false in a read-only field.
  bool UserReplaceText(std::u16string_view text);
  // The Delete key: the selection, or the character after the caret.
  bool UserDelete();
  // A tap after the last character.
  void UserPlaceCaretAtEnd();

 protected:
  void OnCreated(const ControlTemplate& control) override;

 private:
  // Sets the text with the caret at `caret`, remembers the undo step when
  // `undoable`, and sends kChange.
  void ChangeText(std::u16string text, int caret, bool undoable);

  bool read_only_ = false;
  int selection_start_ = 0;
  int selection_end_ = 0;
  bool modified_ = false;
  bool can_undo_ = false;
  std::u16string undo_text_;
};

}  // namespace ui
