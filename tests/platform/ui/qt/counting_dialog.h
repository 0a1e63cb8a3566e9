#pragma once
// A small dialog of the tests' own resource module (edit, check box, push
// button, combo box, tab strip, and a control of a kind nobody knows) that
// writes down every notification and command it receives.

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/resource_module.h"

namespace ui_qt_test {

inline constexpr int kCountingDialog = 500;
inline constexpr int kEdit = 10;
inline constexpr int kCheck = 11;
inline constexpr int kPush = 12;
inline constexpr int kCombo = 13;
inline constexpr int kTabs = 14;
inline constexpr int kStranger = 15;

// The module holding kCountingDialog.
const ui::ResourceModule& CountingModule();

class CountingDialog : public ui::Dialog {
 public:
  explicit CountingDialog(ui::WindowSystem& system) : ui::Dialog(system, kCountingDialog) {}

  // "change 10", "command 12", "selchange 13" ... in order; focus moves left out.
  std::vector<std::string> log;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnAnyNotify(ui::Event& event);
  void OnAnyCommand(ui::Event& event);
};

}  // namespace ui_qt_test
