#pragma once
// A small dialog of the tests' own resource module (edit, check boxes, push
// button, combo box, list box, tab strip, a static text too long for its
// line, and a control of a kind nobody knows) that writes down every
// notification, command and previewed key it receives.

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
inline constexpr int kTallCheck = 16;  // two lines tall
inline constexpr int kList = 17;
inline constexpr int kNarrowText = 18;

// The module holding kCountingDialog.
const ui::ResourceModule& CountingModule();

class CountingDialog : public ui::Dialog {
 public:
  explicit CountingDialog(ui::WindowSystem& system) : ui::Dialog(system, kCountingDialog) {}

  // "change 10", "command 12", "selchange 13", "preview <key>" ... in order;
  // focus moves left out.
  std::vector<std::string> log;

  void PreviewKey(ui::Key key) override;

 protected:
  const ui::MessageMap* GetMessageMap() const override;

 private:
  void OnAnyNotify(ui::Event& event);
  void OnAnyCommand(ui::Event& event);
};

}  // namespace ui_qt_test
