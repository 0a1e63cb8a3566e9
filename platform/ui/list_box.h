#pragma once
// List box. Code-made changes (filling, selecting) send nothing; a user's
// selection sends kSelChange when it changed, a double click selects the item
// and then sends kDblClick.

#include "platform/ui/list_control.h"

namespace ui {

class ListBox : public ListControl {
 public:
  explicit ListBox(WindowSystem& system);

  void UserSelect(int index);
  void UserDoubleClick(int index);
  // Up and Down move the selection by one.
  void UserKey(Key key);
};

}  // namespace ui
