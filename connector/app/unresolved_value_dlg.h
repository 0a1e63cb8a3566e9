#pragma once
// CUnresolvedValueDlg: the message (131) an operation shows when a field of
// a record refers to something the device does not have: 1098 with %1 the
// field's label and %2 the record's description. Its check box "Don't show
// this message again" is bound to the run's suppress flag: once ticked, no
// later message shows until the program ends. Escape acts as OK, so the
// box's state is taken either way.

#include <string>

#include "platform/ui/dialog.h"

namespace connector {

class CUnresolvedValueDlg : public ui::Dialog {
 public:
  // REQUIRES: `suppress` outlives the dialog.
  CUnresolvedValueDlg(ui::WindowSystem& system, bool& suppress, std::u16string field,
                      std::u16string record);

  // Shows the message unless the suppress flag is set. The caller stores no
  // value either way.
  static void Show(ui::WindowSystem& system, bool& suppress, std::u16string field,
                   std::u16string record);

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override { OnOK(); }

 private:
  bool& suppress_;
  std::u16string field_;
  std::u16string record_;
};

}  // namespace connector
