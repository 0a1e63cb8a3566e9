#pragma once
// The limit editor, dialog 181: edit 1196 under "Modifier saisie" shows the
// given text, focused and wholly selected. OK answers the edit's text once it
// passes the amount check (digits and at most one separator; an empty text
// passes): anything else shows 32836 and keeps the editor open with the text
// as typed, so that a typo such as "12a" or "-5" never changes a limit.
// "Annuler" answers the text given. Nothing is checked while typing.

#include <string>

#include "platform/ui/dialog.h"

namespace bookings {

class CLimitDlg : public ui::Dialog {
 public:
  CLimitDlg(ui::WindowSystem& system, std::u16string text);

  // The answer once the dialog has ended.
  const std::u16string& text() const { return text_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::u16string text_;
};

}  // namespace bookings
