/*
 * Implements an edit field's text, selection, clipboard and one-step undo. Every change of the
 * text goes through ChangeText, which places the caret, keeps the undo copy and sends the
 * notifications. Typing, deleting and pasting reach it through ReplaceSelection, after their own
 * checks on read-only, digits-only and similar limits.
 */
#include "platform/ui/edit.h"

#include <algorithm>

#include "platform/ui/style.h"
#include "platform/ui/window_system.h"

namespace ui {

Edit::Edit(WindowSystem& system) : Control(system, ControlKind::kEdit) {}

void Edit::OnCreated(const ControlTemplate& control) {
  // Copied out of the style because SetReadOnly can change it later.
  read_only_ = (control.style & style::kReadOnly) != 0;
}

void Edit::SetText(std::u16string_view text) {
  // Cleared before ChangeText, whose kChange handlers thus find no undo step.
  can_undo_ = false;
  ChangeText(std::u16string(text), static_cast<int>(text.size()), false);
  modified_ = false;
}

void Edit::SetReadOnly(bool on) {
  read_only_ = on;
  NotifyChange(Change::kState);
}

bool Edit::IsMultiLine() const { return (style() & style::kMultiLine) != 0; }
bool Edit::IsPassword() const { return (style() & style::kPassword) != 0; }
bool Edit::IsDigitsOnly() const { return (style() & style::kDigits) != 0; }
bool Edit::WantsReturn() const { return IsMultiLine() && (style() & style::kWantReturn); }

void Edit::SetSelection(int start, int end) {
  const int length = static_cast<int>(text_.size());
  if (start < 0) start = length;
  if (end < 0) end = length;
  selection_start_ = std::clamp(start, 0, length);
  // The end cannot lie before the start: (4, 2) in "hello" becomes an empty selection at 4.
  selection_end_ = std::clamp(end, selection_start_, length);
  NotifyChange(Change::kState);
}

void Edit::ReplaceSelection(std::u16string_view text) {
  std::u16string changed = text_;
  changed.replace(selection_start_, selection_end_ - selection_start_, text);
  // The caret lands after the inserted text: replacing 1 to 3 of "hello" with "X" gives "hXlo" and
  // caret 2.
  ChangeText(std::move(changed), selection_start_ + static_cast<int>(text.size()), true);
}

void Edit::Cut() {
  if (read_only_ || IsPassword() || selection_start_ == selection_end_) return;
  Copy();
  ReplaceSelection(u"");
}

void Edit::Copy() const {
  if (IsPassword() || selection_start_ == selection_end_) return;
  system().SetClipboard(text_.substr(selection_start_, selection_end_ - selection_start_));
}

// A digits-only field keeps the digits of a paste, as it takes only digits typed.
void Edit::Paste() {
  if (read_only_ || system().clipboard().empty()) return;
  if (!IsDigitsOnly()) {
    ReplaceSelection(system().clipboard());
    return;
  }
  std::u16string digits = system().clipboard();
  std::erase_if(digits, [](char16_t c) { return c < u'0' || c > u'9'; });
  // Pasting "a1b2" inserts "12"; without this test, a paste holding no digits would delete the
  // selection.
  if (!digits.empty()) ReplaceSelection(digits);
}

void Edit::Undo() {
  if (!can_undo_) return;
  // Taken out first, because ChangeText overwrites undo_text_ with the current text. A second Undo
  // therefore restores what the first one removed.
  std::u16string previous = undo_text_;
  const int caret = static_cast<int>(previous.size());
  ChangeText(std::move(previous), caret, true);
}

bool Edit::UserTypeChar(char16_t c) {
  if (read_only_) return false;
  if (c == u'\n' && !IsMultiLine()) return false;
  if (IsDigitsOnly() && (c < u'0' || c > u'9')) return false;
  ReplaceSelection(std::u16string_view(&c, 1));
  return true;
}

bool Edit::UserReplaceText(std::u16string_view text) {
  if (read_only_) return false;
  ChangeText(std::u16string(text), static_cast<int>(text.size()), true);
  return true;
}

bool Edit::UserDelete() {
  if (read_only_) return false;
  if (selection_start_ == selection_end_) {
    // At the end of the text there is nothing to delete, yet the key counts as accepted.
    if (selection_end_ >= static_cast<int>(text_.size())) return true;
    // Widens the empty selection over the next character, so ReplaceSelection removes it.
    ++selection_end_;
  }
  ReplaceSelection(u"");
  return true;
}

void Edit::UserPlaceCaretAtEnd() {
  const int end = static_cast<int>(text_.size());
  SetSelection(end, end);
}

void Edit::ChangeText(std::u16string text, int caret, bool undoable) {
  if (undoable) {
    undo_text_ = text_;
    can_undo_ = true;
    modified_ = true;
  }
  text_ = std::move(text);
  selection_start_ = selection_end_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  // Sent last, so handlers see the new text, caret and undo state together.
  NotifyChange(Change::kText);
  NotifyParent(Notify::kChange);
}

}  // namespace ui
