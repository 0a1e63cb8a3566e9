/*
 * Gives each control kind a readable name, with a general one for numbers outside the enumeration.
 */
#include "platform/ui/resource_module.h"

namespace ui {

// The views refer to string literals, so they stay valid for the whole run and need no copy.
std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kStatic:
      return "static";
    case ControlKind::kBitmap:
      return "bitmap";
    case ControlKind::kGroupBox:
      return "group box";
    case ControlKind::kEdit:
      return "edit";
    case ControlKind::kButton:
      return "button";
    case ControlKind::kCheckBox:
      return "check box";
    case ControlKind::kRadio:
      return "radio button";
    case ControlKind::kComboBox:
      return "combo box";
    case ControlKind::kListBox:
      return "list box";
    case ControlKind::kListView:
      return "list view";
    case ControlKind::kDatePicker:
      return "date picker";
    case ControlKind::kUpDown:
      return "up-down";
    case ControlKind::kTabStrip:
      return "tab strip";
    case ControlKind::kProgressBar:
      return "progress bar";
  }
  // Reached by kinds without a case, such as an unknown number taken from a template.
  return "control";
}

}  // namespace ui
