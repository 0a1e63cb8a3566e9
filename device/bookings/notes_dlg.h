#pragma once
// The notes editor, dialog 157: shows the caller's text in the multi-line
// edit 1149. OK ends with OK and copies the edit back into that text only
// when the user changed the edit; otherwise the run ends with Cancel and the
// text stays as it was. "Annuler" ends with Cancel.

#include <string>

#include "platform/ui/dialog.h"

namespace bookings {

class CNotesDlg : public ui::Dialog {
 public:
  // REQUIRES: `notes` outlives the dialog.
  CNotesDlg(ui::WindowSystem& system, std::u16string& notes);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnTextChanged() { edited_ = true; }

  std::u16string& notes_;
  bool edited_ = false;
};

}  // namespace bookings
