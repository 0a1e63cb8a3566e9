#pragma once
// The confirmation box, dialog 141: the logo, a message in text 1091 and two
// buttons, with caption, message and both button texts given by the caller.
// DoModal answers 1 (ui::kIdOk) for the first button, 2 (ui::kIdCancel) for
// the second or for closing the box.

#include <string>

#include "platform/ui/dialog.h"

namespace bookings {

struct ConfirmTexts {
  std::u16string caption;
  std::u16string message;
  std::u16string ok = u"OK";
  std::u16string cancel = u"Cancel";
};

class CConfirmDlg : public ui::Dialog {
 public:
  CConfirmDlg(ui::WindowSystem& system, ConfirmTexts texts);

 protected:
  bool OnInitDialog() override;

 private:
  ConfirmTexts texts_;
};

}  // namespace bookings
