#pragma once
// Tab strip. Adding tabs and selecting from code send nothing. A user's
// choice of another tab (UserSelect) sends kSelChanging, which a handler may
// refuse (the selection stays), then kSelChange; choosing the selected tab
// sends nothing.

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class TabStrip : public Control {
 public:
  explicit TabStrip(WindowSystem& system);

  // Returns the new tab's index; -1 for a bad index (-1 as `index` appends).
  int InsertTab(int index, std::u16string_view title);
  void DeleteAllTabs();
  const std::vector<std::u16string>& tabs() const { return tabs_; }
  int selection() const { return selection_; }
  // -1 selects none; false for an index out of range.
  bool SetSelection(int index);

  void UserSelect(int index);

 private:
  std::vector<std::u16string> tabs_;
  int selection_ = -1;
};

}  // namespace ui
